#pragma once
// The popup editor's checks of the file it saves to.
#include <string>
#include <string_view>

namespace popup {

// Upper-cases `name`; false (after its message) for more than 8 characters or a character that is
// not allowed in a base name. An empty name passes.
bool DosFileNameCheck(std::string& name);
// True when a file matches `path` and it cannot be opened for reading.
bool isFileReadOnly(std::string_view path);
// The text up to and including the last separator ("" when there is none).
std::string GetFolderPart(std::string_view path);
// The text after the last separator, without the part from its last full stop on.
std::string GetBaseName(std::string_view path);

}  // namespace popup
