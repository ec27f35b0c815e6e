#pragma once
// The viewer's date and time masks, which every repository reads once when it is made.
#include <string>

namespace jxrep {

// The viewer's key: its options below it, and the masks the repository reads from there.
inline constexpr const char* ProductKey = "HKEY_LOCAL_MACHINE\\Software\\Tarvenic\\Products\\JX50";
inline const std::string OptionsKey = std::string(ProductKey) + "\\Options";
inline constexpr const char* DefaultDateFormat = "YYYY-MM-DD";
inline constexpr const char* DefaultTimeFormat = "HH:MM:SS";

// The "DateFormat" / "TimeFormat" value under OptionsKey; the default when the key or value is
// missing, empty, not a text, longer than 254 characters, or cannot be read. Never fails.
std::string ReadDateFormat();
std::string ReadTimeFormat();

}  // namespace jxrep
