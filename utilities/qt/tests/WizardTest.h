#pragma once
// An operation's wizard opened from the utility menu, over applications built in the test's
// folder; the messages it showed are read back from the headless log.
#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Progress.h"
#include "testing/QtTesting.h"
#include "utilities/UtilClass.h"
#include "utilities/qt/UtilityWindowLayer.h"
#include "utilities/qt/frmJXutil.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {

template <typename Wizard>
class WizardTest : public ExportFixture {
protected:
    WizardTest(QPushButton& (qt::frmJXutil::*button)(), UtilityWindow window)
        : button_(button), window_(window) {}
    void SetUp() override {
        ExportFixture::SetUp();
        jxtesting::App();
        qt::InstallUtilityWindowLayer();
        ProgramUtilities() = std::make_unique<UtilClass>();
        ProgramUtilities()->Show();
        (qt::LoadedMenu()->*button_)().click();
        wizard = Shown();
        ASSERT_NE(wizard, nullptr);
    }
    void TearDown() override {
        ProgramUtilities().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallUtilityWindows({});
        ui::InstallProgress(nullptr);
        ExportFixture::TearDown();
    }
    Wizard* Shown() const { return qobject_cast<Wizard*>(qt::LoadedWindow(window_)); }
    // The prompts of the message boxes shown since the last call.
    static std::vector<std::string> Messages() {
        std::vector<std::string> prompts;
        for (const ui::Shown& shown : ui::headless::Log())
            if (shown.kind == "MsgBox") prompts.push_back(shown.prompt);
        ui::headless::Clear();
        return prompts;
    }
    Wizard* wizard = nullptr;

private:
    QPushButton& (qt::frmJXutil::*button_)();
    UtilityWindow window_;
};

}  // namespace jxutil::testing
