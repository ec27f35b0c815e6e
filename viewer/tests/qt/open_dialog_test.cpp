/*
 * Runs ShowOpenDialog with the real dialog while a modal driver plays the user, and checks what a
 * cancel leaves behind. The application object exists before any window is installed, and the
 * driver is removed after each test.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "platform/qt/RunModal.h"
#include "testing/QtTesting.h"
#include "viewer/shell/OpenDialogHelper.h"
#include "viewer/shell/qt/ShellWindows.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer {
namespace {

class OpenDialogTest : public testing::SampleFixture {
protected:
    void SetUp() override {
        jxtesting::App();
        SampleFixture::SetUp();
        qt::InstallShellWindows();
    }
    void TearDown() override {
        // The driver refers to locals of the test body, so it must not outlive the test.
        jxqt::SetModalDriverForTesting(nullptr);
        SampleFixture::TearDown();
    }
};

TEST_F(OpenDialogTest, TheRealDialogIsOfferedWithTheViewersCaptionAndACancelEmptiesTheFolder) {
    TheViewerState().defaultFolder = AppFolder();
    TheViewerState().accessFlags = "R";
    QString caption;
    // The driver reads the caption and accepts nothing, which counts as a cancel: the result, the
    // folder and the access flags all end up empty.
    jxqt::SetModalDriverForTesting([&](QDialog& shown) { caption = shown.windowTitle(); });
    EXPECT_EQ(ShowOpenDialog(TheViewerState(), ""), "");
    EXPECT_TRUE(caption.startsWith("Begin - Open Application")) << caption.toStdString();
    EXPECT_EQ(TheViewerState().defaultFolder, "");
    EXPECT_EQ(TheViewerState().accessFlags, "");
}

}  // namespace
}  // namespace viewer
