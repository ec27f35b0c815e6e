#include "platform/qt/QuietReception.h"

#include <QCoreApplication>

#include "platform/qt/SerialPort.h"
#include "platform/ui/EventLoop.h"

namespace jxqt {
namespace {
// Between two looks at a line that is not yet quiet: short against any time-out, long enough not
// to keep the processor busy.
constexpr int kQuietPollMs = 10;
}  // namespace

std::string ReceiveUntilQuiet(SerialPort& port, int64_t quietMs, size_t limit) {
    std::string received;
    auto readWaiting = [&] {
        port.setInputLen(static_cast<int32_t>(limit - received.size()));
        received += port.Input();
        port.setInputLen(0);
    };
    readWaiting();
    // A steady clock: the wait is the same across midnight.
    int64_t noted = ui::TickCount();
    while (received.size() < limit && ui::TickCount() - noted < quietMs) {
        if (port.InBufferCount() > 0) {
            readWaiting();
            noted = ui::TickCount();
        } else {
            ui::Sleep(kQuietPollMs);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return received;
}

}  // namespace jxqt
