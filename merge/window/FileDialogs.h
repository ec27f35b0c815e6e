#pragma once
// The merge's open and save dialogs: the folder and the names chosen, or a cancel.
#include <cstdint>
#include <string>
#include <vector>

namespace jxmerge {

struct FileDialogResult {
    int16_t Count = 0;
    std::vector<std::string> FileNames;  // 1-based: entry 0 stays empty
    std::string Path;                    // one name: ends with its separator; several: without it
    bool Cancelled = true;
};

// Several names of one folder may be chosen; more than 200 raise error 9. The dialog asks before
// it opens a name that does not exist.
FileDialogResult ShowOpen(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner);
// One name; the dialog asks before an existing file is replaced.
FileDialogResult ShowSave(uint64_t Owner, const std::string& FileName, const std::string& Title,
                          const std::string& InitialFolder, const std::string& Filter,
                          const std::string& DefaultExtension, bool CenterOnOwner);
// The path of the first chosen name.
std::string FirstChosen(const FileDialogResult& result);

}  // namespace jxmerge
