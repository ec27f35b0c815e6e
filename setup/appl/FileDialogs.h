#pragma once
// The open and save dialogs as the editor asks for them: one folder and its chosen names.
// The folder ends with the path's separator, for several names too; "" when cancelled.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/FileDialogResult.h"

namespace jxappl {

using ui::FileDialogResult;

// Several names of one folder may be chosen; it starts with the name chosen in the previous dialog.
FileDialogResult ShowOpen(uint64_t owner, const std::string& title, const std::string& initialFolder,
                          const std::string& filter, const std::string& defaultExt, bool centerOnOwner);
inline constexpr std::string_view kSaveAsTitle = "Save Jexline File As...";
inline constexpr std::string_view kTemplateFilter = "Jexline 5.0 Template File (*.JXT) |*.JXT";
inline constexpr std::string_view kOverwriteTitle = "Save As";

// The name with ".JXT" appended unless it ends in it (any case).
std::string WithTemplateExtension(std::string path);

// False, with the reason shown, when the template chosen in a Save As names no application of its
// own: a name of another application's temporary set is one its saves and rewrites remove.
bool TakesApplicationName(const std::string& templatePath);

FileDialogResult ShowSave(uint64_t owner, const std::string& offeredName, const std::string& title,
                          const std::string& initialFolder, const std::string& filter,
                          const std::string& defaultExt, bool centerOnOwner);

}  // namespace jxappl
