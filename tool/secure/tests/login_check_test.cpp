/*
 * Exercises LoginCheck against a real table file in a temporary folder that is written anew for
 * each test. The tests pass entries to Ok(), compare the messages and flags of the returned step,
 * and then read the file back to see which records changed. Write faults are injected through
 * files::SetWriteFaultForTesting to reach the paths where a disable, a verifier refresh or a
 * password change fails. Both that fault and the list of locked users outlive a LoginCheck object,
 * so the fixture resets them around the tests.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <cerrno>
#include <cstdlib>

#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"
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
        // A deleted BOB ahead of the live one: a lookup that ignored the deletion mark would read,
        // or write, the wrong record.
        table.AppendRow(dbase::Row{true, {"BOB", "", "Deleted Bob", "", "A"}});
        // Expires on the very day used as today_, which still admits; DORA below expired one day
        // earlier.
        table.AddRow({"BOB", users::MakeVerifier("secret"), "Bob Baker", "26-12-19", "A"});
        table.AddRow({"CARL", users::MakeVerifier("pw"), "Carl", "", "I"});
        table.AddRow({"DORA", users::MakeVerifier("pw"), "Dora", "26-12-18", "A"});
        table.AddRow({"LONGNAME12", users::MakeVerifier("pw"), "Long", "49-12-31", "A"});
        // A plain value instead of a verifier, as the case "old" needs it.
        table.AddRow({"OLD", "PLAIN", "Old plain", "", "A"});
        dbase::WriteTable(path_, table);
        // The list lasts as long as the process, so a BOB locked by one test would be refused in
        // the next.
        LoginCheck::ForgetLockedUsersForTesting();
    }
    void TearDown() override {
        // Repeated here because a failed assertion can end a test before it clears the fault
        // itself.
        files::SetWriteFaultForTesting(0);
        LoginCheck::ForgetLockedUsersForTesting();
    }
    std::string Password(const std::string& user) const {
        const dbase::Table table = dbase::ReadTable(path_);
        for (size_t row = 0; row < table.Rows().size(); ++row)
            if (!table.Rows()[row].deleted && table.Text(row, 0) == user) return table.Text(row, 1);
        // Stands for "no live record". No record of the fixture holds "?", so a missing user shows
        // up as a failed comparison.
        return "?";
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
    // A fixed date, so that the expiry dates in the table keep their meaning whenever the tests
    // run.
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
        // A new object for each case: the count is then exactly 0 or 1, and the cases together do
        // not run into the limit of three.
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
    // DORA is expired as well, but this has to count as a wrong password, or BOB's failure below
    // would be the second and not the third. The password is thus judged before the expiry date.
    check.Ok(Entries("dora", "wrong"), today_);
    const LoginStep last = check.Ok(Entries("bob", "wrong"), today_);
    EXPECT_EQ(Texts(last),
              (std::vector<std::string>{"Invalid Password!",
                                        "Maximum Attempts Exceeded ... User Name is Now Disabled"}));
    EXPECT_TRUE(last.close);
    EXPECT_TRUE(last.cancel);
    // The three failures named nobody, DORA and BOB. Only the last one's record is changed, so
    // DORA keeps her "A".
    EXPECT_EQ(Status("BOB"), "I");
    EXPECT_EQ(Status("DORA"), "A");

    LoginCheck denied(path_, false);
    // The reverse order: two failures for OLD, then an unknown name. The limit is reached with no
    // record to disable, so the dialog is denied and OLD stays active.
    denied.Ok(Entries("old", "x"), today_);
    denied.Ok(Entries("old", "y"), today_);
    EXPECT_EQ(
        Texts(denied.Ok(Entries("nobody", "x"), today_)),
        (std::vector<std::string>{"Invalid User Name!", "Maximum Attempts Exceeded ... Access Denied!"}));
    EXPECT_EQ(Status("OLD"), "A");
}

// A disable that cannot be written is never announced as made: the message names the reason, the
// login is refused, and the user stays refused in this process though the table still says "A".
TEST_F(LoginCheckTest, DisableThatCannotBeWrittenLocksTheUserInThisProcess) {
    // The raw bytes of the file, so that the comparison below also notices a change outside the
    // status column.
    const std::string before = temp_.Read("JXSECURE.DBF");
    LoginCheck check(path_, false);
    check.Ok(Entries("bob", "wrong1"), today_);
    check.Ok(Entries("bob", "wrong2"), today_);
    // Set just before the third attempt, the one that tries to write the status. The two before it
    // only count.
    files::SetWriteFaultForTesting(EACCES);
    const LoginStep last = check.Ok(Entries("bob", "wrong3"), today_);
    // Cleared before the further attempts: those are refused because of the lock, not because of a
    // fault that is still active.
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(Texts(last),
              (std::vector<std::string>{
                  "Invalid Password!",
                  "Maximum Attempts Exceeded ... Access Denied! The User Name could not be Disabled "
                  "in the Security File: Permission denied"}));
    EXPECT_TRUE(last.close);
    EXPECT_TRUE(last.cancel);
    EXPECT_TRUE(last.userIdentification.empty());
    EXPECT_EQ(temp_.Read("JXSECURE.DBF"), before);
    EXPECT_EQ(Status("BOB"), "A");

    // Further attempts, right password or wrong, any spelling of the name, a new dialog: refused
    // at once and not counted. Other users still log in.
    for (const auto& [name, password] : std::vector<std::pair<std::string, std::string>>{
             {"bob", "secret"}, {"BOB  ", "wrong"}, {"Bob", "Secret"}}) {
        // The new object starts with a count of 0, so the refusal can only come from the list
        // shared by the process.
        LoginCheck next(path_, false);
        const LoginStep step = next.Ok(Entries(name, password), today_);
        EXPECT_EQ(Texts(step), std::vector<std::string>{"User Name Locked: Maximum Attempts Exceeded!"})
            << name;
        EXPECT_TRUE(step.close && step.cancel) << name;
        EXPECT_TRUE(step.userName.empty() && step.userIdentification.empty()) << name;
        EXPECT_EQ(next.Failures(), 0) << name;
    }
    LoginCheck other(path_, false);
    // OLD was not involved in the failures, so the lock on BOB must leave this login alone.
    EXPECT_TRUE(other.Ok(Entries("old", "plain"), today_).close);
    EXPECT_FALSE(other.Ok(Entries("old", "plain"), today_).cancel);
}

// A verifier weaker than today's costs but above the floor admits, and the login stores a fresh
// one at today's costs in that record alone; a failed rewrite leaves the login standing.
TEST_F(LoginCheckTest, LoginRewritesAWeakVerifier) {
    // sodium_init() returns 0 the first time, 1 when the library is already initialised and -1 on
    // failure, so both 0 and 1 are accepted.
    ASSERT_GE(sodium_init(), 0);
    char weak[crypto_pwhash_STRBYTES];
    // The arguments after "PW" are its length 2, the operations limit 2 and a memory limit of 32
    // MiB. The text is upper case, yet the logins below type "pw" and are admitted.
    ASSERT_EQ(crypto_pwhash_str_alg(weak, "PW", 2, 2, 32 * 1024 * 1024, crypto_pwhash_ALG_ARGON2ID13), 0);
    dbase::Table table = dbase::ReadTable(path_);
    // EVE and FRED get the same verifier, so a rewrite that hit the wrong one of the two records
    // would show.
    table.AddRow({"EVE", weak, "Eve", "", "A"});
    table.AddRow({"FRED", weak, "Fred", "", "A"});
    dbase::WriteTable(path_, table);
    const std::string bob = Password("BOB");

    // The fault hits the refresh that follows a successful check. The login must close the dialog
    // all the same, and FRED's record must keep the weak value.
    files::SetWriteFaultForTesting(EIO);
    LoginCheck failing(path_, false);
    EXPECT_TRUE(failing.Ok(Entries("fred", "pw"), today_).close);
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(Password("FRED"), weak);

    LoginCheck check(path_, false);
    const LoginStep step = check.Ok(Entries("eve", "pw"), today_);
    EXPECT_TRUE(step.close);
    EXPECT_TRUE(Texts(step).empty());
    const std::string fresh = Password("EVE");
    EXPECT_NE(fresh, weak);
    EXPECT_FALSE(users::NeedsFreshVerifier(fresh));
    // The new verifier must still stand for the same password, or the next login would fail.
    EXPECT_TRUE(users::VerifyPassword("PW", fresh));
    EXPECT_EQ(Password("BOB"), bob);
    // FRED has not logged in since the fault was cleared, so his record must still hold the weak
    // verifier after EVE's was replaced.
    EXPECT_EQ(Password("FRED"), weak);

    // A verifier at today's costs is left as it is.
    LoginCheck again(path_, false);
    EXPECT_TRUE(again.Ok(Entries("eve", "pw"), today_).close);
    // The value stored by the previous login is still there, so this login wrote no other
    // verifier.
    EXPECT_EQ(Password("EVE"), fresh);
}

// Neither what was typed nor a stored verifier reaches the messages, the login's results, a trace
// line or standard error on the paths that write the table.
TEST_F(LoginCheckTest, SecretsStayOutOfMessagesTracesAndErrors) {
    const std::string tracePath = (temp_ / "trace.log").string();
    temp_.Write("trace.log", "");
    setenv("JX_TRACE", tracePath.c_str(), 1);
    trace::ResetForTesting();
    const std::string stored = Password("BOB");
    // The first three are wrong passwords that lead to the limit, "secret" is BOB's right one, and
    // the last is the new password of the failed change.
    const std::string typed[] = {"Typed-Wrong-1", "Typed-Wrong-2", "Typed-Wrong-3", "secret", "Fresh-New-9"};
    std::vector<LoginStep> steps;
    ::testing::internal::CaptureStderr();
    {
        LoginCheck check(path_, false);
        steps.push_back(check.Ok(Entries("bob", typed[0]), today_));
        steps.push_back(check.Ok(Entries("bob", typed[1]), today_));
        // Makes the disable at the third failure fail. This brings the error's text into the
        // message and puts BOB on the list of locked users.
        files::SetWriteFaultForTesting(ENOSPC);
        steps.push_back(check.Ok(Entries("bob", typed[2]), today_));
        files::SetWriteFaultForTesting(0);
        // The right password, but BOB is locked by now, so this step delivers the "User Name
        // Locked" message.
        steps.push_back(check.Ok(Entries("bob", typed[3]), today_));
    }
    {
        // Without this the change would end at the lock and not get as far as writing the table.
        LoginCheck::ForgetLockedUsersForTesting();
        LoginCheck check(path_, false);
        LoginEntries change = Entries("bob", typed[3]);
        change.changePassword = true;
        change.newPassword1 = change.newPassword2 = typed[4];
        // The old password is accepted and the new one passes its checks; then the write fails,
        // and the error's description becomes the message.
        files::SetWriteFaultForTesting(EIO);
        steps.push_back(check.Ok(change, today_));
        files::SetWriteFaultForTesting(0);
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    const std::string traced = temp_.Read("trace.log");

    std::string shown;
    for (const LoginStep& step : steps) {
        for (const auto& m : step.messages) shown += m.text + "\n";
        // The step's password field is left out on purpose, since it hands the typed password back
        // to the caller.
        shown += step.userName + step.userIdentification + "\n";
    }
    EXPECT_NE(shown.find("Disk full"), std::string::npos);  // the new paths did run
    EXPECT_NE(shown.find("User Name Locked"), std::string::npos);
    // The verifier's parts are separated by "$" and the last one is the hash. Searching for it
    // finds the hash even where the rest of the verifier is missing; "$argon2" below finds the
    // beginning.
    const std::string hash = stored.substr(stored.rfind('$') + 1);
    for (const std::string& where : {shown, traced, errors}) {
        for (const std::string& secret : typed) {
            EXPECT_EQ(where.find(secret), std::string::npos) << secret << " in " << where;
            // Case does not matter when a password is verified, so an upper-cased copy would give
            // away just as much and is searched for too.
            EXPECT_EQ(vb::UCase(where).find(vb::UCase(secret)), std::string::npos) << secret;
        }
        EXPECT_EQ(where.find(hash), std::string::npos) << where;
        EXPECT_EQ(where.find("$argon2"), std::string::npos) << where;
    }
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
        // The same object takes all four refusals. That is more than the limit of three, yet the
        // dialog stays open, because a refused new password is not a failed login.
        const LoginStep step = check.Ok(entries, today_);
        EXPECT_EQ(Texts(step), std::vector<std::string>{r.message}) << r.first;
        EXPECT_FALSE(step.close);
    }
    EXPECT_EQ(check.Failures(), 0);
    // The old password was verified four times, and still not a byte of the file has changed.
    EXPECT_EQ(temp_.Read("JXSECURE.DBF"), before);

    entries.newPassword1 = "Fresh1";
    entries.newPassword2 = "fresh1";
    const LoginStep changed = check.Ok(entries, today_);
    EXPECT_EQ(Texts(changed), std::vector<std::string>{"Your New Password is Now in Effect"});
    EXPECT_EQ(changed.messages.front().icon, ui::vbInformation);
    EXPECT_TRUE(changed.close);
    EXPECT_EQ(changed.password, "Fresh1");
    const std::string after = temp_.Read("JXSECURE.DBF");
    // The record is overwritten in place, so the file keeps its size. Ends the test if not, before
    // the contents are looked at.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after.find(std::string("Bob Baker")), std::string::npos);
    // The new password must not stand in the file as plain text.
    EXPECT_EQ(after.find("Fresh1"), std::string::npos);

    LoginCheck again(path_, false);
    EXPECT_TRUE(again.Ok(Entries("bob", "FRESH1"), today_).close);
    // The old password must stop working once the new one is stored.
    EXPECT_FALSE(again.Ok(Entries("bob", "secret"), today_).close);
}

TEST_F(LoginCheckTest, TableNotYetSavedByTheEditorRefusesTheChange) {
    // The PASSWORD column has 20 characters here, less than a verifier needs. The plain value
    // still logs BOB in, so the refusal below concerns the change alone.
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
    // The named table does not exist. Had it been read, the step would carry "Security File not
    // Found!" and stay open.
    LoginCheck check((temp_ / "none.dbf").string(), true);
    const LoginStep step = check.Ok(Entries("  anyone ", " typed "), today_);
    EXPECT_TRUE(step.close);
    EXPECT_EQ(step.userName, "anyone");
    EXPECT_EQ(step.userIdentification, "anyone");
    EXPECT_EQ(step.password, "typed");
}

}  // namespace
