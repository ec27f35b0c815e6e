#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"

namespace {

// The import's rule messages offer Help; with no help file it neither closes the box nor opens anything.
TEST(HelpButton, ClosesNothing) {
    qttest::App();
    const auto box = jxqt::MakeMessageBox(
        "Excel Source must contain at least 2 rows of data. Please refer to JXPopup Excel Import Rules in "
        "Help.",
        ui::vbOKOnly | ui::vbMsgBoxHelpButton, "Invalid Excel Data");
    ASSERT_NE(box->button(QMessageBox::Help), nullptr);
    ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
    box->show();
    QApplication::processEvents();
    box->button(QMessageBox::Help)->click();
    QApplication::processEvents();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->clickedButton(), nullptr);
    jxtesting::Screenshot(*box, "popup_help_message.png");
    box->button(QMessageBox::Ok)->click();
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::Ok));

    const auto plain = jxqt::MakeMessageBox("Popup Record Key must be numeric", ui::vbOKOnly, "");
    EXPECT_EQ(plain->button(QMessageBox::Help), nullptr);
}

// With a help file named, Help shows it through the help engine and the box stays open; the
// desktop's engine names a file that is missing.
TEST(HelpButton, ShowsTheNamedHelpFileAndNamesAMissingOne) {
    qttest::App();
    ui::headless::Clear();
    ui::Hooks hooks;
    hooks.showHelp = jxqt::OpenHelpFile;
    ui::InstallHooks(hooks);
    ui::HelpRequest rules;
    rules.file = "/nowhere/jxPOpup2Excel.hlp";
    rules.command = ui::HelpCommand::context;
    rules.context = 1;
    const auto box = jxqt::MakeMessageBox("Key Not Numeric.", ui::vbOKOnly | ui::vbMsgBoxHelpButton,
                                          "Key Not Numeric", &rules);
    box->show();
    box->button(QMessageBox::Help)->click();
    QApplication::processEvents();
    ui::RemoveHooks();
    EXPECT_TRUE(box->isVisible());
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "The help file \"/nowhere/jxPOpup2Excel.hlp\" could not be found.");
    ui::headless::Clear();
}

}  // namespace
