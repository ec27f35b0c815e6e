#pragma once
// Text in a record buffer: `length` bytes from byte `pos` (counting from 1). Bytes outside the buffer
// are neither read nor written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

std::string GetBufferText(const std::vector<uint8_t>& buffer, int pos, int length);
// Exactly `length` bytes: the text cut, or padded with blanks.
void PutBufferText(std::vector<uint8_t>& buffer, int pos, int length, std::string_view text);
// As PutBufferText with the text after `blanks` blanks, without making that text.
void PutBufferTextAfterBlanks(std::vector<uint8_t>& buffer, int pos, int length, size_t blanks,
                              std::string_view text);
// The 8 bytes from `pos` as a little-endian IEEE double, and back.
void PutBufferDouble(std::vector<uint8_t>& buffer, int pos, double value);
double GetBufferDouble(const std::vector<uint8_t>& buffer, int pos);

}  // namespace jxaccess
