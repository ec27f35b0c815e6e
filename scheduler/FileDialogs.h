#pragma once
// The scheduler's open and save dialogs: the chosen folder and names, or a cancel.
#include <cstdint>
#include <string>

#include "platform/ui/FileDialogResult.h"

namespace sched {

using ui::FileDialogResult;

// `OwnerWindow` is the owner's native window id (0: none). Several names may be chosen; the file
// box starts with the full name chosen in the previous dialog. One name: Path ends with the
// separator; several: Path is the folder without it.
FileDialogResult ShowOpen(uint64_t OwnerWindow, const std::string& Title, const std::string& InitialDir,
                          const std::string& Filter, const std::string& DefaultExt, bool CenterOnOwner);
// One name; the dialog asks before an existing file is replaced.
FileDialogResult ShowSave(uint64_t OwnerWindow, const std::string& FileName, const std::string& Title,
                          const std::string& InitialDir, const std::string& Filter,
                          const std::string& DefaultExt, bool CenterOnOwner);
using ui::FirstChosenPath;

}  // namespace sched
