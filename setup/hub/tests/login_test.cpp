/*
 * Exercises the hub's password gate against user tables written to a temporary system folder. A
 * test puts a table there, or none, and then calls Gate, which runs CheckSecurity with a callback
 * in place of the login dialog. The callback notes that it was reached and passes one name and
 * password to CheckLogin, so a test can tell a refused login from a gate that had nothing to ask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbase/Table.h"
#include "platform/fs/Folders.h"
#include "platform/ini/tests/TraceCapture.h"
#include "platform/ui/Ui.h"
#include "setup/hub/SetupLogin.h"
#include "setup/hub/tests/HubTestSupport.h"
#include "tool/users/UsersTable.h"

namespace {

using jxsetup::SetupUsers;

std::string TablePath() {
    return files::SystemDirectory() + "/JXSECURE.DBF";
}

users::UserEntry User(const std::string& id, const std::string& password) {
    users::UserEntry entry = users::NewUserEntry();
    entry.userId = id;
    entry.newPassword = password;
    return entry;
}

// An older table: plain passwords, 20 wide.
void WritePlainTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    dbase::Table table({{"USERID", 'C', 10},
                        {"PASSWORD", 'C', 20},
                        {"IDENTIFIER", 'C', 20},
                        {"EXPDATE", 'C', 8},
                        {"STATUS", 'C', 1}});
    for (const auto& [id, password] : rows) table.AddRow({id, password, "", "", "A"});
    dbase::WriteTable(TablePath(), table);
}

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message log outlives a single test, so it is emptied here; the unreadable-table test
        // counts on finding exactly one message.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override { ui::headless::SetQuiet(false); }

    // CheckSecurity with a dialog that records whether it was asked and answers one attempt.
    bool Gate(const std::string& name, const std::string& password) {
        // Reset per call, since a test may pass the gate several times and a flag left from an
        // earlier call would hide that nothing was asked.
        asked_ = false;
        return jxsetup::CheckSecurity([&](const SetupUsers& found) {
            asked_ = true;
            return jxsetup::CheckLogin(found, name, password);
        });
    }

    // Holds the system directory that TablePath points into: the file written below as
    // system/jxsecure.dbf is the one the gate reads.
    jxtest::TempFolder temp_;
    bool asked_ = false;
};

TEST_F(LoginTest, AttemptsAgainstVerifiersAndPlainPasswords) {
    struct Case {
        std::string name, password;
        bool admitted;
    };
    // Names are matched without case or outer blanks and passwords without case, so " admin " with
    // "XYZ" fits the stored ADMIN and "Xyz". BOB is refused with his correct password, because a
    // place in the table does not by itself admit a user.
    const std::vector<Case> cases = {
        {"JXSETUP", "setup1", true}, {" admin ", "XYZ", true}, {"Admin", "xyz", true},
        {"JXSETUP", "XYZ", false},   {"BOB", "bobpw", false},  {"", "setup1", false},
    };
    for (const bool plain : {false, true}) {
        if (plain)
            WritePlainTable({{"JXSETUP", "SETUP1"}, {"ADMIN", "Xyz"}, {"BOB", "bobpw"}});
        else
            users::Write_Security(TablePath(),
                                  {User("JXSETUP", "setup1"), User("ADMIN", "Xyz"), User("BOB", "bobpw")});
        const SetupUsers found = jxsetup::ReadSetupUsers(TablePath());
        for (const Case& c : cases)
            EXPECT_EQ(jxsetup::CheckLogin(found, c.name, c.password), c.admitted)
                << (plain ? "plain " : "verifier ") << c.name << "/" << c.password;
    }
}

TEST_F(LoginTest, AdminWithoutARecordFails) {
    // With no ADMIN record there is no password to compare, and an empty attempt must not count as
    // equal to that absence.
    WritePlainTable({{"JXSETUP", "S"}});
    EXPECT_FALSE(Gate("ADMIN", ""));
    EXPECT_TRUE(asked_);
}

TEST_F(LoginTest, NoTableOrNoSetupPasswordAsksNothing) {
    EXPECT_TRUE(Gate("x", "y"));
    EXPECT_FALSE(asked_);
    // A blank JXSETUP password leaves the gate open, even though ADMIN has one.
    WritePlainTable({{"JXSETUP", ""}, {"ADMIN", "pw"}});
    EXPECT_TRUE(Gate("x", "y"));
    EXPECT_FALSE(asked_);
}

TEST_F(LoginTest, TheLaterOfTwoSetupRecordsCounts) {
    // Both spellings are the same user once case and the trailing blank are dropped, so "second"
    // replaces "first".
    WritePlainTable({{"JXSETUP", "first"}, {"jxsetup ", "second"}});
    EXPECT_FALSE(Gate("JXSETUP", "first"));
    EXPECT_TRUE(Gate("JXSETUP", "second"));
}

TEST_F(LoginTest, UnreadableTableEndsWithAMessageNamingIt) {
    temp_.Write("system/jxsecure.dbf", "not a table");
    EXPECT_FALSE(Gate("JXSETUP", "x"));
    EXPECT_FALSE(asked_);
    ASSERT_EQ(hubtest::Messages().size(), 1u);
    EXPECT_NE(hubtest::Messages()[0].find("jxsecure.dbf"), std::string::npos);
}

TEST_F(LoginTest, TracesTellTheOutcomeAndNoStoredValue) {
    // Created before the gate runs, so that the traces of both attempts are captured.
    schedtest::TraceCapture traces(temp_.path());
    WritePlainTable({{"JXSETUP", "SECRETPW"}});
    EXPECT_FALSE(Gate("JXSETUP", "wrong"));
    EXPECT_TRUE(Gate("JXSETUP", "secretpw"));
    EXPECT_TRUE(traces.Contains("Checking Security"));
    EXPECT_TRUE(traces.Contains("Security Check Failed"));
    EXPECT_TRUE(traces.Contains("Security Check Passed"));
    EXPECT_FALSE(traces.Contains("SECRETPW"));
}

}  // namespace
