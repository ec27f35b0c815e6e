/*
 * Turns the texts of the property boxes into numbers, checks a new alias and carries an accepted
 * one into the target. The number functions depend on their arguments alone, while RenamePrefix
 * changes both the target nodes and the model's variable names.
 */
#include "merge/qt/SourceProperties.h"

#include <algorithm>
#include <cmath>

#include "merge/MergeState.h"
#include "merge/qt/MergeTrees.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

constexpr double kBoxMaximum = 32767;

double Clamped(double value) {
    return std::clamp(value, 0.0, kBoxMaximum);
}

}  // namespace

int32_t ReadShiftBox(const std::string& text) {
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(Clamped(vb::Val(text))));
}

std::string StepUp(const std::string& text, int32_t upper) {
    const int32_t value = ReadShiftBox(text);
    // A value already at or above the limit is kept, not lowered to it.
    return std::to_string(value < upper ? value + 1 : value);
}

std::string StepDown(const std::string& text) {
    const int32_t value = ReadShiftBox(text);
    return std::to_string(value > 0 ? value - 1 : value);
}

double TimeShiftOf(const ShiftBoxes& boxes) {
    const double seconds =
        ReadShiftBox(boxes.hours) * 3600.0 + ReadShiftBox(boxes.minutes) * 60.0 + ReadShiftBox(boxes.seconds);
    // The days box keeps its fraction, unlike the others. One day and 12 hours give 1 + 43200 /
    // 86400 = 1.5, or -1.5 when negative.
    const double days = Clamped(vb::Val(boxes.days)) + seconds / 86400.0;
    return boxes.negative ? -days : days;
}

bool AliasAccepted(const jxqt::KeyedNodes& sources, int16_t sourceNo, const std::string& alias) {
    if (vb::Trim(alias).empty()) return false;
    const std::string wanted = vb::UCase(alias);
    for (const auto& node : sources.Item(kRootKey).Children())
        if (node->Tag() != sourceNo && vb::UCase(node->Text()) == wanted) return false;
    return true;
}

void RenamePrefix(jxqt::KeyedNodes& target, const std::string& oldAlias, const std::string& newAlias) {
    MergeState& m = Merge();
    const std::string from = oldAlias + "_";
    const std::string to = newAlias + "_";
    for (jxqt::KeyedNode* node : target.All()) {
        if (!node->Parent() || node->Text().find(oldAlias) == std::string::npos) continue;
        node->setText(vb::Replace(node->Text(), from, to));
        // A child shares its parent's tag, so the variable is renamed once, through the top-level
        // node.
        if (node->Parent()->Parent()) continue;
        jxaccess::Field& field = *m.TargetFields(node->Tag());
        field.setName(vb::Replace(field.Name(), from, to));
    }
}

}  // namespace jxmerge::qt
