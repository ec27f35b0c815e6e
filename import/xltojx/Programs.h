#pragma once
// The programs the importer hands its application to, the temporary name a preview writes under,
// and waiting for a started program while the window keeps painting.
#include <string>
#include <string_view>
#include <vector>

namespace xltojx {

inline constexpr const char* kViewerProgram = "JX";
inline constexpr const char* kEditorProgram = "jxAppl";

// The platform's temporary folder for the importer's previews: this user's own.
std::string TempFolder();
// A new path without extension in the folder that no file uses yet; raises the file layer's error
// when no name can be made.
std::string GetTempBaseName(std::string_view prefix, const std::string& folder = TempFolder());
// Deletes the files of the folder named the base's name, a "." and a last part (any case);
// nothing for an empty base or one outside that folder.
void DeleteTempBaseFiles(const std::string& base, const std::string& folder = TempFolder());

// Starts the program with its arguments (never through a shell), then lets the message loop run
// every 200 ms until it has ended. A start that fails shows the command and returns false.
bool ExecuteAndWait(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace xltojx
