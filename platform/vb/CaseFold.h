#pragma once
// Upper and lower case of the single-byte text (Windows-1252): the ASCII letters and the accented
// letters of the code page, one table each way, so that every case-blind comparison folds alike.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace vb {

namespace casefold {

// The lower-case letters above 127 and their capitals: ß and ÿ's capital aside, the 1252 page puts
// them 32 apart like ASCII, except ÷/× which are not letters.
constexpr std::array<std::pair<uint8_t, uint8_t>, 3> kLowerUpperPairs = {{
    {0x9A, 0x8A},  // š Š
    {0x9C, 0x8C},  // œ Œ
    {0x9E, 0x8E},  // ž Ž
}};
constexpr uint8_t kLowerYDiaeresis = 0xFF, kUpperYDiaeresis = 0x9F;  // ÿ Ÿ
constexpr uint8_t kDivision = 0xF7;                                  // ÷ (its partner × is no letter)

constexpr std::array<uint8_t, 256> MakeUpper() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c);
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != kDivision) t[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c - 32);
    for (const auto& [lower, upper] : kLowerUpperPairs) t[lower] = upper;
    t[kLowerYDiaeresis] = kUpperYDiaeresis;
    return t;
}

constexpr std::array<uint8_t, 256> MakeLower() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c);
    const std::array<uint8_t, 256> upper = MakeUpper();
    for (int c = 0; c < 256; ++c)
        if (upper[static_cast<std::size_t>(c)] != c)
            t[upper[static_cast<std::size_t>(c)]] = static_cast<uint8_t>(c);
    return t;
}

inline constexpr std::array<uint8_t, 256> kUpper = MakeUpper();
inline constexpr std::array<uint8_t, 256> kLower = MakeLower();

}  // namespace casefold

inline char UpperChar(char c) {
    return static_cast<char>(casefold::kUpper[static_cast<unsigned char>(c)]);
}
inline char LowerChar(char c) {
    return static_cast<char>(casefold::kLower[static_cast<unsigned char>(c)]);
}

}  // namespace vb
