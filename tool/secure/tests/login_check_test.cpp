#include <gtest/gtest.h>

#include "platform/dbase/Table.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "testing/TempFolder.h"
#include "tool/secure/LoginCheck.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/UsersTable.h"

namespace {

using jxtool::LoginCheck;
using jxtool::LoginEntries;
using jxtool::LoginStep;

std::vector<std::string> Texts(const LoginStep& step) {
    std::vector<std::string> texts;
    for (const auto& m : step.messages) texts.push_back(m.text);
    return texts;
}

class LoginCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (temp_ / "JXSECURE.DBF").string();
        dbase::Table table(users::UsersColumns());
        table.AddRow({"ADMIN", users::MakeVerifier("boss"), "Administrator", "", "I"});
        table.AppendRow(dbase::Row{true, {"BOB", "", "Deleted Bob", "", "A"}});
        table.AddRow({"BOB", users::MakeVerifier("secret"), "Bob Baker", "26-12-19", "A"});
        table.AddRow({"CARL", users::MakeVerifier("pw"), "Carl", "", "I"});
        table.AddRow({"DORA", users::MakeVerifier("pw"), "Dora", "26-12-18", "A"});
        table.AddRow({"LONGNAME12", users::MakeVerifier("pw"), "Long", "49-12-31", "A"});
        table.AddRow({"OLD", "PLAIN", "Old plain", "", "A"});
        dbase::WriteTable(path_, table);
    }
    std::string Status(const std::string& user) const {
        const dbase::Table table = dbase::ReadTable(path_);
        for (size_t row = 0; row < table.Rows().size(); ++row)
            if (!table.Rows()[row].deleted && table.Text(row, 0) == user) return table.Text(row, 4);
        return "?";
    }
    static LoginEntries Entries(std::string name, std::string password) {
        LoginEntries e;
        e.name = std::move(name);
        e.password = std::move(password);
        return e;
    }
    jxtest::TempFolder temp_;
    std::string path_;
    double today_ = vb::DateSerial(2026, 12, 19);
};

TEST_F(LoginCheckTest, OutcomesAndWhetherTheyCount) {
    struct Case {
        std::string name, password, message;
        bool counted, closes;
    } cases[] = {
        {"   ", "x", "User Name not Specified!", false, false},
        {"nobody", "x", "Invalid User Name!", true, false},
        {" bob", "secret", "Invalid User Name!", true, false},  // a leading blank counts
        {"bob", "wrong", "Invalid Password!", true, false},
        {"carl", "PW", "User Name Disabled!", false, false},
        {"dora", "pw", "User Name Expired!", false, false},
        {"bob  ", " SECRET ", "", false, true},    // expires today: still admitted
        {"admin", "boss", "", false, true},        // ADMIN is never refused for its status
        {"longname12345", "pw", "", false, true},  // cut to the column's width
        {"old", "plain", "", false, true},         // a plain value of an older table
    };
    for (const Case& c : cases) {
        LoginCheck check(path_, false);
        const LoginStep step = check.Ok(Entries(c.name, c.password), today_);
        EXPECT_EQ(Texts(step),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.name;
        EXPECT_EQ(check.Failures(), c.counted ? 1 : 0) << c.name;
        EXPECT_EQ(step.close, c.closes) << c.name;
        EXPECT_FALSE(step.cancel) << c.name;
    }
    LoginCheck check(path_, false);
    const LoginStep bob = check.Ok(Entries("bob", "Secret"), today_);
    EXPECT_EQ(bob.userName, "BOB");
    EXPECT_EQ(bob.userIdentification, "Bob Baker");
    EXPECT_EQ(bob.password, "Secret");  // what was typed, never the stored value
}

TEST_F(LoginCheckTest, ThirdFailureDisablesOnlyTheUserItNamed) {
    LoginCheck check(path_, false);
    check.Ok(Entries("nobody", "x"), today_);
    check.Ok(Entries("dora", "wrong"), today_);
    const LoginStep last = check.Ok(Entries("bob", "wrong"), today_);
    EXPECT_EQ(Texts(last),
              (std::vector<std::string>{"Invalid Password!",
                                        "Maximum Attempts Exceeded ... User Name is Now Disabled"}));
    EXPECT_TRUE(last.close);
    EXPECT_TRUE(last.cancel);
    EXPECT_EQ(Status("BOB"), "I");
    EXPECT_EQ(Status("DORA"), "A");

    LoginCheck denied(path_, false);
    denied.Ok(Entries("old", "x"), today_);
    denied.Ok(Entries("old", "y"), today_);
    EXPECT_EQ(
        Texts(denied.Ok(Entries("nobody", "x"), today_)),
        (std::vector<std::string>{"Invalid User Name!", "Maximum Attempts Exceeded ... Access Denied!"}));
    EXPECT_EQ(Status("OLD"), "A");
}

TEST_F(LoginCheckTest, PasswordChangeWritesAVerifierIntoThatRecordAlone) {
    const std::string before = temp_.Read("JXSECURE.DBF");
    LoginCheck check(path_, false);
    LoginEntries entries = Entries("bob", "secret");
    entries.changePassword = true;
    struct Refusal {
        std::string first, second, message;
    } refusals[] = {
        {"new1", "NEW2", "New Passwords Don't match!"},
        {"", "", "Invalid New Password!"},
        {std::string(21, 'x'), std::string(21, 'x'), "Invalid New Password!"},
        {"a\"b", "a\"b", "Invalid New Password!"},
    };
    for (const Refusal& r : refusals) {
        entries.newPassword1 = r.first;
        entries.newPassword2 = r.second;
        const LoginStep step = check.Ok(entries, today_);
        EXPECT_EQ(Texts(step), std::vector<std::string>{r.message}) << r.first;
        EXPECT_FALSE(step.close);
    }
    EXPECT_EQ(check.Failures(), 0);
    EXPECT_EQ(temp_.Read("JXSECURE.DBF"), before);

    entries.newPassword1 = "Fresh1";
    entries.newPassword2 = "fresh1";
    const LoginStep changed = check.Ok(entries, today_);
    EXPECT_EQ(Texts(changed), std::vector<std::string>{"Your New Password is Now in Effect"});
    EXPECT_EQ(changed.messages.front().icon, ui::vbInformation);
    EXPECT_TRUE(changed.close);
    EXPECT_EQ(changed.password, "Fresh1");
    const std::string after = temp_.Read("JXSECURE.DBF");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after.find(std::string("Bob Baker")), std::string::npos);
    EXPECT_EQ(after.find("Fresh1"), std::string::npos);

    LoginCheck again(path_, false);
    EXPECT_TRUE(again.Ok(Entries("bob", "FRESH1"), today_).close);
    EXPECT_FALSE(again.Ok(Entries("bob", "secret"), today_).close);
}

TEST_F(LoginCheckTest, TableNotYetSavedByTheEditorRefusesTheChange) {
    dbase::Table narrow({{"USERID", 'C', 10},
                         {"PASSWORD", 'C', 20},
                         {"IDENTIFIER", 'C', 20},
                         {"EXPDATE", 'C', 8},
                         {"STATUS", 'C', 1}});
    narrow.AddRow({"BOB", "PLAIN", "Bob", "", "A"});
    dbase::WriteTable(path_, narrow);
    const std::string before = temp_.Read("JXSECURE.DBF");
    LoginCheck check(path_, false);
    LoginEntries entries = Entries("bob", "plain");
    entries.changePassword = true;
    entries.newPassword1 = entries.newPassword2 = "next";
    const LoginStep step = check.Ok(entries, today_);
    EXPECT_EQ(Texts(step),
              std::vector<std::string>{
                  "Password can't be changed until the users are saved in the global settings editor."});
    EXPECT_FALSE(step.close);
    EXPECT_EQ(temp_.Read("JXSECURE.DBF"), before);
}

TEST_F(LoginCheckTest, ExternalValidationReturnsTheEntriesUnchecked) {
    LoginCheck check((temp_ / "none.dbf").string(), true);
    const LoginStep step = check.Ok(Entries("  anyone ", " typed "), today_);
    EXPECT_TRUE(step.close);
    EXPECT_EQ(step.userName, "anyone");
    EXPECT_EQ(step.userIdentification, "anyone");
    EXPECT_EQ(step.password, "typed");
}

}  // namespace
