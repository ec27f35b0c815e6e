/*
 * Plays a scripted line to the port: opens and closes are recorded on the shared line, and Poll
 * delivers the bursts whose time has come.
 */
#include "platform/qt/SerialPortFake.h"

#include "platform/ui/EventLoop.h"

namespace jxqt {

bool FakeSerialPort::OpenDevice(const std::string& device, const LineSettings& settings) {
    // Recorded even when the open then fails, while `opened` counts successes only.
    line_->device = device;
    line_->settings = settings;
    if (line_->openFails) return false;
    ++line_->opened;
    return true;
}

void FakeSerialPort::CloseDevice() {
    ++line_->closed;
}

void FakeSerialPort::Poll(std::string& waiting, int& breaks) {
    const int64_t now = ui::TickCount();
    auto& bursts = line_->bursts;
    size_t arrived = 0;
    // Stops at the first burst still to come, hence the need for time order: with bursts at 0, 50
    // and 100 and the clock at 50, two arrive.
    for (; arrived < bursts.size() && bursts[arrived].atMs <= now; ++arrived) {
        if (bursts[arrived].isBreak)
            ++breaks;
        else
            waiting += bursts[arrived].bytes;
    }
    bursts.erase(bursts.begin(), bursts.begin() + static_cast<std::ptrdiff_t>(arrived));
    waiting += line_->endless;
}

void UseFakeSerialLine(std::shared_ptr<FakeSerialLine> line) {
    SetSerialPortFactoryForTesting([line] { return std::make_unique<FakeSerialPort>(line); });
}

}  // namespace jxqt
