/*
 * Drives the serial port from its parts up to a whole device. The settings parser, the naming of
 * devices and the decoder of marked input are tested on plain values; reading and writing run over
 * a pseudo terminal, whose other end the test holds. An environment variable JX_COMn leads a port
 * number to its device, so it is set before the port opens and removed afterwards, as the
 * environment is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/qt/SerialPort.h"
#include "platform/qt/SerialPortDevice.h"
#include "platform/qt/SerialPortMarks.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "testing/PseudoTerminal.h"
#include "testing/TempFolder.h"

namespace {

// Gives 0 when the call raises nothing, so a test that expects an error number also fails when no
// error comes. Exceptions of other types pass through.
int32_t SerialPortErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(SerialLineSettings, TextsThePortTakesAndRefuses) {
    using jxqt::LineSettings;
    using jxqt::Parity;
    using jxqt::StopBits;
    // Spaces around a field and the case of the parity letter do not matter, but there must be
    // exactly four fields, the data bits run from 5 to 8 and a speed of 0 is refused.
    struct Case {
        const char* text;
        std::optional<LineSettings> settings;
    } cases[] = {
        {"9600,N,8,1", LineSettings{9600, Parity::None, 8, StopBits::One}},
        {"1200, e ,7, 2", LineSettings{1200, Parity::Even, 7, StopBits::Two}},
        {"300,O,5,1.5", LineSettings{300, Parity::Odd, 5, StopBits::OneAndHalf}},
        {"19200,m,8,1", LineSettings{19200, Parity::Mark, 8, StopBits::One}},
        {"19200,S,6,1", LineSettings{19200, Parity::Space, 6, StopBits::One}},
        {"9600,X,8,1", std::nullopt},
        {"9600,N,9,1", std::nullopt},
        {"9600,N,4,1", std::nullopt},
        {"9600,N,8,3", std::nullopt},
        {"0,N,8,1", std::nullopt},
        {"fast,N,8,1", std::nullopt},
        {"9600,N,8", std::nullopt},
        {"9600,N,8,1,1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(jxqt::ParseLineSettings(c.text), c.settings) << c.text;
}

TEST(SerialPort, RefusedSettingsAndPortNumbersRaise380AndKeepTheOldValue) {
    jxqt::SerialPortDevice port;
    // The port is fresh, so the values read back after each refusal are its defaults: 9600,N,8,1
    // and port 1.
    EXPECT_EQ(SerialPortErrorOf([&] { port.setSettings("9600,Q,8,1"); }), vb::err::InvalidPropertyValue);
    EXPECT_EQ(port.Settings(), "9600,N,8,1");
    EXPECT_EQ(SerialPortErrorOf([&] { port.setCommPort(0); }), vb::err::InvalidPropertyValue);
    EXPECT_EQ(port.CommPort(), 1);
    port.setSettings("2400,E,7,2");
    EXPECT_EQ(port.Settings(), "2400,E,7,2");
}

TEST(SerialPort, PortNumbersNameDevicesByEnvironmentThenSettingsThenTheSystemsOrder) {
    jxtest::TempFolder temp;
    // COM2 has a setting alone, while COM3 has a setting and a variable, and the variable wins.
    // Ports 1 and 12 have neither and fall to the system's names, which count from 0: port 12 is
    // ttyS11.
    registry::CreateKey(jxqt::SerialPortsKey).SetString("COM2", "/dev/ttyUSB0");
    registry::CreateKey(jxqt::SerialPortsKey).SetString("COM3", "/dev/ttyUSB1");
    setenv("JX_COM3", "/dev/ttyACM7", 1);
    EXPECT_EQ(jxqt::SerialDeviceName(1), "/dev/ttyS0");
    EXPECT_EQ(jxqt::SerialDeviceName(2), "/dev/ttyUSB0");
    EXPECT_EQ(jxqt::SerialDeviceName(3), "/dev/ttyACM7");
    EXPECT_EQ(jxqt::SerialDeviceName(12), "/dev/ttyS11");
    unsetenv("JX_COM3");
}

TEST(ParityMarks, BreaksAreCountedAndMarkedCharactersKept) {
    // In marked input FF 00 00 is a break, FF FF is one real FF, and FF 00 x is an x that came
    // with a parity error. Strings with a zero byte are given their length, since a bare literal
    // would end at that byte.
    struct Case {
        std::string bytes;
        std::string text;
        int breaks;
    } cases[] = {
        {"12.5\r", "12.5\r", 0},
        {std::string("A\xFF\0\0B", 5), "AB", 1},
        {"\xFF\xFF", "\xFF", 0},
        {std::string("\xFF\0x", 3), "x", 0},
        {std::string("\0", 1), std::string("\0", 1), 0},
        {std::string("\xFF\0\0\xFF\0\0", 6), "", 2},
    };
    for (const Case& c : cases) {
        jxqt::ParityMarkDecoder decoder;
        std::string text;
        int breaks = 0;
        decoder.Decode(c.bytes, text, breaks);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(breaks, c.breaks);
    }
    // A mark split over two reads.
    jxqt::ParityMarkDecoder decoder;
    std::string text;
    int breaks = 0;
    // One decoder must remember a mark begun in an earlier call: FF, 00 and 00 come in three reads
    // and count as one break. The text is added to, not replaced.
    decoder.Decode("A\xFF", text, breaks);
    decoder.Decode(std::string("\0", 1), text, breaks);
    decoder.Decode(std::string("\0B", 2), text, breaks);
    EXPECT_EQ(text, "AB");
    EXPECT_EQ(breaks, 1);
}

class PseudoTerminalPort : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        setenv("JX_COM1", pty_.SlavePath().c_str(), 1);
    }
    void TearDown() override { unsetenv("JX_COM1"); }

    // Polls until `count` characters wait (the pair passes them on at once, but not synchronously).
    int32_t WaitFor(jxqt::SerialPort& port, int32_t count) {
        int32_t waiting = 0;
        // Waits about a second at most, 200 turns of 5 ms, and then returns whatever count it last
        // saw, so the caller has to compare it.
        for (int i = 0; i < 200 && (waiting = port.InBufferCount()) < count; ++i) usleep(5000);
        return waiting;
    }

    jxtest::TempFolder temp_;
    jxtest::PseudoTerminal pty_;
};

TEST_F(PseudoTerminalPort, WritesReachTheOtherEndAndReadingsComeBackWhole) {
    jxqt::SerialPortDevice port;
    port.setCommPort(1);
    port.setSettings("9600,N,8,1");
    port.setPortOpen(true);
    ASSERT_TRUE(port.PortOpen());
    port.Output("\x1BP");
    EXPECT_EQ(pty_.Read(), "\x1BP");
    // 0xFF is doubled by the marking driver and must come back once.
    pty_.Write("ST,+0012.50kg\xFF\r\n");
    EXPECT_EQ(WaitFor(port, 16), 16);
    // A length of 3 takes three characters and leaves the other 13 waiting; a length of 0 takes
    // all that is there.
    port.setInputLen(3);
    EXPECT_EQ(port.Input(), "ST,");
    port.setInputLen(0);
    EXPECT_EQ(port.Input(), "+0012.50kg\xFF\r\n");
    EXPECT_EQ(port.InBufferCount(), 0);
    port.setPortOpen(false);
    EXPECT_FALSE(port.PortOpen());
    EXPECT_EQ(SerialPortErrorOf([&] { port.Output("x"); }), jxqt::kSerialPortNotOpen);
}

TEST_F(PseudoTerminalPort, BreaksReachTheHandler) {
    jxqt::SerialPortDevice port;
    int breaks = 0;
    port.SetBreakHandler([&] { ++breaks; });
    port.setPortOpen(true);
    // No events are run before the count is read, so the handler has to be called within this
    // call.
    port.SignalBreakForTesting();
    EXPECT_EQ(breaks, 1);
}

TEST(SerialPort, APortWithNoDeviceBehindItDoesNotOpen) {
    jxtest::TempFolder temp;
    setenv("JX_COM4", (temp / "no-such-port").c_str(), 1);
    jxqt::SerialPortDevice port;
    port.setCommPort(4);
    EXPECT_EQ(SerialPortErrorOf([&] { port.setPortOpen(true); }), jxqt::kSerialPortInvalid);
    EXPECT_FALSE(port.PortOpen());
    unsetenv("JX_COM4");
}

}  // namespace
