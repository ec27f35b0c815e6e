#pragma once
// The rules of a source's properties: the time-shift boxes, the alias check and the renaming of
// the alias prefix in the target. No widget is needed.
#include <cstdint>
#include <string>

#include "platform/qt/KeyedNodes.h"

namespace jxmerge::qt {

// A number box read as a whole number: its leading number, a half rounded to the even one, kept
// within 0..32767 so that a typed value cannot overflow.
int32_t ReadShiftBox(const std::string& text);
// The up-down buttons: one more below `upper`, one less above 0.
std::string StepUp(const std::string& text, int32_t upper);
std::string StepDown(const std::string& text);

struct ShiftBoxes {
    bool negative = false;
    std::string days, hours, minutes, seconds;
};
// Days with their fraction, plus the time the other boxes make (24 hours carry into a day).
double TimeShiftOf(const ShiftBoxes& boxes);

// A blank alias, or one another source node shows ignoring case, is refused.
bool AliasAccepted(const jxqt::KeyedNodes& sources, int16_t sourceNo, const std::string& alias);
// Every target node text holding `oldAlias` gets `newAlias` + "_" for `oldAlias` + "_", and so does
// the name of a top-level variable's target variable.
void RenamePrefix(jxqt::KeyedNodes& target, const std::string& oldAlias, const std::string& newAlias);

}  // namespace jxmerge::qt
