#pragma once
// Reading a line whose driver marks what it could not receive cleanly: a break arrives as the
// bytes 0xFF 0x00 0x00, a character with a parity error as 0xFF 0x00 and the character, and a
// received 0xFF doubled. A mark split across two reads is completed by the next one.
#include <string>
#include <string_view>

namespace jxqt {

class ParityMarkDecoder {
public:
    // Appends the characters in `bytes` to `out` and counts the breaks among them.
    void Decode(std::string_view bytes, std::string& out, int& breaks);

private:
    std::string pending_;  // the start of a mark not yet complete
};

}  // namespace jxqt
