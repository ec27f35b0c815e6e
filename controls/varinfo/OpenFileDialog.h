#pragma once
// The variable editor's open-file dialog: several files of one folder may be chosen, and the
// preset file name carries over from call to call within the process, whoever made the call.
#include <cstdint>
#include <string>
#include <vector>

namespace jxvarinfo {

inline constexpr size_t kMaxChosenFiles = 200;

struct OpenFileResult {
    int16_t Count = 0;
    std::vector<std::string> Files;  // names without folder; Files[0] is item 1
    std::string Folder;              // ends with a separator; "" when cancelled
    bool Cancelled = true;
};

OpenFileResult ShowOpenFile(uint64_t owner, const std::string& title, const std::string& folder,
                            const std::string& filter, const std::string& defaultExtension,
                            bool centreOverOwner);

// For tests: the next dialog starts without a preset, as in a new process.
void ResetOpenFilePresetForTesting();

}  // namespace jxvarinfo
