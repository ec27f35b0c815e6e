#include "engine/FieldStatistics.h"

#include <cmath>

#include "engine/Capability.h"
#include "engine/Fields.h"
#include "engine/NumberText.h"
#include "engine/TextConventions.h"
#include "engine/formula/SourceList.h"
#include "platform/vb/Rounding.h"

namespace jxaccess {
namespace {

vb::Variant Rounded(double x, int decimals) {
    return vb::Variant(vb::RoundHalfEven(x, decimals));
}

const vb::Variant kIntegerZero{int16_t{0}};

bool AllLimitsBlank(const Field& f) {
    for (const std::string* flag :
         {&f.USLflag(), &f.UCLflag(), &f.UWLflag(), &f.TGTflag(), &f.LWLflag(), &f.LCLflag(), &f.LSLflag()})
        if (*flag != "B") return false;
    return true;
}

// The attribute sample size after the report type's letter ("A5" gives 5); 0 when there is none.
double SampleSize(const std::string& reportType) {
    return reportType.empty() ? 0 : vb::RoundHalfEven(TextToNumber(std::string_view(reportType).substr(1)));
}

void WriteCapability(Statistic& s, const Field& f, const StatisticTotals& t, double mean) {
    const int d = f.Decimals();
    double sd = std::sqrt(SquaredDeviations(t, mean) / (t.n - 1));
    if (f.AvgCount() > 0) sd *= std::sqrt(static_cast<double>(f.AvgCount()));
    s.setSD(Rounded(sd, d + 1));
    s.setCV(mean != 0 ? Rounded(sd / mean * 100, 3) : kIntegerZero);
    s.setCalcUSL(Rounded(mean + 4 * sd, d + 1));
    s.setCalcUCL(Rounded(mean + 3 * sd, d + 1));
    s.setCalcLCL(Rounded(mean - 3 * sd, d + 1));
    s.setCalcLSL(Rounded(mean - 4 * sd, d + 1));
    const double cool = CalculateCOOL(sd, mean, f);
    if (cool != kMissingValue) {
        s.setCOOLpct(Rounded(cool, 3));
        s.setCOOLppm(Rounded(cool * 10000, 0));
    }
    auto writeApplicable = [](double value, int decimals, auto set) {
        const double rounded = vb::RoundHalfEven(value, decimals);
        if (rounded != kMissingValue) set(vb::Variant(rounded));
    };
    writeApplicable(CalculateCR(sd, mean, f), 2, [&](vb::Variant v) { s.setCR(std::move(v)); });
    writeApplicable(CalculateTZ(sd, mean, f), 1, [&](vb::Variant v) { s.setTZ(std::move(v)); });
    writeApplicable(CalculateCPK(sd, mean, f), 2, [&](vb::Variant v) { s.setCPK(std::move(v)); });
}

void WriteMeasures(Statistic& s, const Field& f, const StatisticTotals& t) {
    const int d = f.Decimals();
    s.setSum(Rounded(t.sum, d));
    s.setRange(Rounded(std::fabs(t.highest - t.lowest), d));
    s.setMaximum(Rounded(t.highest, d));
    s.setMinimum(Rounded(t.lowest, d));
    const double mean = t.sum / t.n;
    s.setMean(Rounded(mean, d + 1));
    if (IsFixed(f.TGTflag())) s.setTDev(Rounded(mean - f.TGT(), d + 1));

    const bool usl = IsFixed(f.USLflag()), lsl = IsFixed(f.LSLflag());
    const double m = SampleSize(f.ReportType());
    if (m >= 1) {
        s.setOOOLpct(Rounded(mean / m * 100, 3));
        s.setOOOLppm(Rounded(mean / m * 1000000, 0));
    } else if (usl || lsl) {
        const double share = static_cast<double>(t.outOfLimit) / t.n;
        s.setOOOLpct(Rounded(share * 100, 3));
        s.setOOOLppm(Rounded(share * 1000000, 0));
    } else {
        s.setOOOLpct(vb::Variant::Null());
        s.setOOOLppm(vb::Variant::Null());
    }

    if (t.n < 2) {
        // The observed share of a single value stays: it is as known as for many.
        for (auto set :
             {&Statistic::setSD, &Statistic::setCalcUSL, &Statistic::setCalcUCL, &Statistic::setCalcLCL,
              &Statistic::setCalcLSL, &Statistic::setCOOLpct, &Statistic::setCOOLppm, &Statistic::setCR,
              &Statistic::setTZ, &Statistic::setCPK, &Statistic::setCV, &Statistic::setRange})
            (s.*set)(kIntegerZero);
    } else {
        WriteCapability(s, f, t, mean);
    }

    const std::string_view reportType = TrimRight(f.ReportType());
    const bool attributes = reportType == "A";
    if ((!usl && !lsl) || attributes) {
        for (auto set :
             {&Statistic::setCOOLpct, &Statistic::setCOOLppm, &Statistic::setCR, &Statistic::setCPK})
            (s.*set)(vb::Variant::Null());
    }
    // No attribute report type has a target zone, whatever its sample size.
    if (reportType.starts_with("A")) s.setTZ(vb::Variant::Null());
}

}  // namespace

StatisticPlan MakeStatisticPlan(const Fields& fields, const FieldLayout& layout, int fieldNo) {
    const int count = fields.Count();
    StatisticPlan plan;
    const FieldPtr field = fields.Item(fieldNo);
    plan.field = field.get();
    plan.numeric = field->IsNumeric();
    const std::string_view reportType = field->ReportType();
    plan.countsOutOfLimit = reportType.starts_with("V") || TrimRight(reportType) == "A";
    const FieldLayoutEntry* own = LayoutEntry(layout, count, fieldNo);
    const std::vector<int> sources =
        plan.numeric && own ? formula::GetSourceList(own->Calc, fieldNo, count) : std::vector<int>{fieldNo};
    for (int w : sources) {
        if (const FieldLayoutEntry* entry = LayoutEntry(layout, count, w))
            plan.sources.push_back({entry, IsNumericType(entry->Type)});
    }
    return plan;
}

void TakenValue::Take(double x) {
    kind = Kind::Number;
    number = x;
}

void TakenValue::Take(std::string_view trimmed) {
    kind = Kind::Text;
    text.assign(trimmed);
}

vb::Variant TakenValue::ToVariant(bool numeric) const {
    switch (kind) {
        case Kind::Number: return vb::Variant(number);
        case Kind::Text: return vb::Variant(text);
        default: return numeric ? vb::Variant::Null() : vb::Variant(std::string());
    }
}

void ResetStatistic(Statistic& s, const vb::Variant& value) {
    const auto& properties = Statistic::Properties();
    for (size_t i = 1; i < properties.size(); ++i) properties[i].let(s, value);
}

void WriteStatistic(Statistic& s, const StatisticPlan& plan, const StatisticTotals& t, bool pivot) {
    const Field& f = *plan.field;
    if (pivot && plan.numeric) {
        // A pooled text among numbers becomes its leading number.
        auto asNumber = [](const TakenValue& v) {
            return v.kind == TakenValue::Kind::Text ? vb::Variant(TextToNumber(v.text)) : v.ToVariant(true);
        };
        s.setFirstValue(asNumber(t.first));
        s.setLastValue(asNumber(t.last));
    } else {
        s.setFirstValue(t.first.ToVariant(plan.numeric));
        s.setLastValue(t.last.ToVariant(plan.numeric));
    }
    if (pivot && t.n == 0) return;
    s.setN(vb::Variant(t.n));
    if (t.n == 0) return;
    if (t.gaps > 0) s.setAvgTimeBetween(Rounded(t.gapDays * 86400 / t.gaps, 0));
    if (plan.numeric && !AllLimitsBlank(f)) WriteMeasures(s, f, t);
}

}  // namespace jxaccess
