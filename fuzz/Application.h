#pragma once
// A small application made by the engine's writer, for targets that feed one of its files.
#include <string>
#include <string_view>

namespace jxfuzz {

// Makes the application `name` (a path in the fuzz folder, its folder made when missing): an
// automatic serial number, attribute units, a calculated field (`calculation`, none when empty) and
// three records. Returns its path without extension.
std::string MakeApplication(std::string_view calculation = {}, std::string_view name = "app");

// Opens the application for update, reads every record (at most `readLimit`), appends one and
// closes: the path JXAdd and the entry screen take. With `noted`, the append is the noted add JXAdd
// makes: begun with the template's transaction file, ended with one line or taken back out.
void ReadAndAppend(const std::string& base, int readLimit, bool noted = false);

}  // namespace jxfuzz
