/*
 * Drives the prompt and the progress window through their real Qt widgets. ShowDialog would wait
 * for a user, so each prompt test first sets a modal driver, a callback that receives the dialog
 * and plays the user's part; the results are then read from the InputDialog object. SetUp installs
 * the Qt windows before each test and TearDown takes them out again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/RunModal.h"
#include "platform/ui/Progress.h"
#include "select/InputDialog.h"
#include "select/ProgressWindow.h"
#include "select/qt/SelectWindows.h"

namespace jxselect {
namespace {

class SelectWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    void SetUp() override { qt::InstallSelectWindows(); }
    // The drivers capture locals of the test body by reference, so none may stay installed once
    // that body has returned.
    void TearDown() override {
        jxqt::SetModalDriverForTesting(nullptr);
        SetInputDialogWindow(nullptr);
        ui::InstallProgress(nullptr);
    }
};

TEST_F(SelectWindowsTest, PromptAnswersWithTheBoxTextOnOk) {
    InputDialog dialog;
    dialog.setDefaultText("12");
    dialog.setPrompt("Where  [Lot]  Is Equal To ...");
    bool cancelShown = true, optionsShown = true;
    jxqt::SetModalDriverForTesting([&](QDialog& window) {
        // isVisibleTo asks whether the button would show whenever its window does, so the answer
        // depends on the button's own setting and not on the window being on screen.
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

// Cancel must give an empty answer together with the Cancel flag, so a caller can tell it from an
// empty text confirmed with OK.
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

// Esc pressed where the user types, in the answer box.
void PressEscape(QDialog& window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the caller can check the window straight
    // away. A key that the answer box ignores is passed on to its parents and so reaches the
    // dialog.
    QApplication::sendEvent(window.findChild<QComboBox*>("cboInput"), &press);
}

TEST_F(SelectWindowsTest, EscapeIsTheCancelButtonNotTheCloseBox) {
    struct Case {
        const char* what;
        bool showCancel, escape;
        bool openAfterKey;
        const char* inputText;
        bool cancel;
    };
    // The box holds "typed" and the stored answer is "before", which shows where the result comes
    // from. Esc with Cancel shown empties the answer and sets the flag; Esc without it leaves the
    // window open; the close box shuts the window but keeps "before" and a false flag, even though
    // Cancel is shown.
    const std::vector<Case> cases = {
        {"Esc with Cancel shown cancels", true, true, false, "", true},
        {"Esc without Cancel does nothing", false, true, true, "before", false},
        {"the close box leaves the answer", true, false, false, "before", false},
    };
    for (const Case& c : cases) {
        InputDialog dialog;
        dialog.setInputText("before");
        dialog.setDefaultText("typed");
        dialog.setShowCancel(c.showCancel);
        bool open = false;
        jxqt::SetModalDriverForTesting([&](QDialog& window) {
            if (c.escape)
                PressEscape(window);
            else
                window.close();
            // Has to be read inside the driver, because the dialog's showing is over once
            // ShowDialog returns.
            open = window.isVisible();
        });
        dialog.ShowDialog(0, 0);
        EXPECT_EQ(open, c.openAfterKey) << c.what;
        EXPECT_EQ(dialog.InputText(), c.inputText) << c.what;
        EXPECT_EQ(dialog.Cancel(), c.cancel) << c.what;
    }
}

TEST_F(SelectWindowsTest, PromptShowsTheSettingsItWasLoadedWith) {
    InputDialog dialog;
    dialog.setTitle("Lot");
    dialog.setPrompt("Where  [Lot]  Is Equal To ...");
    dialog.setDefaultText("A");
    dialog.setShowOptions(true);
    dialog.setExcluded(true);
    // Asking for the height loads the window, which fixes the settings made so far. The first
    // showing must therefore still have the title "Lot" and the text "A", although the setters
    // below run before it; the second showing picks up "Later" and "B".
    EXPECT_EQ(dialog.Height(), InputDialog::kHeightWithOptions);  // loads the window
    dialog.setTitle("Later");
    dialog.setPrompt("Later");
    dialog.setDefaultText("B");
    dialog.setShowOptions(false);
    dialog.setExcluded(false);
    dialog.setShowCancel(true);
    struct Shown {
        std::string title, prompt, text;
        bool options = false, excluded = false, cancel = false;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    jxqt::SetModalDriverForTesting([&](QDialog& window) {
        shown.push_back({window.windowTitle().toStdString(),
                         window.findChild<QLabel*>("lblPrompt")->text().toStdString(),
                         window.findChild<QComboBox*>("cboInput")->currentText().toStdString(),
                         window.findChild<QGroupBox*>("fraOptions")->isVisibleTo(&window),
                         window.findChild<QRadioButton*>("optExcluded")->isChecked(),
                         window.findChild<QPushButton*>("cmdCancel")->isVisibleTo(&window)});
        if (shown.size() == 1) window.grab().save("select_prompt.png");
        window.findChild<QPushButton*>("cmdOk")->click();
    });
    dialog.ShowDialog(0, 0);
    dialog.ShowDialog(0, 0);  // a new showing takes the settings as they are now
    const std::vector<Shown> expected = {{"Lot", "Where  [Lot]  Is Equal To ...", "A", true, true, false},
                                         {"Later", "Later", "B", false, false, true}};
    EXPECT_TRUE(shown == expected);
}

TEST_F(SelectWindowsTest, ProgressWindowShowsWhileHeld) {
    auto progress = std::make_unique<ui::ProgressShown>();
    (*progress)->SetTitle(kProductLabel);
    (*progress)->SetMaximum(10);
    (*progress)->SetValue(4);
    (*progress)->SetCaption("line1.jxt\r\nLoading Jexline Data - Record 4");
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash" && w->isVisible()) shown = w;
    ASSERT_NE(shown, nullptr);
    shown->grab().save("select_progress.png");
    progress.reset();
    // Hidden widgets are searched as well, so this demands that the window is destroyed and not
    // just hidden when the holder goes.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "frmSplash");
}

}  // namespace
}  // namespace jxselect
