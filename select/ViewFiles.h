#pragma once
// View files: one per saved view, "<application path>.V<number>", the number taken from the
// application's views directory.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/JXaccess.h"
#include "platform/vb/Error.h"
#include "select/ViewState.h"

namespace jxselect {

// The number of the first directory entry named so (letter case ignored); 0 when none is.
int16_t ViewNumber(jxaccess::JXaccess& access, std::string_view viewName);
// "<base>.V<number>".
std::string ViewFilePath(std::string_view base, int16_t number);

// The whole text of the current view's file.
std::string ComposeViewFile(const ViewState& state, std::string_view viewName);
// Writes the current view as view `ViewName` beside `Filename` (a path without extension). A file
// that cannot be written shows "Error - Problem Saving View!", leaves the old file as it was and
// answers false.
bool SaveFromView(const std::string& ViewName, const std::string& Filename);
// The same, numbered by the directory `access` holds now, without reading it again (for a save
// under the application's lock that has just read it and added the view); a file that cannot be
// written raises with that text and shows nothing.
void WriteViewFile(jxaccess::JXaccess& access, const std::string& ViewName, const std::string& Filename);
// Removes a view file; a missing one is no error.
void DeleteView(const std::string& ViewFile);

// Reads view `ViewName` of the open application into the current view, starting from the default
// view, and passes it through the wizard's check. A missing file raises the not-found error; a view
// that fails the check raises kViewRefused after the wizard has shown its warning.
inline constexpr int32_t kViewRefused = vb::vbObjectError + 2;
void LoadFromView(const std::string& ViewName);
// The view file's text applied to the current view (after the defaults).
void ApplyViewText(std::string_view text);

}  // namespace jxselect
