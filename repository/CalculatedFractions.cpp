// The fractions of the normal model beyond the field's fixed limits, and the upper confidence
// bounds of the fractions outside the specification limits.
#include <cmath>

#include "mathtables/JXMathClass.h"
#include "platform/com/ClassFactory.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "repository/CalculationSteps.h"
#include "repository/FieldColumns.h"
#include "repository/JxRepository.h"
#include "repository/StatisticsByCode.h"
#include "repository/stats/NormalTail.h"

namespace jxrep {
namespace {

constexpr const char* COOLSource = "JXRepository.GetCOOL";
constexpr const char* COOLExSource = "JXRepository.GetCOOLEx";
constexpr const char* UciTitle = "CalcUciValues";
// GetCOOL and GetCOOLEx give the no-value mark below this deviation instead of dividing by it;
// exactly 0.0001 still counts.
constexpr double SmallestSD = 0.0001;
constexpr double SmallestUciSD = 0.00001;
constexpr double PartsPerMillion = 1000000;

bool IsVReportType(const jxDataField& field) {
    return vb::UCase(vb::Left(field.ReportType(), 1)) == "V";
}

// The table index of a distance in standard deviations, rounded half to even as a 16-bit integer.
double TailArea(double z) {
    // z = -1.234 gives 123.4 and so index 123: the sign is dropped here, and FractionBeyond takes
    // account of it.
    double k = vb::RoundHalfEven(std::abs(z * 100));
    // From five deviations on, the area is taken as 0. The test has to stand before CInt, which
    // would overflow for a far distance: z = 400 gives 40000, more than a 16-bit integer holds.
    if (k >= 500) return 0;
    return stats::GetTableZ(vb::CInt(vb::Variant(k)));
}

// With z measured from the average towards the outside of a limit.
double FractionBeyond(double z) {
    double area = TailArea(z);
    // A negative z means that the average itself lies beyond the limit, so more than half of the
    // model is outside. With a table area of 0.1587 for a distance of 1, z = 1 gives 0.1587 and z
    // = -1 gives 0.8413.
    return z >= 0 ? area : 1 - area;
}

// Passes a vb::Error on with its number and description, but with source as its origin. Exceptions
// of other types go through unchanged.
template <class F>
double RaisedAs(const char* source, F&& calculation) {
    try {
        return calculation();
    } catch (const vb::Error& error) {
        throw vb::Error(error.Number(), source, error.Description());
    }
}

// A limit that GetCOOLEx can be asked for by name. The member pointers let the same code read
// whichever limit was found; the flags say which directions it accepts.
struct NamedLimit {
    const char* name;
    double (jxChartLimits::*value)() const;
    JxLimitType (jxChartLimits::*type)() const;
    bool upper;  // beyond it means above it
    bool lower;  // beyond it means below it
};
constexpr NamedLimit NamedLimits[] = {
    {"USL", &jxChartLimits::USL, &jxChartLimits::USLType, true, false},
    {"UCL", &jxChartLimits::UCL, &jxChartLimits::UCLType, true, false},
    {"UWL", &jxChartLimits::UWL, &jxChartLimits::UWLType, true, false},
    {"TGT", &jxChartLimits::TGT, &jxChartLimits::TGTType, true, true},
    {"LWL", &jxChartLimits::LWL, &jxChartLimits::LWLType, false, true},
    {"LCL", &jxChartLimits::LCL, &jxChartLimits::LCLType, false, true},
    {"LSL", &jxChartLimits::LSL, &jxChartLimits::LSLType, false, true},
};

}  // namespace

// Adds the two tails of a normal curve with the selection's average and population deviation, in
// percent. A limit that is not fixed adds 0. With average 10, deviation 1 and fixed limits 7 and
// 13, both z are 3, and a table area of 0.00135 gives 0.27.
double JxRepository::GetCOOL(int16_t FieldIndex, int16_t SelectionIndex) {
    return RaisedAs(COOLSource, [&] {
        jxDataFieldPtr field = FieldAt(FieldIndex);
        if (!IsVReportType(*field)) return jxrep::NullValue;
        const jxChartLimits& limits = *field->Limits();
        bool upper = limits.USLType() == JXLT_FIXED;
        bool lower = limits.LSLType() == JXLT_FIXED;
        if (!upper && !lower) return jxrep::NullValue;
        StatisticsByCode stats(*SelectionAt(*field, SelectionIndex)->Statistics());
        double s = stats.Number(DST_POPSD);
        double m = stats.Number(DST_AVERAGE);
        if (s == jxrep::NullValue || m == jxrep::NullValue || std::abs(s) < SmallestSD)
            return jxrep::NullValue;
        double fU = upper ? FractionBeyond((limits.USL() - m) / s) : 0;
        double fL = lower ? FractionBeyond((m - limits.LSL()) / s) : 0;
        return (fL + fU) * 100;
    });
}

double JxRepository::GetCOOLEx(int16_t FieldIndex, int16_t SelectionIndex, std::string_view LimitName,
                               std::string_view Direction) {
    return RaisedAs(COOLExSource, [&] {
        jxDataFieldPtr field = FieldAt(FieldIndex);
        if (!IsVReportType(*field)) return jxrep::NullValue;
        const jxChartLimits& limits = *field->Limits();
        const std::string name = vb::UCase(LimitName);
        const NamedLimit* limit = nullptr;
        for (const NamedLimit& candidate : NamedLimits)
            if (name == candidate.name) limit = &candidate;
        if (limit && (limits.*limit->type)() != JXLT_FIXED) return jxrep::NullValue;
        StatisticsByCode stats(*SelectionAt(*field, SelectionIndex)->Statistics());
        double s = stats.Number(DST_POPSD);
        double m = stats.Number(DST_AVERAGE);
        if (s == jxrep::NullValue || m == jxrep::NullValue || std::abs(s) < SmallestSD)
            return jxrep::NullValue;
        // By now the selection and its statistics have been read, so an error from them reaches
        // the caller even when the limit's name is unknown.
        if (!limit) return jxrep::NullValue;
        double value = (limits.*limit->value)();
        // A direction that does not suit the limit gives the no-value mark: LSL takes "<" but not
        // ">", TGT takes both.
        if (Direction == ">") return limit->upper ? FractionBeyond((value - m) / s) * 100 : jxrep::NullValue;
        if (Direction == "<") return limit->lower ? FractionBeyond((m - value) / s) * 100 : jxrep::NullValue;
        return jxrep::NullValue;
    });
}

void JxRepository::CalcUciValues(int16_t FieldIndex, int16_t SelectionIndex) {
    // Declared outside the try so that the message below can name the field; it is still null when
    // FieldAt itself raised the error.
    jxDataFieldPtr field;
    try {
        field = FieldAt(FieldIndex);
        if (!IsVReportType(*field)) return;
        com::DispatchPtr tables = com::CreateObject(jxmath::kProgId);
        StatisticsByCode stats(*SelectionAt(*field, SelectionIndex)->Statistics());
        jxStatistic& observed = stats[DST_UCIoPPM];
        jxStatistic& calculated = stats[DST_UCIcPPM];
        const int32_t n = vb::CLng(stats[DST_NUMPOINTS].Value());
        if (n == 0 || n == 1) {
            double bound = n == 0 ? jxrep::NullValue : 0;
            observed.setValue(vb::Variant(bound));
            calculated.setValue(vb::Variant(bound));
            return;
        }
        if (stats.Number(DST_OBS_N_OSL) != jxrep::NullValue) {
            const int32_t x = vb::CLng(stats[DST_OBS_N_OSL].Value());
            double pU = 1;
            // When every point is outside, the bound stays 1, that is 1000000 parts per million;
            // the formula would ask the table for 2 * (n - x) = 0 degrees of freedom.
            if (x != n) {
                // The one-sided 95% bound of a binomial proportion after Clopper and Pearson, with
                // the F point from the binned table.
                double f = vb::CDbl(com::CallMethod(*tables, "GetTableF",
                                                    {vb::Variant(2 * (n - x)), vb::Variant(2 * (x + 1))}));
                // With n = 50, x = 0 and an f of 2.5 this is 1 / (1 + 50 / 2.5) = 1 / 21, stored
                // as 47619.
                pU = 1 / (1 + static_cast<double>(n - x) / ((x + 1) * f));
            }
            observed.setValue(vb::Variant(vb::RoundHalfEven(pU * PartsPerMillion)));
        }
        const jxChartLimits& limits = *field->Limits();
        const double m = stats.Number(DST_AVERAGE);
        const double s = stats.Number(DST_POPSD);
        const double u = limits.USLType() == JXLT_FIXED ? limits.USL() : jxrep::NullValue;
        const double l = limits.LSLType() == JXLT_FIXED ? limits.LSL() : jxrep::NullValue;
        // The negated comparison also turns away a deviation that is not a number. Leaving here
        // keeps the observed bound stored above and does not touch the calculated one.
        if (!(std::abs(s) > SmallestUciSD) || m == jxrep::NullValue || s == jxrep::NullValue ||
            (u == jxrep::NullValue && l == jxrep::NullValue))
            return;
        // The table is asked with the distance alone; a negative z, with the average beyond the
        // limit, takes the complement.
        auto bound = [&](double z) {
            double b = vb::CDbl(com::CallMethod(*tables, "UCI", {vb::Variant(n), vb::Variant(std::abs(z))}));
            return (z >= 0 ? b : 1 - b) * PartsPerMillion;
        };
        double uU = u != jxrep::NullValue ? bound((u - m) / s) : 0;
        double uL = l != jxrep::NullValue ? bound((m - l) / s) : 0;
        calculated.setValue(vb::Variant(vb::RoundHalfEven(uU + uL)));
    } catch (const vb::Error& error) {
        // The error ends here: the caller gets no exception, and an observed bound stored before
        // the failure remains.
        ShowCalculationMessage(
            error.Description() + " on variable " + (field ? field->FieldName() : std::string()),
            ui::vbOKOnly, UciTitle);
    }
}

}  // namespace jxrep
