#pragma once
// What the rule tip shows for the current variable, without the window.
#include <string>

namespace viewer {

struct ViewerState;

enum class RuleTipAction { keep, hide, show };
struct RuleTipContent {
    RuleTipAction action = RuleTipAction::keep;
    std::string text;
};

// From currentField's record range 2: kept without a field or repository, hidden without a
// violated rule (and for a field beyond the repository's), else the rule's text.
RuleTipContent RuleTipFor(const ViewerState& viewer);

// "Rule " & Name & ": " & Desc1 & " " & Desc2 & " " & Desc3, trimmed.
std::string RuleText(const std::string& name, const std::string& desc1, const std::string& desc2,
                     const std::string& desc3);

}  // namespace viewer
