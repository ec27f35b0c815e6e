#pragma once
// The line settings text of a serial port: speed, parity, data bits, stop bits ("9600,N,8,1").
#include <cstdint>
#include <optional>
#include <string>

namespace jxqt {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

struct LineSettings {
    int32_t speed = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    bool operator==(const LineSettings&) const = default;
};

// Parity N, E, O, M or S in either case, 5 to 8 data bits, stop bits 1, 1.5 or 2; blanks around
// the parts do not count. Nothing for a text that says anything else.
std::optional<LineSettings> ParseLineSettings(const std::string& text);

}  // namespace jxqt
