#pragma once
// Comparing record text in capitals without copying it: the record's side is folded as it is read,
// eight bytes at a time.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/RecordText.h"
#include "platform/vb/CaseFold.h"

namespace jxaccess {

// Eight bytes in capitals. Words of ASCII alone, the usual case, fold without a table: 'a' to 'z'
// lose the bit 0x20; a word with a byte above 127 folds byte by byte through the table.
inline uint64_t FoldWord(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
    if ((word & kHigh) != 0) {
        unsigned char bytes[8];
        std::memcpy(bytes, &word, 8);
        for (unsigned char& b : bytes) b = vb::casefold::kUpper[b];
        std::memcpy(&word, bytes, 8);
        return word;
    }
    const uint64_t aboveZ = word + kOnes * (0x7F - 'z');  // top bit set for 'z' + 1 and up
    const uint64_t fromA = word + kOnes * (0x80 - 'a');   // top bit set for 'a' and up
    const uint64_t lower = (fromA ^ aboveZ) & kHigh;
    return word ^ (lower >> 2);
}

// Copies `n` bytes without a call for the short lengths of fields: two overlapping moves.
inline void CopyShort(char* to, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else {
        std::memcpy(to, from, n);
    }
}

// Compares `text` in capitals with `upper` (in capitals) over their first `n` bytes, as unsigned
// bytes: negative, 0 or positive.
inline int CompareFolded(const char* text, const char* upper, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, text + i, 8);
        std::memcpy(&b, upper + i, 8);
        a = FoldWord(a);
        if (a == b) continue;
        if constexpr (std::endian::native == std::endian::little) {
            a = __builtin_bswap64(a);
            b = __builtin_bswap64(b);
        }
        return a < b ? -1 : 1;
    }
    for (; i < n; ++i) {
        const auto a = static_cast<unsigned char>(vb::UpperChar(text[i])),
                   b = static_cast<unsigned char>(upper[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

}  // namespace jxaccess
