#pragma once
// The last check of the variables before a save, and the copy of a whole variable definition.
#include "setup/appl/EditorState.h"

namespace jxappl {

// True when the variables may be saved. Otherwise the user has been told why and InvalidVar names
// the variable. Popup references are stored bare when they lie in the application's folder.
bool PostValidate(EditorState& state);
// Every property of the definition, VariableNo and Pos included; target keeps its identity.
void Copy_JX_Field(jxaccess::JXaccess& access, const jxaccess::Field& source, jxaccess::Field& target);

}  // namespace jxappl
