#include "scheduler/ValueFile.h"

#include <algorithm>

#include "platform/fs/Folders.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Strings.h"

namespace sched {

std::optional<std::string> ValueFilePath(std::string_view TaskName) {
    const std::string name = vb::Trim(TaskName);
    const bool unsafe =
        name.empty() || name == "." || name == ".." || std::any_of(name.begin(), name.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return c == '\\' || c == '/' || u < 32 || u == 127;
        });
    if (unsafe) {
        trace::DebugPrint("JXTask Class", "ValueFile",
                          "No value file for the task name '" + std::string(TaskName) + "'");
        return std::nullopt;
    }
    return files::ProgramDirectory() + "\\" + name + ".jxs";
}

}  // namespace sched
