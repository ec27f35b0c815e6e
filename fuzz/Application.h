#pragma once
// A small application made by the engine's writer, for targets that feed one of its files.
#include <string>
#include <string_view>

namespace jxfuzz {

// Makes "app" in the fuzz folder: an automatic serial number, attribute units, a calculated field
// (`calculation`, none when empty) and three records. Returns its path without extension.
std::string MakeApplication(std::string_view calculation = {});

// Opens the application for update, reads every record (at most `readLimit`), appends one and
// closes: the path JXAdd and the entry screen take.
void ReadAndAppend(const std::string& base, int readLimit);

}  // namespace jxfuzz
