/*
 * Decides which records of a run a filter accepts. The constructor prepares the filter's
 * conditions, giving each a folded value, a number or pattern where it needs one and a test
 * method, and turns their joins into a plan. Test has TestAll fill one row of result bytes per
 * condition, then lets the plan combine the rows into one byte per record. TestAll uses tight
 * loops for the common cases and leaves the rest to TestOne. Testing writes to scratch buffers in
 * the conditions and to the shared results, so one object must not be used by two threads at once.
 */
#include "engine/RecordFilter.h"

#include <algorithm>

#include "engine/EngineError.h"
#include "engine/FoldedCompare.h"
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

std::string_view StripPair(std::string_view v, char open, char close) {
    if (v.size() >= 2 && v.front() == open && v.back() == close) return v.substr(1, v.size() - 2);
    return v;
}

// Text that is not a number counts as 0, while a blank counts as just below 0. A blank field
// therefore passes "< 0" and equals a blank value, but does not equal "0".
double ValueNumber(const std::string& v) {
    if (IsBlankText(v)) return kBlankNumber;
    const vb::Variant text(v);
    return vb::IsNumeric(text) ? vb::CDbl(text) : 0;
}

int Order(double x, double y) {
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

// Keeps an offset and a length into `v` rather than a view, so the pattern outlives a move of the
// value but must be matched against the same text. "*AB*" gives Contains with begin 1 and length
// 2, and "AB" gives BeginsWith. A wildcard in the middle is an ordinary character: "A*B" gives
// Equals.
RecordFilter::LikePattern RecordFilter::LikePattern::Of(std::string_view v) {
    std::string_view w = TrimBoth(v);
    if (w.empty() || w == "%") return {};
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
    LikePattern p;
    p.mode = leading && trailing ? Mode::Contains
             : leading           ? Mode::EndsWith
             : trailing          ? Mode::BeginsWith
                                 : Mode::Equals;
    // An empty rest takes offset 0 without its pointer being subtracted.
    p.begin = w.empty() ? 0 : static_cast<size_t>(w.data() - v.data());
    p.length = w.size();
    return p;
}

// Compares byte for byte, so both texts must already be folded. The blanks that pad a field are
// dropped before an end or the whole is compared, as "AB  " would otherwise not end with "B".
bool RecordFilter::LikePattern::Matches(std::string_view f, std::string_view v) const {
    const std::string_view w = v.substr(begin, length);
    switch (mode) {
        case Mode::All: return true;
        case Mode::BeginsWith: return f.starts_with(w);
        case Mode::EndsWith: return TrimRight(f).ends_with(w);
        case Mode::Contains: return f.find(w) != std::string_view::npos;
        case Mode::Equals: return TrimBoth(f) == w;
    }
    return false;
}

RecordFilter::RecordFilter(const Filter& filter, const FieldLayout& layout, const Fields& fields)
    : plan_({}) {
    const int fieldCount = fields.Count();
    // Either entry may be null here; that raises in Test, and only when a condition needs it.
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
        // A stamp condition compares date and time as one text: field 0 does so by definition,
        // field 1 when its value is long enough to carry a time.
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
        // NULL becomes a field's width of blanks, so it equals a blank text field and, through
        // ValueNumber, a blank numeric one.
        if (vb::Trim(v) == "NULL") v.assign(c.field ? static_cast<size_t>(c.field->Length) : 0, ' ');
        std::string_view stripped = StripPair(StripPair(v, '#', '#'), '\'', '\'');
        // "[name]" compares with another field of the same record, read afresh for every record. A
        // name that matches no field stays as plain text, without its brackets.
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
        // LIKE works on text even for a numeric field; the other comparisons of a numeric field
        // need no folding, which MethodOf relies on to recognise them.
        c.folds = !c.numeric || c.comparison == Comparison::Like;
        c.valueLength = TrimRight(c.value).size();
        // Room for the century, the date, a blank and the time.
        auto lengthOf = [](const FieldLayoutEntry* f) {
            return f ? static_cast<size_t>(std::max(f->Length, 0)) : 0;
        };
        // TextAsStored writes here without checking bounds, so this must cover its longest result:
        // with a date and a time of 8 characters each, 3 + 8 + 8 = 19.
        c.stored.resize(3 + std::max(lengthOf(date_), lengthOf(c.field)) + lengthOf(time_));
        missingField_ = missingField_ || (c.stamp ? !date_ || !time_ : !c.field);
        conditions_.push_back(std::move(c));
    }
    // The entries keep the order of the conditions, since row k of the results belongs to
    // condition k.
    std::vector<JoinEntry> entries;
    for (const Condition& c : conditions_) entries.push_back({false, c.join, c.opens, c.closes});
    plan_ = JoinPlan(std::move(entries));
    // Read once the conditions are in place, as the pattern counts in their values.
    for (Condition& c : conditions_)
        if (c.comparison == Comparison::Like && !c.valueField) c.like = LikePattern::Of(c.value);
    // Needs the patterns read above, as MethodOf looks at their mode. `accepts` holds the answer
    // for orders -1, 0 and 1 at places 0, 1 and 2: ">=" gives 0, 1, 1.
    for (Condition& c : conditions_) {
        c.method = MethodOf(c);
        for (int order = -1; order <= 1; ++order) c.accepts[order + 1] = Compare(c.comparison, order) ? 1 : 0;
    }
}

// A value taken from a field changes with the record, so that case is ruled out first; the other
// methods rely on a fixed value. Mode::All can share the BeginsWith loop because an empty prefix
// fits every text.
RecordFilter::Method RecordFilter::MethodOf(const Condition& c) {
    if (c.valueField) return Method::General;
    if (!c.folds) return Method::Number;  // a number compared with a fixed one
    if (c.comparison != Comparison::Like) return Method::Text;
    using Mode = LikePattern::Mode;
    return c.like.mode == Mode::All || c.like.mode == Mode::BeginsWith ? Method::BeginsWith : Method::General;
}

// An empty filter accepts every record. The rows lie one after another: with 100 records, record 5
// of condition 2 is at 2 * 100 + 5 = 205, both counted from 0. The next call rewrites the results,
// so the returned span must be used before then.
std::span<const uint8_t> RecordFilter::Test(const RecordRun& run) {
    const size_t count = run.count;
    if (conditions_.empty()) {
        results_.assign(count, 1);
        return {results_.data(), count};
    }
    // Must come before the rows are filled, as the loops use the field entries without a null
    // check.
    if (conditions_.size() > static_cast<size_t>(kMaxConditions) || missingField_) RaiseSubscript();
    results_.resize(conditions_.size() * count);
    for (size_t k = 0; k < conditions_.size(); ++k) TestAll(conditions_[k], run, results_.data() + k * count);
    return {plan_.Apply(results_.data(), count), count};
}

// `check` gets the text unfolded and must ignore case itself. A null data pointer, not an empty
// text, says that the stored form could not be built; that record then goes through TestOne.
template <class Check>
void RecordFilter::TestTexts(Condition& c, const RecordRun& run, uint8_t* results, Check&& check) {
    for (size_t i = 0; i < run.count; ++i) {
        const std::string_view f = TextAsStored(c, run.Record(i));
        results[i] = f.data() != nullptr ? check(f) : TestOne(c, run.Record(i));
    }
}

void RecordFilter::TestAll(Condition& c, const RecordRun& run, uint8_t* results) {
    switch (c.method) {
        case Method::Number:
            for (size_t i = 0; i < run.count; ++i) {
                const double x = FieldNumberOr(FieldBytes(run.Record(i), *c.field), kBlankNumber);
                results[i] = c.accepts[Order(x, c.number) + 1];
            }
            return;
        case Method::Text: {
            const std::string_view v = std::string_view(c.value).substr(0, c.valueLength);
            TestTexts(c, run, results, [&](std::string_view f) {
                // Trailing blanks do not count; a last character other than a blank saves the
                // trimming.
                const size_t kept = !f.empty() && f.back() != ' ' ? f.size() : TrimRight(f).size();
                int order = CompareFolded(f.data(), v.data(), std::min(kept, v.size()));
                // When the common part is equal the shorter text comes first: "AB" against "ABC"
                // gives -1, as the comparison in TestOne does.
                if (order == 0) order = kept < v.size() ? -1 : kept > v.size() ? 1 : 0;
                return c.accepts[order + 1] != 0;
            });
            return;
        }
        case Method::BeginsWith: {
            const std::string_view w = std::string_view(c.value).substr(c.like.begin, c.like.length);
            TestTexts(c, run, results, [&](std::string_view f) {
                return f.size() >= w.size() && CompareFolded(f.data(), w.data(), w.size()) == 0;
            });
            return;
        }
        case Method::General:
            for (size_t i = 0; i < run.count; ++i) results[i] = TestOne(c, run.Record(i));
            return;
    }
}

// The view may point into `c.text`, which the next call for the same condition overwrites.
std::string_view RecordFilter::FieldText(Condition& c, RecordBytes record) const {
    if (!c.stamp && c.fieldNo != 1 && !c.folds) return FieldBytes(record, *c.field);
    c.text.clear();
    if (c.stamp) {
        AppendStamp(c.text, record, *date_, *time_, " ");
    } else {
        AppendFieldText(c.text, record, *c.field, c.fieldNo);
    }
    if (c.folds) UpperInPlace(c.text);
    return c.text;
}

// Avoids the folding and building that FieldText does. Field 1 and stamps get their century in
// front: "24-03-05" with century "20" and time "10:20:30" becomes "2024-03-05 10:20:30". Without a
// century the result is a null view, the signal TestTexts looks for.
std::string_view RecordFilter::TextAsStored(Condition& c, RecordBytes record) const {
    if (!c.stamp && c.fieldNo != 1) return FieldBytes(record, *c.field);
    const std::string_view date = FieldBytes(record, c.stamp ? *date_ : *c.field);
    const std::string_view century = CenturyOf(date);
    if (century.empty()) return {};
    char* out = c.stored.data();
    out[0] = century[0];
    out[1] = century[1];
    CopyShort(out + 2, date.data(), date.size());
    size_t length = 2 + date.size();
    if (c.stamp) {
        const std::string_view time = FieldBytes(record, *time_);
        out[length++] = ' ';
        CopyShort(out + length, time.data(), time.size());
        length += time.size();
    }
    return {out, length};
}

// Handles any condition, one record at a time. A value field's text replaces the prepared value,
// number and pattern, so wildcards stored in that field work as wildcards.
bool RecordFilter::TestOne(Condition& c, RecordBytes record) {
    const std::string_view f = FieldText(c, record);
    std::string_view v = c.value;
    double y = c.number;
    LikePattern like = c.like;
    if (c.valueField) {
        c.valueText.clear();
        AppendFieldText(c.valueText, record, *c.valueField, c.valueFieldNo);
        UpperInPlace(c.valueText);
        v = c.valueText;
        if (c.numeric) y = ValueNumber(c.valueText);
        if (c.comparison == Comparison::Like) like = LikePattern::Of(v);
    }

    // Must precede the numeric case, since a numeric field under LIKE is matched as text.
    if (c.comparison == Comparison::Like) return like.Matches(f, v);
    if (c.numeric) return Compare(c.comparison, Order(FieldNumberOr(f, kBlankNumber), y));
    const int compared = TrimRight(f).compare(TrimRight(v));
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
        // LIKE has no order to judge, so its `accepts` entries are all 0; its own methods do not
        // read them.
        default: return false;
    }
}

}  // namespace jxaccess
