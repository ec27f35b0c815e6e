#pragma once
// How the chart procedures pass an error on: the number stays, the description becomes the
// step's own text, CR LF (for most steps), the number, ": " and the caught description.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "charts/surface/DrawSurface.h"
#include "platform/vb/Error.h"

namespace jxcharts {

// The source of an error raised without one of its own.
inline constexpr std::string_view kLibrarySource = "JxCharts";
inline constexpr int32_t kSettingNotPermitted = 387;

std::string StepErrorText(std::string_view stepText, const vb::Error& caught, bool lineBreak = true);
[[noreturn]] void RaiseStepError(std::string_view stepText, std::string_view source, const vb::Error& caught,
                                 bool lineBreak = true);
// The step's text, CR LF and the caught description, without the number.
[[noreturn]] void RaiseUnnumberedStepError(std::string_view stepText, std::string_view source,
                                           const vb::Error& caught);

// Runs body; a vb::Error out of it comes back as a step error.
template <class Body>
decltype(auto) AsStep(std::string_view stepText, std::string_view source, Body&& body) {
    try {
        return body();
    } catch (const vb::Error& e) {
        RaiseStepError(stepText, source, e);
    }
}

// A drawing step: on an error the surface goes back to the state it had when the step began, and
// raise(error) passes the error on.
template <class Body, class Raise>
void RestoringOnError(DrawSurface& dc, Body&& body, Raise&& raise) {
    const int level = dc.SavedLevels();
    try {
        body();
    } catch (const vb::Error& e) {
        while (dc.SavedLevels() > level) dc.RestoreState();
        raise(e);
    }
}
// The error then carries the step's text and the chart's source.
template <class Body>
void DrawingStep(DrawSurface& dc, std::string_view source, std::string_view stepText, bool lineBreak,
                 Body&& body) {
    RestoringOnError(dc, body, [&](const vb::Error& e) { RaiseStepError(stepText, source, e, lineBreak); });
}
template <class Body>
void UnnumberedDrawingStep(DrawSurface& dc, std::string_view source, std::string_view stepText, Body&& body) {
    RestoringOnError(dc, body, [&](const vb::Error& e) { RaiseUnnumberedStepError(stepText, source, e); });
}

// Arithmetic that the language would refuse with an overflow: a result that is not finite. Inline:
// a chart checks every coordinate of every point.
[[noreturn]] void RaiseOverflow();
inline double Checked(double value) {
    if (!std::isfinite(value)) RaiseOverflow();
    return value;
}
inline int32_t CheckedLong(double value) {
    if (!(value >= -2147483648.0 && value <= 2147483647.0)) RaiseOverflow();
    return static_cast<int32_t>(value);
}

}  // namespace jxcharts
