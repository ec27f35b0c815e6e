#pragma once
// The language's string functions on single-byte text. Positions are 1-based; a start below 1 or a
// negative length raises 5 (invalid procedure call). Text comparison folds ASCII letters only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

inline constexpr int vbBinaryCompare = 0;
inline constexpr int vbTextCompare = 1;

std::string Left(std::string_view s, int64_t length);
std::string Right(std::string_view s, int64_t length);
// Without a length: to the end.
std::string Mid(std::string_view s, int64_t start, std::optional<int64_t> length = std::nullopt);
int64_t Len(std::string_view s);

// 0 when not found.
int64_t InStr(std::string_view s, std::string_view find);
int64_t InStr(int64_t start, std::string_view s, std::string_view find, int compare = vbBinaryCompare);
// start -1: from the end.
int64_t InStrRev(std::string_view s, std::string_view find, int64_t start = -1,
                 int compare = vbBinaryCompare);
// The result begins at start, as the language has it; count -1 replaces all.
std::string Replace(std::string_view s, std::string_view find, std::string_view with, int64_t start = 1,
                    int64_t count = -1, int compare = vbBinaryCompare);
// An empty text gives no parts; limit -1 splits at every delimiter.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ", int64_t limit = -1,
                               int compare = vbBinaryCompare);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter = " ");

// Blanks only (not tabs).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
std::string Space(int64_t count);
// String(count, character): the first character of the text, or a character code (taken modulo 256).
std::string StringOf(int64_t count, std::string_view character);
std::string StringOf(int64_t count, int characterCode);
std::string StrReverse(std::string_view s);

// -1, 0 or 1.
int StrComp(std::string_view a, std::string_view b, int compare = vbBinaryCompare);
// Patterns: ? one character, * any run, # one digit, [list] / [!list] with ranges a-z; 93 for a
// malformed pattern.
bool Like(std::string_view s, std::string_view pattern, int compare = vbBinaryCompare);

// The code (0..255) of the first character; 5 for an empty text.
int Asc(std::string_view s);
// 5 outside 0..255.
std::string Chr(int64_t code);

}  // namespace vb
