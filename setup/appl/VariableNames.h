#pragma once
// Names for new and copied variables, unique in the working list (compared exactly).
#include <string>

#include "setup/appl/EditorState.h"

namespace jxappl {

std::string GetNewVariableName(const EditorState& state);
std::string GetUniqueVariableName(const EditorState& state, const std::string& base);

}  // namespace jxappl
