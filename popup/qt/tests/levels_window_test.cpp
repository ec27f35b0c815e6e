/*
 * Tests the two small input dialogs of the popup editor, one asking for a level count and one for
 * a key, both alone and through the functions that ask with them. The windows are first installed
 * as the prompts, then a modal driver types and clicks in place of the user while AskLevelCount()
 * or AskNewKeyOnce() waits. Driver, prompts and message log are shared state, so they are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "popup/LevelCount.h"
#include "popup/NewKeys.h"
#include "popup/qt/LevelsWindow.h"
#include "popup/qt/NewKeyWindow.h"

namespace {

// Types `text` into txtLevel and clicks `button`, as many times as given.
jxqt::ModalDriver Typing(std::vector<std::pair<QString, const char*>> steps, bool* stillOpen = nullptr) {
    // The steps are captured by value because the driver runs later, inside the modal call.
    // `stillOpen` is only a pointer and must outlive that call; each step overwrites it, so it
    // ends with the state after the last click.
    return [steps, stillOpen](QDialog& dialog) {
        for (const auto& [text, button] : steps) {
            // Found by type and not by name, so the same driver serves both dialogs, whose line
            // edits are named differently.
            dialog.findChild<QLineEdit*>()->setText(text);
            dialog.findChild<QPushButton*>(button)->click();
            if (stillOpen) *stillOpen = dialog.isVisible();
        }
    };
}

class LevelsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        popup::qt::InstallLevelsWindow();
    }
    void TearDown() override {
        // A driver or prompt left installed would answer the dialogs of later tests.
        jxqt::SetModalDriverForTesting({});
        popup::InstallLevelCountPrompt({});
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
};

TEST_F(LevelsWindowTest, LooksAsDesignedAndAnswersTheTypedCount) {
    popup::qt::LevelsWindow window;
    EXPECT_EQ(window.windowTitle(), "Input Level Count");
    EXPECT_EQ(window.findChild<QLabel*>("lblInvalidKey")->text(),
              "Please enter the Level Count of the data in the Excel Sheet");
    EXPECT_EQ(window.findChild<QLineEdit*>("txtLevel")->maxLength(), 2);
    EXPECT_TRUE(window.findChild<QPushButton*>("OKButton")->isDefault());
    EXPECT_EQ(window.findChild<QPushButton*>("CancelButton")->text(), "Cancel");
    window.findChild<QLineEdit*>("txtLevel")->setText("3");
    window.show();
    jxtesting::Screenshot(window, "popup_levels_window.png");

    // A fraction is accepted and gives a whole number. 2.5 becomes 2 both by cutting off and by
    // rounding half to even, so this value does not tell the two apart.
    jxqt::SetModalDriverForTesting(Typing({{"2.5", "OKButton"}}));
    EXPECT_EQ(popup::AskLevelCount(), 2);
}

TEST_F(LevelsWindowTest, BothQuestionsShowTheirTextsWhole) {
    popup::qt::LevelsWindow levels;
    jxtesting::ExpectLegible(levels, "popup_levels");
    popup::qt::NewKeyWindow key;
    jxtesting::ExpectLegible(key, "popup_new_key");
}

TEST_F(LevelsWindowTest, WhatIsNoCountKeepsTheDialogOpenAndCancelAnswersMinusOne) {
    bool stillOpen = false;
    jxqt::SetModalDriverForTesting(Typing({{"ab", "OKButton"}}, &stillOpen));
    // OK on "ab" shows the message and leaves the dialog open. The driver has no further step, and
    // a dialog that ends without an accepted count answers -1.
    EXPECT_EQ(popup::AskLevelCount(), -1);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Invalid Level Count. Level Count must be a numeric value less than the Column count in the "
              "Excel Sheet.");
    // The count typed before Cancel is ignored, although 4 would be valid.
    jxqt::SetModalDriverForTesting(Typing({{"4", "CancelButton"}}));
    EXPECT_EQ(popup::AskLevelCount(), -1);
}

}  // namespace

namespace {

TEST(NewKeyWindowTest, LooksAsDesignedAndAnswersTwoDigits) {
    qttest::App();
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    popup::qt::InstallNewKeyWindow();
    {
        popup::qt::NewKeyWindow window;
        EXPECT_EQ(window.windowTitle(), "Invalid Key Step");
        const auto* label = window.findChild<QLabel*>("lblInvalidKey");
        EXPECT_EQ(label->text(), "Please enter key position for New Data Field:");
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(window.findChild<QLineEdit*>("txtNewKey")->maxLength(), 2);
        EXPECT_TRUE(window.findChild<QLineEdit*>("txtNewKey")->text().isEmpty());
        window.show();
        jxtesting::Screenshot(window, "popup_new_key_window.png");
    }
    bool stillOpen = false;
    // The blank is refused with a message and the dialog stays for the second step; 5 is then
    // padded to the two digits of a key.
    jxqt::SetModalDriverForTesting(Typing({{"", "OKButton"}, {"5", "OKButton"}}, &stillOpen));
    EXPECT_EQ(popup::AskNewKeyOnce(), "05");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Key cannot be blank. Please enter a unique number between 1-99");
    jxqt::SetModalDriverForTesting(Typing({{"7", "CancelButton"}}));
    // Keys are text, so a cancel is the string "-1", which no two-digit key can equal.
    EXPECT_EQ(popup::AskNewKeyOnce(), "-1");
    // There is no fixture here, so the test itself takes back the driver, the prompt, the log and
    // the quiet mode.
    jxqt::SetModalDriverForTesting({});
    popup::InstallNewKeyPrompt({});
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

}  // namespace
