#pragma once
// The machine's own serial port, over QSerialPort. Breaks are seen by having the driver mark them
// in the received bytes; a pseudo-terminal cannot carry a break, so tests signal one by hand.
#include <QSerialPort>

#include "platform/qt/SerialPort.h"
#include "platform/qt/SerialPortMarks.h"

namespace jxqt {

class SerialPortDevice : public SerialPort {
public:
    SerialPortDevice();
    ~SerialPortDevice() override;

    // As if the line had carried a break.
    void SignalBreakForTesting() { ReportBreak(); }

protected:
    bool OpenDevice(const std::string& device, const LineSettings& settings) override;
    void CloseDevice() override;
    void ApplySettings(const LineSettings& settings) override;
    void Poll(std::string& waiting, int& breaks) override;
    void Write(std::string_view bytes) override;

private:
    void MarkBreaks();
    void Flush();

    QSerialPort port_;
    ParityMarkDecoder decoder_;
};

}  // namespace jxqt
