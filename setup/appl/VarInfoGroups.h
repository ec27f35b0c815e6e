#pragma once
// What the Variable Information dialogs carry from one edited variable to others: the candidate
// list with its filter, the name check, the truncation question and the groups of settings.
#include <string>
#include <vector>

#include "setup/appl/EditorState.h"

namespace jxappl {

enum class LookIn { Name = 0, Category = 1, Units = 2 };

struct ChangeGroups {
    bool method = false;     // "Limits Based On/Centered On"
    bool limits = false;     // "Limits/Length/Decimals"
    bool calcBlank = false;  // "Calc/Blank Limits Only"
    bool rules = false;
    bool reportType = false;
    bool category = false;
    bool units = false;
    bool Any() const { return method || limits || calcBlank || rules || reportType || category || units; }
};

// The variables of the working copy's type group (by letter in "NARC" or "TPL") that pass the
// filter, in order; an empty type letter belongs to either group.
std::vector<int> Fill_List(const VariableArray& variables, const std::string& workingType, LookIn lookIn,
                           const std::string& filter);
// True when no variable but `current` bears the name, blanks and case aside.
bool NameIsUnique(const VariableArray& variables, int current, const std::string& name);
// The targets that a copy of the working length and decimals would shorten, in list order.
std::vector<std::string> TruncatedNames(const VariableArray& variables, const std::vector<int>& targets,
                                        const jxaccess::Field& working);
// The question for those names; Yes to go on.
std::string TruncationPrompt(const std::vector<std::string>& names);
// The checked groups from the working copy into the target, in the dialogs' order.
void ApplyGroups(const jxaccess::Field& working, jxaccess::Field& target, const ChangeGroups& groups);

}  // namespace jxappl
