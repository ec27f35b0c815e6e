#include "engine/RecordFilter.h"

#include "engine/MemberKinds.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

// A blank field text or value in a numeric comparison.
constexpr double kBlankNumber = -9.9E-99;
constexpr size_t kStampValueLength = 19;  // "yyyy-mm-dd hh:mm:ss"

[[noreturn]] void RaiseSubscript() {
    throw vb::Error(vb::err::SubscriptOutOfRange, std::string(kErrorSource));
}

// Merges every entry from `last` down to `first` + 1 whose join is `join` into the one before it.
// `ids` are the entries' original places.
void MergeJoined(std::vector<JoinEntry>& t, std::vector<size_t>& ids, size_t first, size_t& last,
                 int16_t join, JoinPlan& plan) {
    for (size_t k = last; k > first; --k) {
        if (t[k].join != join) continue;
        plan.merges.push_back({ids[k - 1], ids[k], join == Logic_AND});
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(k));
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
        --last;
    }
}

void MergeGroup(std::vector<JoinEntry>& t, std::vector<size_t>& ids, size_t first, size_t last,
                JoinPlan& plan) {
    MergeJoined(t, ids, first, last, Logic_AND, plan);
    MergeJoined(t, ids, first, last, Logic_OR, plan);
}

std::string_view StripPair(std::string_view v, char open, char close) {
    if (v.size() >= 2 && v.front() == open && v.back() == close) return v.substr(1, v.size() - 2);
    return v;
}

double ValueNumber(const std::string& v) {
    if (IsBlankText(v)) return kBlankNumber;
    const vb::Variant text(v);
    return vb::IsNumeric(text) ? vb::CDbl(text) : 0;
}

int Order(double x, double y) {
    return x < y ? -1 : x > y ? 1 : 0;
}

bool LikeMatches(std::string_view f, std::string_view v) {
    std::string_view w = TrimBoth(v);
    if (w.empty() || w == "%") return true;
    auto isWildcard = [](char c) { return c == '*' || c == '%'; };
    bool leading = false, trailing = false;
    if (w.find_first_of("*%") == std::string_view::npos) {
        trailing = true;  // a plain value means "begins with"
    } else {
        if (isWildcard(w.front())) {
            w = TrimBoth(w.substr(1));
            leading = true;
        }
        if (!w.empty() && isWildcard(w.back())) {
            w = TrimBoth(w.substr(0, w.size() - 1));
            trailing = true;
        }
    }
    if (leading && trailing) return f.find(w) != std::string_view::npos;
    if (leading) return TrimRight(f).ends_with(w);
    if (trailing) return f.starts_with(w);
    return TrimBoth(f) == w;
}

}  // namespace

bool JoinPlan::Apply(std::vector<bool>& results) const {
    if (results.empty()) return true;
    for (const Merge& m : merges)
        results[m.into] = m.isAnd ? results[m.into] && results[m.from] : results[m.into] || results[m.from];
    return results[verdict];
}

JoinPlan MakeJoinPlan(std::vector<JoinEntry> t) {
    JoinPlan plan;
    if (t.empty()) return plan;
    std::vector<size_t> ids(t.size());
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = i;
    for (;;) {
        size_t open = t.size();
        for (size_t k = t.size(); k-- > 0;) {
            if (t[k].opens) {
                open = k;
                break;
            }
        }
        if (open == t.size()) break;
        size_t close = t.size();
        for (size_t k = open; k < t.size(); ++k) {
            if (t[k].closes) {
                close = k;
                break;
            }
        }
        t[open].opens = false;
        if (close == t.size()) continue;  // an unmatched "(" is dropped
        t[close].closes = false;
        if (close > open) MergeGroup(t, ids, open, close, plan);
    }
    MergeGroup(t, ids, 0, t.size() - 1, plan);
    plan.verdict = ids.front();
    return plan;
}

bool JoinResults(const std::vector<JoinEntry>& entries) {
    std::vector<bool> results;
    for (const JoinEntry& e : entries) results.push_back(e.result);
    return MakeJoinPlan(entries).Apply(results);
}

RecordFilter::RecordFilter(const Filter& filter, const FieldLayout& layout, const Fields& fields) {
    const int fieldCount = fields.Count();
    date_ = LayoutEntry(layout, fieldCount, 1);
    time_ = LayoutEntry(layout, fieldCount, 2);
    conditions_.reserve(static_cast<size_t>(filter.Count()));
    for (const FilterDataPtr& data : filter) {
        Condition c;
        c.join = data->AndOr();
        c.opens = data->ParBeg() == "(";
        c.closes = data->ParEnd() == ")";
        c.fieldNo = data->FieldNo();
        c.field = LayoutEntry(layout, fieldCount, c.fieldNo);
        c.stamp = c.fieldNo == 0 || (c.fieldNo == 1 && data->Value().size() == kStampValueLength);
        c.numeric = c.fieldNo >= 1 && c.field && IsNumericType(c.field->Type);

        const std::string condition = vb::UCase(vb::Trim(data->Condition()));
        static const std::pair<std::string_view, Comparison> kComparisons[] = {
            {"=", Comparison::Equal},           {"<>", Comparison::NotEqual}, {">", Comparison::Greater},
            {">=", Comparison::GreaterOrEqual}, {"<", Comparison::Less},      {"<=", Comparison::LessOrEqual},
            {"LIKE", Comparison::Like}};
        for (const auto& [name, comparison] : kComparisons)
            if (condition == name) c.comparison = comparison;

        std::string v = vb::UCase(data->Value());
        if (vb::Trim(v) == "NULL") v.assign(c.field ? static_cast<size_t>(c.field->Length) : 0, ' ');
        std::string_view stripped = StripPair(StripPair(v, '#', '#'), '\'', '\'');
        if (stripped.size() >= 2 && stripped.front() == '[' && stripped.back() == ']') {
            stripped = stripped.substr(1, stripped.size() - 2);
            for (int i = 1; i <= fieldCount && !c.valueField; ++i) {
                if (vb::UCase(fields.Item(i)->Name()) == stripped) {
                    c.valueField = LayoutEntry(layout, fieldCount, i);
                    c.valueFieldNo = i;
                }
            }
        }
        c.value = std::string(stripped);
        if (c.numeric && !c.valueField) c.number = ValueNumber(c.value);
        missingField_ = missingField_ || (c.stamp ? !date_ || !time_ : !c.field);
        conditions_.push_back(std::move(c));
    }
    std::vector<JoinEntry> entries;
    for (const Condition& c : conditions_) entries.push_back({false, c.join, c.opens, c.closes});
    plan_ = MakeJoinPlan(std::move(entries));
    results_.resize(conditions_.size());
}

bool RecordFilter::Passes(RecordBytes record) {
    if (conditions_.empty()) return true;
    if (conditions_.size() > static_cast<size_t>(kMaxConditions) || missingField_) RaiseSubscript();
    for (size_t k = 0; k < conditions_.size(); ++k) results_[k] = Test(conditions_[k], record);
    return plan_.Apply(results_);
}

bool RecordFilter::Test(Condition& c, RecordBytes record) {
    if (c.numeric && c.comparison != Comparison::Like && !c.valueField) {
        const std::string_view f = FieldBytes(record, *c.field);
        return Compare(c.comparison, Order(IsBlankText(f) ? kBlankNumber : FieldNumber(f), c.number));
    }
    c.text.clear();
    if (c.stamp) {
        AppendStamp(c.text, record, *date_, *time_, " ");
    } else {
        AppendFieldText(c.text, record, *c.field, c.fieldNo);
    }
    // Case plays no part in reading a number.
    if (!c.numeric || c.comparison == Comparison::Like) UpperInPlace(c.text);

    std::string_view v = c.value;
    double y = c.number;
    if (c.valueField) {
        c.valueText.clear();
        AppendFieldText(c.valueText, record, *c.valueField, c.valueFieldNo);
        UpperInPlace(c.valueText);
        v = c.valueText;
        if (c.numeric) y = ValueNumber(c.valueText);
    }

    if (c.comparison == Comparison::Like) return LikeMatches(c.text, v);
    if (c.numeric)
        return Compare(c.comparison, Order(IsBlankText(c.text) ? kBlankNumber : FieldNumber(c.text), y));
    const int compared = TrimRight(c.text).compare(TrimRight(v));
    return Compare(c.comparison, compared < 0 ? -1 : compared > 0 ? 1 : 0);
}

bool RecordFilter::Compare(Comparison comparison, int order) {
    switch (comparison) {
        case Comparison::Equal: return order == 0;
        case Comparison::NotEqual: return order != 0;
        case Comparison::Greater: return order > 0;
        case Comparison::GreaterOrEqual: return order >= 0;
        case Comparison::Less: return order < 0;
        case Comparison::LessOrEqual: return order <= 0;
        default: return false;
    }
}

}  // namespace jxaccess
