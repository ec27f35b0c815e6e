#pragma once
// A serial port with the members the capture windows use: the port number and the line settings
// are taken before opening, reception is polled (InBufferCount, Input) without the event loop, and
// a break received on the line is reported to a handler. Texts are bytes as the line carries them.
//
// Port n is the device named by env JX_COM<n>, else by the value COM<n> under SerialPortsKey, else
// /dev/ttyS<n-1>.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/qt/SerialPortSettings.h"

namespace jxqt {

inline constexpr std::string_view SerialPortsKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Platform\\SerialPorts";
// Raised when the port cannot be opened, and by Input and Output on a closed port.
inline constexpr int32_t kSerialPortInvalid = 8002;
inline constexpr int32_t kSerialPortNotOpen = 8018;

// The device file of port `port` (1 is the first).
std::string SerialDeviceName(int16_t port);

class SerialPort {
public:
    virtual ~SerialPort();

    int16_t CommPort() const { return commPort_; }
    // 380 for a number below 1.
    void setCommPort(int16_t port);
    const std::string& Settings() const { return settingsText_; }
    // "9600,N,8,1"; 380 for a text the port cannot take. An open port takes it at once.
    void setSettings(const std::string& text);
    // Characters one Input returns at most; 0 for all that are waiting.
    int32_t InputLen() const { return inputLen_; }
    void setInputLen(int32_t length);

    bool PortOpen() const { return open_; }
    // Opening a port that cannot be opened raises kSerialPortInvalid and leaves it closed.
    void setPortOpen(bool open);

    // Characters received and not yet read; asks the device without waiting.
    int32_t InBufferCount();
    // Removes and returns the waiting characters (at most InputLen).
    std::string Input();
    void Output(std::string_view text);

    // Called when a break arrives on the line (while InBufferCount asks the device).
    void SetBreakHandler(std::function<void()> handler) { breakHandler_ = std::move(handler); }

protected:
    // The device's own work. Open answers false when the device cannot be opened; Poll appends
    // what has arrived to the waiting characters and counts breaks.
    virtual bool OpenDevice(const std::string& device, const LineSettings& settings) = 0;
    virtual void CloseDevice() = 0;
    virtual void ApplySettings(const LineSettings& settings) = 0;
    virtual void Poll(std::string& waiting, int& breaks) = 0;
    virtual void Write(std::string_view bytes) = 0;

    void ReportBreak();

private:
    int16_t commPort_ = 1;
    std::string settingsText_ = "9600,N,8,1";
    LineSettings settings_;
    int32_t inputLen_ = 0;
    bool open_ = false;
    std::string waiting_;
    std::function<void()> breakHandler_;
};

// The port a window uses: the machine's own, or what a test's factory makes.
std::unique_ptr<SerialPort> NewSerialPort();
using SerialPortFactory = std::function<std::unique_ptr<SerialPort>()>;
// Empty: the machine's ports again.
void SetSerialPortFactoryForTesting(SerialPortFactory factory);

}  // namespace jxqt
