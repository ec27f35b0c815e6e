#pragma once
// The merge's open and save dialogs: the folder and the names chosen, or a cancel.
// One name: the folder ends with its separator; several: without it.
#include <cstdint>
#include <string>

#include "platform/ui/FileDialogResult.h"

namespace jxmerge::qt {

using ui::FileDialogResult;

// Several names of one folder may be chosen; more than 200 raise error 9. The dialog asks before
// it opens a name that does not exist.
FileDialogResult ShowOpen(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner);
// One name; the dialog asks before an existing file is replaced.
FileDialogResult ShowSave(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner);
using ui::FirstChosenPath;

}  // namespace jxmerge::qt
