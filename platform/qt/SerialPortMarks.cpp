#include "platform/qt/SerialPortMarks.h"

namespace jxqt {
namespace {

constexpr char kMark = '\xFF';

}  // namespace

void ParityMarkDecoder::Decode(std::string_view bytes, std::string& out, int& breaks) {
    for (char c : bytes) {
        if (pending_.empty()) {
            if (c == kMark)
                pending_ += c;
            else
                out += c;
            continue;
        }
        pending_ += c;
        if (pending_.size() == 2) {
            if (c == kMark) {  // a doubled mark is the character itself
                out += kMark;
                pending_.clear();
            } else if (c != '\0') {  // not a mark the driver writes: keep what came
                out += pending_;
                pending_.clear();
            }
            continue;
        }
        if (c == '\0')
            ++breaks;
        else
            out += c;  // a character received with a parity error
        pending_.clear();
    }
}

}  // namespace jxqt
