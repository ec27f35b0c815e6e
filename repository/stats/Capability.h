#pragma once
// Indices relating a process (average a, standard deviation s) to its fixed specification limits
// and target. kNoValue in, or no usable limit, gives kNoValue out.
#include <string_view>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {

// DST_CR, V report types only. A division by zero or an overflow gives kNoValue.
double GetCr(double s, double a, const FixedLimits& limits, std::string_view reportType);
// DST_CPK, V report types only; kNoValue when |s| <= 0.0001.
double GetCpk(double s, double a, const FixedLimits& limits, std::string_view reportType);
// DST_TZ: the distance of the average from the target in standard deviations, or the zone -1, 0,
// 1 for a capable process and for VT report types. An arithmetic failure is shown in a message
// box titled "GetTz" and the value reached so far is returned.
double GetTz(double s, double a, const FixedLimits& limits, std::string_view reportType);
// DST_TARGETDEV: a - TGT for any report type. Error 6 when it overflows.
double GetTargetDev(double a, const FixedLimits& limits);

}  // namespace jxrep::stats
