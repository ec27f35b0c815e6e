#pragma once
// Text encodings. Stored text is Windows-1252 bytes; the window layer converts to and from UTF-8.
#include <string>
#include <string_view>

namespace files {

// Every byte has a character: the five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D)
// become the control characters of the same number, so the round trip through UTF-8 is lossless.
std::string Windows1252ToUtf8(std::string_view text);
// Characters Windows-1252 lacks, and invalid UTF-8 bytes, become `replacement`.
std::string Utf8ToWindows1252(std::string_view text, char replacement = '?');

// True when the bytes read as UTF-8: each lead byte followed by as many continuation bytes as it
// announces. Plain ASCII is both.
bool IsUtf8(std::string_view text);

// UTF-16 little-endian bytes (without a mark) to Windows-1252; characters it lacks become '?'.
// An odd last byte is dropped.
std::string Utf16LeToWindows1252(std::string_view bytes);
// Windows-1252 text as UTF-16 little-endian bytes, with the FF FE mark in front when `withMark`.
std::string Windows1252ToUtf16Le(std::string_view text, bool withMark = true);

// The bytes of a text file as the system's readers take them: bytes beginning FF FE are UTF-16LE
// from the third byte on; anything else is Windows-1252 already and is returned unchanged.
std::string DecodeFileText(std::string_view bytes);

}  // namespace files
