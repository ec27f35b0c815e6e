#pragma once
// The one reading and writing of a line of an INI-style text file: a section line in square
// brackets or a key line "key = value". Every settings, template, view and procedure file goes
// through these two rules.
#include <string>
#include <string_view>

namespace ini {

struct IniLine {
    std::string key;    // upper-cased; a section line's whole text, brackets included
    std::string value;  // trimmed, case kept
};
// Every file of the system reads keys upper-cased; the simulated live server's file, which its
// tests write and read back by hand, keeps the spelling it was given.
enum class KeyCase { Upper, AsWritten };
// CR, LF and TAB count as blanks and the line is trimmed. A line that begins with "[" gives its
// whole text upper-cased as key. Otherwise the key is the text before the first "=" (trailing
// blanks removed, upper-cased) and the value the text after it, trimmed; later "=" stay in the
// value. A blank line, or one without "=", gives an empty key: readers drop it.
IniLine ParseIniLine(std::string_view line, KeyCase keyCase = KeyCase::Upper);

// Where a key line puts its key and its "=".
struct KeyLayout {
    int leadingSpaces = 3;      // blanks before the key
    int equalColumn = 17;       // 1-based column of the "=" when the key leaves room for it
    bool upperCaseKeys = true;  // false: the key as the caller gives it
    bool cutLongKeys = true;    // a longer key is cut to keep the "=" in its column; else "=" follows it
};
// Procedure files keep the key's case.
inline constexpr KeyLayout kKeysAsWritten{3, 17, false, true};

// The blanks, the key padded (or cut) to the "=" column, and the "=".
std::string FormatKeyField(std::string_view key, const KeyLayout& layout = {});
// The key field, then a blank and the trimmed value when that is not empty, then CR LF.
std::string FormatIniLine(std::string_view key, std::string_view value, const KeyLayout& layout = {});

}  // namespace ini
