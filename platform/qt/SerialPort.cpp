/*
 * Keeps and checks the state of a serial port, while a derived class does the device work behind
 * OpenDevice, Poll, Write and the other hooks. Received characters move in two steps:
 * InBufferCount polls the device into waiting_, and Input takes only from waiting_, so a caller
 * has to ask for the count before new characters can be read. Refused values, and reading or
 * writing on a closed port, throw vb::Error before any state changes.
 */
#include "platform/qt/SerialPort.h"

#include <algorithm>
#include <cstdlib>

#include "platform/qt/SerialPortDevice.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"

namespace jxqt {
namespace {

constexpr const char* kSource = "SerialPort";
constexpr const char* kPortInvalid = "Invalid Port Number";
constexpr const char* kPortNotOpen = "Operation valid only when the port is open";

SerialPortFactory& Factory() {
    static SerialPortFactory factory;
    return factory;
}

void RaiseInvalidValue() {
    throw vb::Error(vb::err::InvalidPropertyValue, kSource);
}

}  // namespace

// Port 3 tries JX_COM3, then the value COM3, then gives /dev/ttyS2; an empty string in either
// place counts as not set.
std::string SerialDeviceName(int16_t port) {
    const std::string name = "COM" + std::to_string(port);
    if (const char* device = std::getenv(("JX_" + name).c_str()); device && *device) return device;
    if (const std::optional<registry::Key> key = registry::OpenKey(SerialPortsKey))
        if (const std::optional<std::string> device = key->QueryString(name); device && !device->empty())
            return *device;
    return "/dev/ttyS" + std::to_string(port - 1);
}

SerialPort::~SerialPort() = default;

void SerialPort::setCommPort(int16_t port) {
    if (port < 1) RaiseInvalidValue();
    commPort_ = port;
}

void SerialPort::setSettings(const std::string& text) {
    const std::optional<LineSettings> settings = ParseLineSettings(text);
    if (!settings) RaiseInvalidValue();
    // Stored only once the text has parsed, so a refused text leaves the earlier settings in
    // force.
    settingsText_ = text;
    settings_ = *settings;
    if (open_) ApplySettings(settings_);
}

void SerialPort::setInputLen(int32_t length) {
    if (length < 0) RaiseInvalidValue();
    inputLen_ = length;
}

void SerialPort::setPortOpen(bool open) {
    if (open == open_) return;
    if (!open) {
        CloseDevice();
        open_ = false;
        // Characters left unread are dropped, so the next open starts with none waiting.
        waiting_.clear();
        return;
    }
    if (!OpenDevice(SerialDeviceName(commPort_), settings_))
        throw vb::Error(kSerialPortInvalid, kSource, kPortInvalid);
    open_ = true;
}

int32_t SerialPort::InBufferCount() {
    if (!open_) throw vb::Error(kSerialPortNotOpen, kSource, kPortNotOpen);
    int breaks = 0;
    Poll(waiting_, breaks);
    // Handlers run after Poll has returned, one call per break, and the size is taken last, so a
    // handler that calls Input is reflected in the count.
    for (; breaks > 0; --breaks) ReportBreak();
    return static_cast<int32_t>(waiting_.size());
}

std::string SerialPort::Input() {
    if (!open_) throw vb::Error(kSerialPortNotOpen, kSource, kPortNotOpen);
    // With inputLen_ 4 and 10 characters waiting, 4 are returned and 6 stay; with 3 waiting, those
    // 3 come back.
    const size_t length = inputLen_ == 0 ? waiting_.size() : std::min<size_t>(inputLen_, waiting_.size());
    std::string read = waiting_.substr(0, length);
    waiting_.erase(0, length);
    return read;
}

void SerialPort::Output(std::string_view text) {
    if (!open_) throw vb::Error(kSerialPortNotOpen, kSource, kPortNotOpen);
    Write(text);
}

void SerialPort::ReportBreak() {
    if (breakHandler_) breakHandler_();
}

std::unique_ptr<SerialPort> NewSerialPort() {
    if (Factory()) return Factory()();
    return std::make_unique<SerialPortDevice>();
}

void SetSerialPortFactoryForTesting(SerialPortFactory factory) {
    Factory() = std::move(factory);
}

}  // namespace jxqt
