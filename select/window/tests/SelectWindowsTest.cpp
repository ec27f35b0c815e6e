/*
 * Runs the installed input dialog and progress window on real Qt widgets with no user present. The
 * fixture installs the windows before each test and clears the modal driver and both window hooks
 * after it, so no driver or hook carries over to the next. A prompt test hands over its driver
 * first; during ShowDialog it finds the controls by object name and clicks, and the answer is then
 * read from the InputDialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include "platform/qt/RunModal.h"
#include "select/InputDialog.h"
#include "select/ProgressWindow.h"
#include "select/window/SelectWindows.h"

namespace jxselect {
namespace {

class SelectWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    void SetUp() override { InstallSelectWindows(); }
    void TearDown() override {
        jxqt::SetModalDriverForTesting(nullptr);
        SetInputDialogWindow(nullptr);
        SetProgressWindowFactory(nullptr);
    }
};

TEST_F(SelectWindowsTest, PromptAnswersWithTheBoxTextOnOk) {
    InputDialog dialog;
    dialog.setDefaultText("12");
    dialog.setPrompt("Where  [Lot]  Is Equal To ...");
    // Both start true, so the false expected below shows that the driver ran and found the
    // controls hidden.
    bool cancelShown = true, optionsShown = true;
    jxqt::SetModalDriverForTesting([&](QDialog& window) {
        // isVisibleTo leaves out whether the dialog itself is on screen.
        cancelShown = window.findChild<QPushButton*>("cmdCancel")->isVisibleTo(&window);
        optionsShown = window.findChild<QGroupBox*>("fraOptions")->isVisibleTo(&window);
        window.findChild<QComboBox*>("cboInput")->setEditText("13");
        window.findChild<QPushButton*>("cmdOk")->click();
    });
    dialog.ShowDialog(0, 0);
    EXPECT_EQ(dialog.InputText(), "13");
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_FALSE(cancelShown);
    EXPECT_FALSE(optionsShown);
}

TEST_F(SelectWindowsTest, PromptCancelLeavesNoAnswer) {
    InputDialog dialog;
    dialog.setShowCancel(true);
    dialog.setShowOptions(true);
    int height = 0;
    jxqt::SetModalDriverForTesting([&](QDialog& window) {
        height = window.height();
        window.findChild<QPushButton*>("cmdCancel")->click();
    });
    dialog.ShowDialog(0, 0);
    EXPECT_EQ(dialog.InputText(), "");
    EXPECT_TRUE(dialog.Cancel());
    EXPECT_GT(height, 0);
}

TEST_F(SelectWindowsTest, ProgressWindowShowsWhileHeld) {
    std::unique_ptr<ProgressWindow> progress = ShowProgressWindow();
    progress->setProductLabel(kProductLabel);
    progress->setMaximum(10);
    progress->setValue(4);
    progress->setStatusText("line1.jxt\r\nLoading Jexline Data - Record 4");
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash" && w->isVisible()) shown = w;
    ASSERT_NE(shown, nullptr);
    shown->grab().save("select_progress.png");
    progress.reset();
    // A window merely hidden would still be listed here; reset must destroy it.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "frmSplash");
}

}  // namespace
}  // namespace jxselect
