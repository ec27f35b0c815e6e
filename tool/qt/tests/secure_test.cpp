/*
 * Checks the login object and its window against a small users table written to a temporary system
 * folder. A driver types into the window while Display runs; the user name, identification,
 * password and cancel flag are then read from the object, and the messages from the headless log.
 * Failed attempts are counted within one Display, while a lock on a user outlives it. The tests
 * cover the missing table, the attempt limit, a table that cannot be written and validation left
 * to the caller.
 */
#include "tool/qt/Secure.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstdlib>

#include "platform/com/Dispatch.h"
#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "testing/TempFolder.h"
#include "tool/qt/frmJXsecure.h"
#include "tool/secure/LoginCheck.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/UsersTable.h"

namespace {

class SecureTest : public ::testing::Test {
protected:
    // The table is written before a test creates its login object. Passwords go in as verifiers
    // made from the text, and the user names are in upper case, which the tests answer with names
    // typed in lower case.
    void SetUp() override {
        qttest::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        dbase::Table table(users::UsersColumns());
        table.AddRow({"BOB", users::MakeVerifier("secret"), "Bob Baker", "", "A"});
        table.AddRow({"CARL", users::MakeVerifier("pw"), "Carl", "", "A"});
        // The system folder holds the table in upper case; the default name is lower case.
        dbase::WriteTable(temp_.path().string() + "/system/JXSECURE.DBF", table);
    }
    // The write fault and the list of locked users belong to the process, not to the object under
    // test. Left in place, they would make later writes fail and refuse BOB in the tests that
    // follow.
    void TearDown() override {
        files::SetWriteFaultForTesting(0);
        jxtool::LoginCheck::ForgetLockedUsersForTesting();
        jxqt::SetModalDriverForTesting({});
        ui::headless::Clear();
    }
    // Takes the prompts without their titles, in the order shown; the one title that matters is
    // read from the log directly.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ui::Shown& shown : ui::headless::Log()) texts.push_back(shown.prompt);
        return texts;
    }
    jxtest::TempFolder temp_;
};

TEST_F(SecureTest, MembersAndTheDefaultTable) {
    jxtool::qt::Secure secure;
    EXPECT_EQ(secure.MemberNames(),
              (std::vector<std::string>{"UserName", "Password", "SecurityFile", "UserIdentification",
                                        "ExternalValidation", "Cancel", "Display"}));
    // A driver that returns without touching the window counts as closing it, so Cancel is true.
    // Display has by then filled in the default table path.
    jxqt::SetModalDriverForTesting([](QDialog&) {});
    secure.Display();
    EXPECT_EQ(secure.SecurityFile(), std::string(std::getenv("JX_SYSTEM_DIR")) + "\\jxsecure.dbf");
    EXPECT_TRUE(secure.Cancel());
    // Cancel can be read by a script but not set. The text "True" below is converted to a Boolean
    // by the property.
    EXPECT_THROW(com::SetProperty(secure, "Cancel", vb::Variant(false)), vb::Error);
    com::SetProperty(secure, "ExternalValidation", vb::Variant(std::string("True")));
    EXPECT_TRUE(secure.ExternalValidation());
}

TEST_F(SecureTest, MissingTableShowsNoDialog) {
    jxtool::qt::Secure secure;
    secure.setSecurityFile((temp_ / "none.dbf").string());
    // The name is set to show that Display, which stops at the missing table, leaves the caller's
    // values alone.
    secure.setUserName("keep");
    bool shown = false;
    jxqt::SetModalDriverForTesting([&](QDialog&) { shown = true; });
    secure.Display();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(secure.Cancel());
    EXPECT_EQ(secure.UserName(), "keep");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Security File not Found!"});
    EXPECT_EQ(ui::headless::Log().front().title, "JX Security");
}

TEST_F(SecureTest, EnterWalksTheBoxesAndLogsIn) {
    jxtool::qt::Secure secure;
    secure.setUserName("bob");
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXsecure&>(dialog);
        EXPECT_EQ(window.windowTitle(), "Jexline Security");
        EXPECT_EQ(window.UserNameBox()->text(), "bob");
        EXPECT_FALSE(window.NewPassword1Box()->isEnabled());
        // The plain width is kept so that clearing the check box can be shown to restore it
        // exactly.
        const int narrow = window.width();
        jxtesting::ExpectLegible(window, "tool_secure_login");
        window.ChangePasswordBox()->setChecked(true);
        EXPECT_GT(window.width(), narrow);
        EXPECT_TRUE(window.NewPassword1Box()->isEnabled());
        jxtesting::ExpectLegible(window, "tool_secure_change");
        window.ChangePasswordBox()->setChecked(false);
        EXPECT_EQ(window.width(), narrow);
        // Return in the name box moves to the password box, and Return there logs in and closes
        // the window.
        window.UserNameBox()->setFocus();
        QTest::keyClick(window.UserNameBox(), Qt::Key_Return);
        EXPECT_EQ(window.focusWidget(), window.PasswordBox());
        // The table was made with "secret", so this login shows that the case of the password does
        // not matter. The name typed as "bob" comes back as the table's "BOB".
        window.PasswordBox()->setText("Secret");
        QTest::keyClick(window.PasswordBox(), Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
    });
    secure.Display();
    EXPECT_FALSE(secure.Cancel());
    EXPECT_EQ(secure.UserName(), "BOB");
    EXPECT_EQ(secure.UserIdentification(), "Bob Baker");
    EXPECT_EQ(secure.Password(), "Secret");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SecureTest, ThreeFailuresEndTheDialogAndEachDisplayStartsAgain) {
    jxtool::qt::Secure secure;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXsecure&>(dialog);
        // A blank name gets its own message and does not count as an attempt: three wrong
        // passwords are still accepted for checking after it, and the limit is reported after the
        // third.
        window.UserNameBox()->setText("  ");
        window.ClickOk();
        for (int i = 0; i < 3; ++i) {
            window.UserNameBox()->setText("carl");
            window.PasswordBox()->setText("wrong");
            window.ClickOk();
        }
    });
    secure.setUserName("carl");
    secure.setPassword("typed");
    secure.setUserIdentification("was");
    secure.Display();
    EXPECT_TRUE(secure.Cancel());
    // The identification set before Display is cleared by the failed login, while the typed name
    // stays.
    EXPECT_EQ(secure.UserIdentification(), "");
    EXPECT_EQ(secure.UserName(), "carl");
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"User Name not Specified!", "Invalid Password!", "Invalid Password!",
                                        "Invalid Password!",
                                        "Maximum Attempts Exceeded ... User Name is Now Disabled"}));

    // A second Display counts afresh; the close box empties the three texts.
    ui::headless::Clear();
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXsecure&>(dialog);
        // The other user is needed here because carl is now disabled. One wrong password gives one
        // message and no limit, so the three earlier failures are not carried over.
        window.UserNameBox()->setText("bob");
        window.PasswordBox()->setText("wrong");
        window.ClickOk();
    });
    secure.Display();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Password!"});
    EXPECT_TRUE(secure.Cancel());
    EXPECT_EQ(secure.UserName(), "");
    EXPECT_EQ(secure.Password(), "");
}

// A disable the table does not take: its own message, the login refused, the next Display of the
// same user refused at once; no typed password or stored verifier in any property a script reads.
TEST_F(SecureTest, AnUnwrittenDisableRefusesTheUserAndShowsNoSecret) {
    // Three wrong passwords, then BOB's right one at index 3, which the second Display uses.
    const std::string typed[] = {"Wrong-One", "Wrong-Two", "Wrong-Three", "secret"};
    jxtool::qt::Secure secure;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXsecure&>(dialog);
        for (int i = 0; i < 3; ++i) {
            // The fault is set just before the third attempt, the one that reaches the limit and
            // has to write the disable to the table. It is cleared again before the driver
            // returns.
            if (i == 2) files::SetWriteFaultForTesting(EACCES);
            window.UserNameBox()->setText("bob");
            window.PasswordBox()->setText(QString::fromStdString(typed[i]));
            window.ClickOk();
        }
        files::SetWriteFaultForTesting(0);
    });
    secure.Display();
    EXPECT_TRUE(secure.Cancel());
    ASSERT_EQ(Messages().size(), 4u);  // three "Invalid Password!" and the limit
    EXPECT_EQ(Messages().back(),
              "Maximum Attempts Exceeded ... Access Denied! The User Name could not be Disabled in the "
              "Security File: Permission denied");

    ui::headless::Clear();
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXsecure&>(dialog);
        window.UserNameBox()->setText("bob");
        // The right password is refused even though the table could not record the disable, so the
        // lock is remembered outside the table.
        window.PasswordBox()->setText(QString::fromStdString(typed[3]));
        window.ClickOk();
    });
    secure.Display();
    EXPECT_EQ(Messages(), std::vector<std::string>{"User Name Locked: Maximum Attempts Exceeded!"});
    EXPECT_TRUE(secure.Cancel());
    EXPECT_EQ(secure.UserIdentification(), "");

    const dbase::Table table = dbase::ReadTable(temp_.path().string() + "/system/JXSECURE.DBF");
    // Row 0 is BOB and column 1 the stored verifier, read back from the file.
    const std::string verifier = table.Text(0, 1);
    for (const char* property : {"UserName", "Password", "SecurityFile", "UserIdentification"}) {
        const std::string value = vb::CStr(com::GetProperty(secure, property));
        for (const std::string& secret : typed) EXPECT_EQ(value.find(secret), std::string::npos) << property;
        // Looks for the part of the verifier after its last $. With no $ in it, npos + 1 wraps to
        // 0 and the whole verifier is looked for.
        EXPECT_EQ(value.find(verifier.substr(verifier.rfind('$') + 1)), std::string::npos) << property;
    }
}

TEST_F(SecureTest, ExternalValidationHidesTheCheckBoxAndNeedsNoTable) {
    jxtool::qt::Secure secure;
    secure.setExternalValidation(true);
    // The table is missing here as well, but with external validation the window still opens.
    secure.setSecurityFile((temp_ / "none.dbf").string());
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        auto& window = dynamic_cast<jxtool::qt::frmJXsecure&>(dialog);
        EXPECT_FALSE(window.ChangePasswordBox()->isVisible());
        window.UserNameBox()->setText(" someone ");
        window.PasswordBox()->setText("x");
        window.OkButton()->click();
    });
    secure.Display();
    EXPECT_FALSE(secure.Cancel());
    // The typed name comes back without its surrounding spaces as the identification, and the
    // password is handed over as typed for the caller to check.
    EXPECT_EQ(secure.UserIdentification(), "someone");
    EXPECT_EQ(secure.Password(), "x");
}

}  // namespace
