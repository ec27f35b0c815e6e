#include "engine/BufferText.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace jxaccess {
namespace {

bool Inside(const std::vector<uint8_t>& buffer, int pos, int length) {
    return pos >= 1 && length >= 0 &&
           static_cast<size_t>(pos - 1) + static_cast<size_t>(length) <= buffer.size();
}

}  // namespace

std::string GetBufferText(const std::vector<uint8_t>& buffer, int pos, int length) {
    if (!Inside(buffer, pos, length)) return {};
    const auto* first = reinterpret_cast<const char*>(buffer.data()) + (pos - 1);
    return std::string(first, static_cast<size_t>(length));
}

void PutBufferText(std::vector<uint8_t>& buffer, int pos, int length, std::string_view text) {
    PutBufferTextAfterBlanks(buffer, pos, length, 0, text);
}

void PutBufferTextAfterBlanks(std::vector<uint8_t>& buffer, int pos, int length, size_t blanks,
                              std::string_view text) {
    if (!Inside(buffer, pos, length) || length == 0) return;
    uint8_t* first = buffer.data() + (pos - 1);
    const size_t width = static_cast<size_t>(length);
    const size_t lead = std::min(blanks, width);
    const size_t copied = std::min(text.size(), width - lead);
    std::memset(first, ' ', lead);
    if (copied > 0) std::memcpy(first + lead, text.data(), copied);
    std::memset(first + lead + copied, ' ', width - lead - copied);
}

static_assert(std::endian::native == std::endian::little, "records hold little-endian doubles");
void PutBufferDouble(std::vector<uint8_t>& buffer, int pos, double value) {
    if (Inside(buffer, pos, 8)) std::memcpy(buffer.data() + (pos - 1), &value, 8);
}

double GetBufferDouble(const std::vector<uint8_t>& buffer, int pos) {
    double value = 0;
    if (Inside(buffer, pos, 8)) std::memcpy(&value, buffer.data() + (pos - 1), 8);
    return value;
}

}  // namespace jxaccess
