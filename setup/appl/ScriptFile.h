#pragma once
// The application script: the Script box written to the temporary script file of a save, loaded
// from the application's script file, and the default script appended on request.
#include <string>

#include "setup/appl/EditorState.h"
#include "setup/appl/EditorWindow.h"

namespace jxappl {

// The temporary script of `templatePath` in the application's folder; a blank box writes none.
// A script that cannot be written raises, so the commit never drops the application's script.
void WriteScript(const EditorState& state, const EditorWindow& window, const std::string& templatePath);
void LoadScript(EditorState& state, EditorWindow& window);
void AppendDefaultScript(EditorState& state, EditorWindow& window);
// The folder of the system's global files, ending in its separator.
std::string GetSystemDirPath();
std::string TrimAtNull(const std::string& text);

}  // namespace jxappl
