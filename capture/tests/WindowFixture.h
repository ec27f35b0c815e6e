#pragma once
// What the setup tool's window tests share: the application, a fresh configuration, headless
// answers on the manual clock and a scripted serial line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "capture/core/ProgramState.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/SerialPortFake.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "testing/QtTesting.h"

namespace jxcapture {

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() {
        jxtesting::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        ui::headless::UseManualClock(true);
        jxqt::UseFakeSerialLine(line_);
        CurrentConfiguration() = std::make_shared<JXRS232>();
        SettingsStartPage() = kGeneralPage;
    }
    ~WindowFixture() override {
        jxqt::SetModalDriverForTesting({});
        jxqt::SetSerialPortFactoryForTesting({});
        ui::headless::UseManualClock(false);
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
    // "<kind>: <prompt>" of every headless question, in order.
    static std::vector<std::string> Asked() {
        std::vector<std::string> asked;
        for (const ui::Shown& shown : ui::headless::Log()) asked.push_back(shown.kind + ": " + shown.prompt);
        return asked;
    }
    static void Answer(int button) { ui::headless::QueueAnswer(ui::Answer::Button(button)); }

    std::shared_ptr<jxqt::FakeSerialLine> line_ = std::make_shared<jxqt::FakeSerialLine>();
};

}  // namespace jxcapture
