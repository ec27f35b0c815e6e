/*
 * Converts text between Windows-1252 bytes and UTF-8. Both directions share one table for bytes
 * 0x80 to 0x9F; outside that range a byte equals its code point. The five bytes without a
 * character, such as 0x81, become the control code of the same number and so survive a round trip.
 */
#include "platform/script/Cp1252.h"

#include <array>
#include <cstdint>

namespace script {

namespace {

// 0x80..0x9F; 0 where the code page defines no character (those bytes map to U+0080..U+009F).
constexpr std::array<uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough, because the callers pass a byte or a table entry and the largest entry
// is 0x2122. For example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToCp1252(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The table index is the byte minus 0x80. A zero entry matches its own control code, so U+0081
    // gives 0x81, while U+0080 matches nothing and gives '?'.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp || (kHighControls[i] == 0 && cp == 0x80 + i))
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) {
            AppendUtf8(out, kHighControls[byte - 0x80]);
        } else {
            AppendUtf8(out, byte);
        }
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the sequence length: 110 is two, 1110 three, 11110
        // four. A stray continuation byte counts as length 1.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 1;
        // A sequence cut off by the end of the text is not read past it: its bytes are taken
        // singly, and each becomes '?'.
        if (length == 1 || i + length > text.size()) {
            out += lead < 0x80 ? static_cast<char>(lead) : '?';
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead byte: mask 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        uint32_t cp = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += ToCp1252(cp);
        i += length;
    }
    return out;
}

}  // namespace script
