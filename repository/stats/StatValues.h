#pragma once
// Values and inputs shared by the statistics functions of the repository.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace jxrep::stats {

// A statistic without a value (shown "n/a").
inline constexpr double kNoValue = -9E+99;
// Start of running minima.
inline constexpr double kNoMinimum = 9E+99;

// A cell without a number in a data series (blank, or not numeric).
inline constexpr double kGap = std::numeric_limits<double>::quiet_NaN();
inline bool IsGap(double x) {
    return std::isnan(x);
}

// The limits of a data field whose type is fixed; a limit of any other type is left empty.
struct FixedLimits {
    std::optional<double> USL{}, UCL{}, UWL{}, TGT{}, LWL{}, LCL{}, LSL{};
    bool operator==(const FixedLimits&) const = default;
};

// Report types, as the counts of fixed limits read them: "V..." or "A" alone are variables.
bool IsVariableClass(std::string_view reportType);
// The sample number of an attribute report type: the number after its first character ("A10" -> 10).
int16_t AttributeSampleNumber(std::string_view reportType);
// Report types as the capability indices read them: "V..." is V type, "VT..." is VT type.
bool IsVType(std::string_view reportType);
bool IsVTType(std::string_view reportType);

// The language raises an overflow for arithmetic whose result does not fit a double.
double CheckedResult(double x);

}  // namespace jxrep::stats
