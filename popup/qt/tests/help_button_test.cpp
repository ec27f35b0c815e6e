#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtDialogs.h"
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

}  // namespace
