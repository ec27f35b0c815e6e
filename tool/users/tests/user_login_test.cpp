/*
 * Pins the login rules: how an expiry date is read, which outcome a name and password get, and
 * what a change to a stored user may touch. The outcome tests run CheckLogin on a table built in
 * memory, with a fixed day passed in, so they depend neither on a file nor on the clock. The last
 * test goes through a real file and compares its bytes before and after the in-place changes.
 */
#include <gtest/gtest.h>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "testing/TempFolder.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/UserLogin.h"
#include "tool/users/UsersTable.h"

namespace users {
namespace {

// Two-digit years up to 49 belong to 20xx and from 50 on to 19xx, so 49-12-31 is 2049 and 50-01-01
// is 1950.
TEST(UserLoginTest, ExpiryDatesFollowTheCenturyRule) {
    const struct {
        const char* text;
        int year, month, day;
    } cases[] = {{"49-12-31", 2049, 12, 31}, {"50-01-01", 1950, 1, 1}, {"00-02-29", 2000, 2, 29}};
    for (const auto& c : cases) {
        const std::optional<double> d = ExpiryDate(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(*d, vb::DateSerial(c.year, c.month, c.day)) << c.text;
    }
    // A day that does not exist is refused like a wrong form; "49-1-011" has the right eight
    // characters but its second dash is misplaced.
    for (const char* bad : {"07-02-30", "1/2/03", "49-13-01", "4a-01-01", "49-1-011", ""})
        EXPECT_FALSE(ExpiryDate(bad)) << bad;
}

TEST(UserLoginTest, ExpiryAdmitsThroughItsDay) {
    // The 0.75 is 18:00 on the 19th: a user expiring that day must still get in during the
    // evening.
    const double today = vb::DateSerial(2026, 12, 19) + 0.75;
    EXPECT_TRUE(ExpiryAdmits("26-12-19", today));
    EXPECT_FALSE(ExpiryAdmits("26-12-18", today));
    EXPECT_TRUE(ExpiryAdmits("", today));
    // Eight blanks fill the EXPDATE column, the raw form of an empty date.
    EXPECT_TRUE(ExpiryAdmits("        ", today));
    EXPECT_FALSE(ExpiryAdmits("soon", today));
}

class LoginTest : public ::testing::Test {
protected:
    LoginTest() {
        table_.AddRow({"ADMIN", MakeVerifier("boss"), "Admin", "", "I"});
        // The deleted record comes before the live Bob and keeps its row number, which is why Bob
        // is row 2 below.
        table_.AppendRow(dbase::Row{true, {"bob", MakeVerifier("gone"), "Old Bob", "", "A"}});
        table_.AddRow({"Bob", MakeVerifier("pw"), "Bob B", "26-12-19", "a"});
        table_.AddRow({"carl", MakeVerifier("pw"), "Carl", "", "I"});
        table_.AddRow({"dora", MakeVerifier("pw"), "Dora", "26-12-18", "A"});
    }
    dbase::Table table_{UsersColumns()};
    double today_ = vb::DateSerial(2026, 12, 19);
};

TEST_F(LoginTest, OutcomesOfTheLoginClass) {
    const struct {
        const char* name;
        const char* password;
        LoginOutcome outcome;
    } cases[] = {
        {"bob  ", " PW ", LoginOutcome::Admitted},     // first live match, names folded
        {"bob", "gone", LoginOutcome::WrongPassword},  // the deleted record does not count
        {"carl", "pw", LoginOutcome::Disabled},        // status I
        {"dora", "pw", LoginOutcome::Expired},         // expired yesterday
        {"admin", "boss", LoginOutcome::Admitted},     // ADMIN: the status never refuses
        {"nobody", "pw", LoginOutcome::UnknownUser},  {" bob", "pw", LoginOutcome::UnknownUser},
    };
    for (const auto& c : cases) {
        const LoginResult r = CheckLogin(table_, c.name, c.password, today_, true);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
    }
    const LoginResult bob = CheckLogin(table_, "BOB", "pw", today_, true);
    EXPECT_EQ(bob.row, 2u);
    EXPECT_EQ(bob.identifier, "Bob B");
    // The last argument turns the status check on: carl, Disabled above, is admitted without it.
    EXPECT_EQ(CheckLogin(table_, "carl", "pw", today_, false).outcome, LoginOutcome::Admitted);
}

TEST(UserLoginRewriteTest, InPlaceChangesTouchOnlyTheirRecord) {
    jxtest::TempFolder temp;
    const std::string path = (temp / "JXSECURE.DBF").string();
    dbase::Table t(UsersColumns());
    t.AddRow({"amy", MakeVerifier("a"), "Amy", "", "A"});
    t.AddRow({"bob", MakeVerifier("b"), "Bob", "", "A"});
    dbase::WriteTable(path, t);
    const std::string before = files::ReadAllBytes(path);

    RewritePassword(path, 1, "new");
    DisableUser(path, 1);
    const std::string after = files::ReadAllBytes(path);
    // Start of bob's record, one record past the header; all bytes before it, header included,
    // must stay the same.
    const size_t secondRecord = static_cast<size_t>(t.HeaderLength() + t.RecordLength());
    EXPECT_EQ(after.substr(0, secondRecord), before.substr(0, secondRecord));
    const dbase::Table back = dbase::ReadTable(path);
    EXPECT_TRUE(VerifyPassword("NEW", back.Text(1, 1)));
    EXPECT_EQ(back.Text(1, 4), "I");
    EXPECT_EQ(back.Text(1, 2), "Bob");
    EXPECT_EQ(after.size(), before.size());
}

}  // namespace
}  // namespace users
