#pragma once
// Where an event task keeps the last value it acted on. Task names come from users, so only a name
// that stays inside the program folder names a file.
#include <optional>
#include <string>
#include <string_view>

namespace sched {

// ProgramDirectory() + "\" + the trimmed name + ".jxs"; none (with a trace line) for an empty
// name, "." or "..", a name with a separator or a control character.
std::optional<std::string> ValueFilePath(std::string_view TaskName);

}  // namespace sched
