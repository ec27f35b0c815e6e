/*
 * Turns a line settings text into a LineSettings, or into nothing if a part is wrong. The text is
 * cut at its commas and trimmed, each part goes to its own small parser, and only
 * ParseLineSettings checks ranges and the number of parts.
 */
#include "platform/qt/SerialPortSettings.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace jxqt {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Gives one part more than there are commas, empty ones included, so a missing field keeps its
// place and is refused by its parser. The parts are views into `text` and last only as long as it
// does.
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(Trimmed(text.substr(0, comma)));
    parts.push_back(Trimmed(text));
    return parts;
}

std::optional<int32_t> Whole(std::string_view text) {
    int32_t value = 0;
    // from_chars stops at the first character it cannot use, so "96x" is caught by `end` falling
    // short; a number too large for int32_t sets `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<Parity> ParityOf(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    switch (text.front()) {
        case 'N':
        case 'n': return Parity::None;
        case 'E':
        case 'e': return Parity::Even;
        case 'O':
        case 'o': return Parity::Odd;
        case 'M':
        case 'm': return Parity::Mark;
        case 'S':
        case 's': return Parity::Space;
        default: return std::nullopt;
    }
}

std::optional<StopBits> StopBitsOf(std::string_view text) {
    // Compared as text, so "1.0" or "2.0" is refused.
    if (text == "1") return StopBits::One;
    if (text == "1.5") return StopBits::OneAndHalf;
    if (text == "2") return StopBits::Two;
    return std::nullopt;
}

}  // namespace

std::optional<LineSettings> ParseLineSettings(const std::string& text) {
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() != 4) return std::nullopt;
    const std::optional<int32_t> speed = Whole(parts[0]);
    const std::optional<Parity> parity = ParityOf(parts[1]);
    const std::optional<int32_t> dataBits = Whole(parts[2]);
    const std::optional<StopBits> stopBits = StopBitsOf(parts[3]);
    // The null checks come before each dereference. " 9600 , e,7,2" passes as 9600, Even, 7 and
    // Two; "9600,N,9,1" fails on its data bits.
    if (!speed || *speed <= 0 || !parity || !dataBits || *dataBits < 5 || *dataBits > 8 || !stopBits)
        return std::nullopt;
    return LineSettings{*speed, *parity, *dataBits, *stopBits};
}

}  // namespace jxqt
