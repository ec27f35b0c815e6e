/*
 * Looks up the current field's violated rule in the working range and turns it into an action for
 * the tip, with text only when it is shown.
 */
#include "viewer/screens/RuleTip.h"

#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/screens/RecordRanges.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
std::string RuleText(const std::string& name, const std::string& desc1, const std::string& desc2,
                     const std::string& desc3) {
    // Only the ends are trimmed: an empty Desc3 leaves no trailing space, but an empty Desc2
    // leaves two spaces before Desc3.
    return vb::Trim("Rule " + name + ": " + desc1 + " " + desc2 + " " + desc3);
}

RuleTipContent RuleTipFor(const ViewerState& viewer) {
    if (viewer.currentField == 0 || !viewer.repository) return {};
    const auto& fields = viewer.repository->Fields();
    if (fields->Count() == 0) return {};
    // Fields count from 1, so Count itself is still valid.
    if (viewer.currentField < 0 || viewer.currentField > fields->Count()) return {RuleTipAction::hide, {}};
    const jxrep::jxRulePtr& rule =
        fields->Item(viewer.currentField)->Selections()->Item(vb::Variant(kWorkingRange))->RuleViolation();
    if (!rule) return {RuleTipAction::hide, {}};
    return {RuleTipAction::show, RuleText(rule->Name(), rule->Desc1(), rule->Desc2(), rule->Desc3())};
}

}  // namespace viewer
