#pragma once
// How every reader of the engine takes a text file: read whole, decoded (Windows-1252, or UTF-16LE
// after an FF FE mark), split at CR LF only, each line parsed as a section or a key line
// (ini::ParseIniLine).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/IniLine.h"

namespace jxaccess {

// The lines of a text file; text after the last CR LF is no line. Raises the file layer's errors.
std::vector<std::string> ReadTextLines(std::string_view path);

// The fields of a delimited line: TAB separates when the line holds one, else the comma, and every
// separator splits (quotes protect nothing); each field goes through UnquoteField. At least one field.
std::vector<std::string> SplitDelimitedLine(std::string_view line);
// The text between one pair of enclosing double quotes when it has them, then trimmed of spaces.
// A lone quote raises 5.
std::string UnquoteField(std::string_view field);

// The engine's one rule for reading a number from text: the leading number, 0 when there is none.
double TextToNumber(std::string_view text);

// True when the path names an existing file or folder; false on any error.
bool PathExists(std::string_view path);

// The path cut before the first of `extensions` (upper case, tried in order) that occurs in the
// upper-cased last name of the path; the whole path when none does. A folder's name is never cut:
// "/apps/OLD.JXT.SAVE/line1.jxd" is the application "/apps/OLD.JXT.SAVE/line1", not "/apps/OLD".
std::string CutExtension(std::string_view name, std::initializer_list<std::string_view> extensions);

}  // namespace jxaccess
