/*
 * Turns a caught error into a new one that names the failed step while keeping the number. When
 * steps are nested, each puts its own text in front of the description it caught, so the final
 * description reads from the outermost step to the original cause.
 */
#include "charts/chart_module/ChartErrors.h"

#include <cmath>

namespace jxcharts {

std::string StepErrorText(std::string_view stepText, const vb::Error& caught, bool lineBreak) {
    // Step text "Draw" and error 6 "Overflow" give "Draw", a line break and "6: Overflow".
    return std::string(stepText) + (lineBreak ? "\r\n" : "") + std::to_string(caught.Number()) + ": " +
           caught.Description();
}

void RaiseStepError(std::string_view stepText, std::string_view source, const vb::Error& caught,
                    bool lineBreak) {
    throw vb::Error(caught.Number(), std::string(source), StepErrorText(stepText, caught, lineBreak));
}

void RaiseUnnumberedStepError(std::string_view stepText, std::string_view source, const vb::Error& caught) {
    throw vb::Error(caught.Number(), std::string(source),
                    std::string(stepText) + "\r\n" + caught.Description());
}

void RaiseOverflow() {
    throw vb::Error(vb::err::Overflow);
}

}  // namespace jxcharts
