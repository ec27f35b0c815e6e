#include "platform/qt/SerialPortDevice.h"

#include <termios.h>

namespace jxqt {
namespace {

// Long enough for a request to leave at the slowest speed, short enough that a stuck line does
// not hang the window.
constexpr int kWriteWaitMs = 2000;

QSerialPort::Parity QtParity(Parity parity) {
    switch (parity) {
        case Parity::Even: return QSerialPort::EvenParity;
        case Parity::Odd: return QSerialPort::OddParity;
        case Parity::Mark: return QSerialPort::MarkParity;
        case Parity::Space: return QSerialPort::SpaceParity;
        case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

// This platform's lines have no 1.5 stop bits: a UART gives 1.5 when two are set with 5 data bits,
// the only width that takes 1.5.
QSerialPort::StopBits QtStopBits(StopBits stopBits) {
    return stopBits == StopBits::One ? QSerialPort::OneStop : QSerialPort::TwoStop;
}

}  // namespace

SerialPortDevice::SerialPortDevice() = default;

SerialPortDevice::~SerialPortDevice() {
    if (port_.isOpen()) port_.close();
}

bool SerialPortDevice::OpenDevice(const std::string& device, const LineSettings& settings) {
    port_.setPortName(QString::fromStdString(device));
    ApplySettings(settings);
    if (!port_.open(QIODevice::ReadWrite)) return false;
    ApplySettings(settings);
    decoder_ = ParityMarkDecoder();
    return true;
}

void SerialPortDevice::CloseDevice() {
    Flush();
    port_.close();
}

void SerialPortDevice::ApplySettings(const LineSettings& settings) {
    port_.setBaudRate(settings.speed);
    port_.setParity(QtParity(settings.parity));
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port_.setStopBits(QtStopBits(settings.stopBits));
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (port_.isOpen()) MarkBreaks();
}

// QSerialPort sets the line raw, where a break reads as a plain NUL; with marking on, the driver
// sends 0xFF 0x00 0x00 for it instead, and the decoder tells the two apart.
void SerialPortDevice::MarkBreaks() {
    const int fd = static_cast<int>(port_.handle());
    termios line{};
    if (fd < 0 || tcgetattr(fd, &line) != 0) return;
    line.c_iflag |= PARMRK;
    line.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | ISTRIP);
    tcsetattr(fd, TCSANOW, &line);
}

void SerialPortDevice::Poll(std::string& waiting, int& breaks) {
    port_.waitForReadyRead(0);
    const QByteArray bytes = port_.readAll();
    port_.clearError();
    decoder_.Decode(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), waiting, breaks);
}

void SerialPortDevice::Write(std::string_view bytes) {
    port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    Flush();
}

// The caller polls without the event loop, which is where the port would write its buffer.
void SerialPortDevice::Flush() {
    while (port_.bytesToWrite() > 0)
        if (!port_.waitForBytesWritten(kWriteWaitMs)) break;
}

}  // namespace jxqt
