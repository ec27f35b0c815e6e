#pragma once
// Worksheet column letters: 1 "A" .. 26 "Z", 27 "AA" .. 702 "ZZ", 703 "AAA" .. 16384 "XFD".
#include <cstdint>
#include <string>
#include <string_view>

namespace xltojx {

// Empty for a number below 1.
std::string ColumnLetters(int32_t column);
// The column of letters in any case; 0 for a text that holds anything but letters, or none.
int32_t ColumnNumber(std::string_view letters);

int32_t MaxOf(int32_t a, int32_t b);

}  // namespace xltojx
