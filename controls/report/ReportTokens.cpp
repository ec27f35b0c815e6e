#include "controls/report/ReportTokens.h"

#include <functional>

#include "controls/report/ReportInputs.h"
#include "controls/report/ReportText.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/StatDefinitions.h"

namespace jxreport {

using namespace jxrep;

const std::array<const char*, kTokenCount> kTokenNames = {"App_Name",
                                                          "App_Title",
                                                          "View_Name",
                                                          "BegDate",
                                                          "BegTime",
                                                          "EndDate",
                                                          "EndTime",
                                                          "Total_Obser_PCT_OSL",
                                                          "Total_Obser_PPM_OSL",
                                                          "Total_Obser_N_OSL",
                                                          "Total_Calc_PCT_OSL",
                                                          "Total_Calc_PPM_OSL",
                                                          "Total_Calc_N_OSL",
                                                          "Total_PCT_In_Cr",
                                                          "Total_PCT_In_Tz",
                                                          "Total_PCT_In_Cpk",
                                                          "Total_PCT_In_CrTz",
                                                          "Total_PCT_In_CrTzCpk",
                                                          "Total_PCT_In_6_Sigma",
                                                          "Total_Records",
                                                          "Total_N",
                                                          "Total_Count",
                                                          "Total_Sum",
                                                          "Total_Average",
                                                          "Total_Defects",
                                                          "SysDate",
                                                          "SysTime"};

namespace {

constexpr std::string_view kThreeDecimals = "###0.000";
constexpr std::string_view kWholeNumber = "######0";
constexpr std::string_view kPercent = "##0.000";
constexpr std::string_view kCount = "#####0";

// One field's statistics of selection 2, as the totals read them.
struct FieldStats {
    JxRepository& rep;
    jxDataField& field;
    jxStatistics& stats;

    double Value(int32_t code) const { return vb::CDbl(stats.Item(code)->Value()); }
    bool Computed(int32_t code) const { return Value(code) != rep.NullValue(); }
    bool Within(int32_t code) const { return !stats.Item(code)->Highlighted(); }
    bool HasPoints() const { return Value(DST_NUMPOINTS) > 0; }
    // The number after an upper-case "A": "A5" 5; 0 otherwise.
    double AttributeCount() const {
        const std::string& type = field.ReportType();
        if (type.empty() || type[0] != 'A') return 0;
        return vb::Val(type.substr(1));
    }
};

class Totals {
public:
    Totals(JxRepository& rep, const std::vector<int32_t>& fields) : rep_(rep), fields_(fields) {}

    void ForEach(const std::function<void(const FieldStats&)>& visit) const {
        for (int32_t f : fields_) {
            FieldStats s{rep_, FieldAt(rep_, f), StatisticsOf(rep_, f, 2)};
            visit(s);
        }
    }

    // Sum of a contribution over the fields that count; "" when none counts.
    std::string Sum(const std::function<bool(const FieldStats&)>& counts,
                    const std::function<double(const FieldStats&)>& contribution,
                    std::string_view pattern) const {
        double sum = 0;
        bool any = false;
        ForEach([&](const FieldStats& s) {
            if (!counts(s)) return;
            sum += contribution(s);
            any = true;
        });
        return any ? vb::Format(vb::Variant(sum), pattern) : "";
    }

    std::string Percentage(const std::function<bool(const FieldStats&)>& counted,
                           const std::function<bool(const FieldStats&)>& in) const {
        double total = 0, count = 0;
        ForEach([&](const FieldStats& s) {
            if (!counted(s)) return;
            ++count;
            if (in(s)) ++total;
        });
        return count > 0 ? vb::Format(vb::Variant(total / count * 100), kPercent) : "";
    }

    // The pattern of the fields' number widths: "#####0.00" for L8 D2 and L5 D0.
    std::string SumPattern(const std::function<bool(const FieldStats&)>& counts) const {
        int16_t width = 0, decimals = 0;
        ForEach([&](const FieldStats& s) {
            if (counts(s)) UpdateNumberWidths(s.field.Length(), s.field.Decimals(), width, decimals);
        });
        std::string pattern(static_cast<size_t>(width), '#');
        pattern += "0";
        if (decimals >= 1) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
        return pattern;
    }

private:
    JxRepository& rep_;
    const std::vector<int32_t>& fields_;
};

double ExpectedDefects(const FieldStats& s) {
    if (!s.field.ReportType().empty() && s.field.ReportType()[0] == 'A') {
        const double defects = s.Value(DST_NUMPOINTS) * s.Value(DST_OBSPPM) / 1000000;
        const double count = s.AttributeCount();
        return count > 0 ? defects * count : defects;
    }
    return s.Value(DST_NUMPOINTS) * s.Value(DST_CALCPPM) / 1000000;
}

bool DefectsCount(const FieldStats& s) {
    if (!s.HasPoints()) return false;
    const bool attribute = !s.field.ReportType().empty() && s.field.ReportType()[0] == 'A';
    return s.Computed(attribute ? DST_OBSPPM : DST_CALCPPM);
}

}  // namespace

TokenTable FillTokens(JxRepository& rep, jxselect::JXselect& select, const std::vector<int32_t>& fields,
                      int32_t rangeRecords) {
    TokenTable t;
    auto& v = t.values;
    auto access = select.JXaccess();
    v[0] = access->Filename();
    v[1] = access->Title();
    v[2] = select.CurrentViewName();
    if (rep.RecordCount() >= 1) {
        const int32_t start = RangeOf(rep, 2).StartIndex(), end = RangeOf(rep, 2).EndIndex();
        v[3] = rep.GetFormattedData(start, 1);
        v[4] = rep.GetFormattedData(start, 2);
        v[5] = rep.GetFormattedData(end, 1);
        v[6] = rep.GetFormattedData(end, 2);
    }
    const Totals totals(rep, fields);
    const auto counts = [](int32_t code) {
        return [code](const FieldStats& s) { return s.Computed(code) && s.HasPoints(); };
    };
    const auto value = [](int32_t code) { return [code](const FieldStats& s) { return s.Value(code); }; };
    v[7] = totals.Sum(counts(DST_OBSPPM), value(DST_OBSPCT), kThreeDecimals);
    v[8] = totals.Sum(counts(DST_OBSPPM), value(DST_OBSPPM), kWholeNumber);
    v[9] = totals.Sum(
        counts(DST_OBSPPM),
        [](const FieldStats& s) {
            const double n = s.Value(DST_OBSPPM) * s.Value(DST_NUMPOINTS) / 1000000;
            const double count = s.AttributeCount();
            return count > 0 ? n * count : n;
        },
        kWholeNumber);
    v[10] = totals.Sum(counts(DST_CALCPPM), value(DST_CALCPCT), kThreeDecimals);
    v[11] = totals.Sum(counts(DST_CALCPPM), value(DST_CALCPPM), kWholeNumber);
    v[12] = totals.Sum(
        counts(DST_CALCPPM),
        [](const FieldStats& s) { return s.Value(DST_CALCPPM) * s.Value(DST_NUMPOINTS) / 1000000; },
        kWholeNumber);

    const auto withPoints = [](int32_t code) {
        return [code](const FieldStats& s) { return s.HasPoints() && s.Computed(code); };
    };
    const auto within = [](int32_t code) { return [code](const FieldStats& s) { return s.Within(code); }; };
    v[13] = totals.Percentage(withPoints(DST_CR), within(DST_CR));
    v[14] = totals.Percentage(withPoints(DST_TZ), within(DST_TZ));
    v[15] = totals.Percentage(withPoints(DST_CPK), within(DST_CPK));
    v[16] = totals.Percentage([](const FieldStats& s) { return s.Computed(DST_CR) || s.Computed(DST_TZ); },
                              [](const FieldStats& s) { return s.Within(DST_CR) && s.Within(DST_TZ); });
    v[17] = totals.Percentage(
        [](const FieldStats& s) { return s.Computed(DST_CR) || s.Computed(DST_TZ) || s.Computed(DST_CPK); },
        [](const FieldStats& s) { return s.Within(DST_CR) && s.Within(DST_TZ) && s.Within(DST_CPK); });
    v[18] = totals.Percentage([](const FieldStats& s) { return s.Computed(DST_SIGMA); }, within(DST_SIGMA));
    v[19] = vb::Format(vb::Variant(rep.RecordCount() > 0 ? rangeRecords : 0), kCount);
    const auto summed = withPoints(DST_SUM);
    v[20] = totals.Sum(summed, value(DST_NUMPOINTS), kCount);
    v[21] = totals.Sum(
        summed, [](const FieldStats&) { return 1.0; }, kCount);
    v[22] = totals.Sum(summed, value(DST_SUM), totals.SumPattern(summed));
    double sumCount = 0;
    totals.ForEach([&](const FieldStats& s) { sumCount += summed(s) ? 1 : 0; });
    v[23] = totals.Sum(
        summed, [sumCount](const FieldStats& s) { return s.Value(DST_SUM) / sumCount; },
        totals.SumPattern(summed));
    v[24] = totals.Sum(DefectsCount, ExpectedDefects, kCount);
    v[25] = vb::Format(vb::Variant::FromDate(vb::Now()), "yyyy-mm-dd");
    v[26] = vb::Format(vb::Variant::FromDate(vb::Now()), "hh:mm:ss");
    return t;
}

std::string ReplaceTokens(const std::string& line, const TokenTable& tokens) {
    std::string text = line;
    for (int i = 0; i < kTokenCount; ++i)
        text = UcaseReplace(text, std::string("%") + kTokenNames[static_cast<size_t>(i)] + "%",
                            tokens.values[static_cast<size_t>(i)]);
    return vb::Replace(text, "~", "\t");
}

}  // namespace jxreport
