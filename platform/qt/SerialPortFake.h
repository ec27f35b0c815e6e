#pragma once
// A scripted serial line for tests: bursts of characters and breaks that arrive at set times on
// the ui clock (the manual clock in tests), what was written, and whether opening fails. The line
// outlives the ports that use it, so a test still reads what a released port wrote last.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/SerialPort.h"

namespace jxqt {

struct FakeSerialLine {
    struct Burst {
        int64_t atMs = 0;  // ui::TickCount() from which it is waiting
        std::string bytes;
        bool isBreak = false;
    };
    std::vector<Burst> bursts;  // in time order
    // Characters always waiting once the line is open: an instrument that never pauses.
    std::string endless;
    bool openFails = false;
    // Every Output, in order, and the opens and closes.
    std::vector<std::string> written;
    int opened = 0;
    int closed = 0;
    std::string device;  // the device name the last open asked for
    LineSettings settings;

    void Send(int64_t atMs, std::string bytes) { bursts.push_back({atMs, std::move(bytes), false}); }
    void Break(int64_t atMs) { bursts.push_back({atMs, {}, true}); }
};

class FakeSerialPort : public SerialPort {
public:
    explicit FakeSerialPort(std::shared_ptr<FakeSerialLine> line) : line_(std::move(line)) {}

protected:
    bool OpenDevice(const std::string& device, const LineSettings& settings) override;
    void CloseDevice() override;
    void ApplySettings(const LineSettings& settings) override { line_->settings = settings; }
    void Poll(std::string& waiting, int& breaks) override;
    void Write(std::string_view bytes) override { line_->written.emplace_back(bytes); }

private:
    std::shared_ptr<FakeSerialLine> line_;
};

// Makes every new port a FakeSerialPort on `line` (SetSerialPortFactoryForTesting({}) undoes it).
void UseFakeSerialLine(std::shared_ptr<FakeSerialLine> line);

}  // namespace jxqt
