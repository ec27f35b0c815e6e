#pragma once
// The records of the previous application carried into the temporary data file of a save: in
// the new record layout (dropping records with malformed stamps, recomputing derived variables,
// sorting on request), or copied whole when the layout stayed.
#include <string>

#include "platform/ui/Progress.h"
#include "setup/appl/EditorState.h"

namespace jxappl {

// Where a save's records are sorted before they take the temporary set's place: beside it, under a
// name of the application's own, so that saves of two applications of one folder never share it.
std::string SortBaseOf(const std::string& tempBase);

// True when the stamp reads as "yyyy-mm-dd hh:mm:ss" at its separators.
bool CheckStamp(const std::string& stamp);

// False when the user chose not to go on after records with invalid dates were dropped. Engine and
// file errors raise.
bool ModifyJXD(const EditorState& state, ui::Progress& progress, const std::string& sourceTemplate,
               const std::string& tempBase);

// The previous data file with its index and attribute file over the temporary ones; a source
// without data file leaves the empty temporary one. A failed copy raises.
void Write_JXD(const std::string& sourceTemplate, const std::string& tempBase);

}  // namespace jxappl
