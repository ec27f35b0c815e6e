#pragma once
// One message from a serial instrument: what is waiting now and whatever follows, until the line
// has been quiet for `quietMs` or `limit` characters have come. The window repaints meanwhile but
// takes no input.
#include <cstddef>
#include <cstdint>
#include <string>

namespace jxqt {

class SerialPort;

std::string ReceiveUntilQuiet(SerialPort& port, int64_t quietMs, size_t limit);

}  // namespace jxqt
