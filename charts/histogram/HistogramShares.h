#pragma once
// The shares of a histogram's values beyond each limit, and the shares at or above and below the
// class under the mouse. Percentages with one decimal, rounded as the mask "#0.0" shows them.
#include <array>
#include <cstdint>

#include "charts/chart_module/LimitChoice.h"
#include "charts/histogram/HistogramClasses.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// By LimitName: USL, UCL, UWL, TGT, LWL, LCL, LSL.
struct LimitShares {
    std::array<double, 7> Above{};
    std::array<double, 7> Below{};
    double AboveOf(LimitName name) const { return Above[static_cast<size_t>(name)]; }
    double BelowOf(LimitName name) const { return Below[static_cast<size_t>(name)]; }
};

double RoundShare(double percent);

// Over record range 2 of the field: every numeric cell counts, and counts above a limit only when
// strictly above it; a blank limit has nothing above it. The shares are reset first; with no
// records valueCount keeps its value. Errors come back with the statistics step's text.
void CalculateLimitShares(jxrep::JxRepository& repository, int32_t fieldIndex,
                          const jxrep::jxChartLimits& fieldLimits, const jxrep::jxChartLimits& primaryLimits,
                          LimitShares& shares, int32_t& valueCount);

// The shares of the primary values in class barIndex and above, and below it, of the values the
// bars counted (0 when they counted none).
void CalculateCursorShares(const HistogramClasses& classes, int16_t barIndex, double& above, double& below);

}  // namespace jxcharts
