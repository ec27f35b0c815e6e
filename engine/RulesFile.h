#pragma once
// The global rules file as the global settings editor writes it: one "[RULE]" section per rule
// with the keys CODE, MIN, MAX, COND, ZONE, DESC1, DESC2 and DESC3, every line ended by CR LF, each
// value from column 19, so that LoadRulesFile reads back the same rules.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Rule.h"

namespace jxaccess {

class JXaccess;

// Three blanks, the key, blanks up to 13 characters, "= " and the value.
std::string Format_Rule_Line(std::string_view key, std::string_view value);
// The whole file: no rules give no bytes. A line break inside a value becomes one blank, since it
// would end the key line early.
std::string RulesFileText(const std::vector<RulePtr>& rules);
// Writes the file through "Rules.tmp" in the target's folder (a leftover deleted first), renamed
// over the target in one step. Raises the failure; the old file then stays as it was.
void Write_Rules_File(std::string_view target, const std::vector<RulePtr>& rules);
// The rules of a JXaccess object for editing: each rule's Desc1 becomes the trimmed Desc1, Desc2
// and Desc3 joined by single blanks (both blanks always).
std::vector<RulePtr> Build_Rules_Array(JXaccess& access);

// Test hook: called just before the rename; a hook that raises stops the write there.
void SetRulesRenameHookForTesting(std::function<void()> hook);

}  // namespace jxaccess
