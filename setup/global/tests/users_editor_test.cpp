/*
 * Checks the users editor from cell edits and validation to the table and index it writes, and
 * also the administrator login and the date picker's conversions. Editors start either from
 * entries built in memory or from a list read back with ReadUsers after an earlier save. Typed
 * passwords travel in newPassword until WriteUsers turns them into verifiers. The failure tests
 * inject an error into the save and then compare both files with bytes read beforehand.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "setup/global/UsersEditor.h"
#include "setup/global/tests/GlobalTestSupport.h"
#include "testing/TempFolder.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/SecurityFile.h"

namespace jxglobal {
namespace {

using Strings = std::vector<std::string>;
using users::UserEntry;

// The constructor body runs after temp_ exists, so the data folder is redirected before a test
// asks for the security file. The save hook and the environment variable belong to the whole
// process; the destructor resets both so that a failing hook does not reach later tests.
class UsersEditorTest : public ::testing::Test {
protected:
    UsersEditorTest() { setenv("XDG_DATA_HOME", (temp_ / "data").c_str(), 1); }
    ~UsersEditorTest() override {
        users::SetSaveStepHookForTesting({});
        unsetenv("XDG_DATA_HOME");
    }
    std::string File() const { return users::GetSecurityFile(); }
    // Starts an editor on the given entries without reading or writing the file, so invalid rows
    // can be set up as well.
    UsersEditor Editor(std::vector<UserEntry> entries) const {
        users::UserList list;
        list.entries = std::move(entries);
        return UsersEditor(File(), std::move(list));
    }
    // An entry that passes validation unless the arguments spoil it. The second field, the stored
    // verifier, is empty, so passing nullopt for `typed` gives a user with no password of either
    // kind.
    static UserEntry User(std::string id, std::optional<std::string> typed = std::string("pw")) {
        return UserEntry{std::move(id), "", "Ident", "", "A", std::move(typed)};
    }

    jxtest::TempFolder temp_;
    globaltest::Messages messages_;
};

TEST_F(UsersEditorTest, ChecksOpenTheFailingCell) {
    // Shared by two cases: 07-02-30 has the right shape but is no day of the calendar, and 1/2/03
    // has the wrong shape. 2049-01-01 has 10 characters and gets the length message instead, so
    // the length is judged before the format.
    const std::string expiryFormat =
        "JX Setup Global: Invalid Expiry Date. Must Use Format YY-MM-DD or blank for no Expiry Date";
    const struct {
        std::vector<UserEntry> rows;
        std::string shown;
        int row, col;
    } cases[] = {
        {{User("Bob"), User("BOB")}, "JX Setup Global: Invalid User Name. User Name must be unique.", 2, 0},
        {{User("  ")}, "JX Setup Global: Invalid User Name. Cannot be blank", 1, 0},
        {{User("ElevenChars")},
         "JX Setup Global: Invalid User ID. User ID must not be longer than 10 characters",
         1,
         0},
        {{User("new", std::nullopt)}, "JX Setup Global: Invalid Password. Password Cannot be blank", 1, 1},
        {{User("a", std::string(21, 'x'))},
         "JX Setup Global: Invalid Password. Password must not be longer than 20 characters",
         1,
         1},
        {{UserEntry{"a", "", "", "", "A", "pw"}},
         "JX Setup Global: Invalid User Identifier. User Identifier Cannot be blank",
         1,
         4},
        {{UserEntry{"a", "", "id", "07-02-30", "A", "pw"}}, expiryFormat, 1, 3},
        {{UserEntry{"a", "", "id", "1/2/03", "A", "pw"}}, expiryFormat, 1, 3},
        {{UserEntry{"a", "", "id", "2049-01-01", "A", "pw"}},
         "JX Setup Global: Invalid Expiry Date. Expiry Date must not be longer than 8 characters",
         1,
         3},
    };
    // Rows count from 1 and columns from 0. For Bob and BOB the second row is reported, as names
    // are compared in any letter case.
    for (const auto& c : cases) {
        UsersEditor editor = Editor(c.rows);
        const auto invalid = editor.Validate_Security();
        // ASSERT and not EXPECT, because the checks below dereference the result.
        ASSERT_TRUE(invalid) << c.shown;
        EXPECT_EQ(messages_.Take(), Strings{c.shown});
        EXPECT_EQ(invalid->row, c.row) << c.shown;
        EXPECT_EQ(invalid->col, c.col) << c.shown;
    }
}

TEST_F(UsersEditorTest, SettingsAreAppliedAndUntypedPasswordsKeepTheirVerifier) {
    const std::string verifier = users::MakeVerifier("old");
    // Amy has a stored verifier, no typed password, the untouched date pattern and no status; Bob
    // has only a typed password. The grid masks both alike. After the save Amy's status is I, her
    // expiry date is empty and her verifier is the same text as before.
    UsersEditor editor = Editor({UserEntry{"amy", verifier, "Amy", "yy-mm-dd", "", std::nullopt},
                                 UserEntry{"bob", "", "Bob", "49-05-01", "A", " Secret "}});
    EXPECT_EQ(editor.CellText(1, colPassword), kPasswordMask);
    EXPECT_EQ(editor.CellText(2, colPassword), kPasswordMask);
    ASSERT_FALSE(editor.Validate_Security());
    ASSERT_TRUE(editor.WriteUsers());
    EXPECT_TRUE(messages_.Take().empty());

    const users::UserList back = users::ReadUsers(File());
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[0].status, "I");
    EXPECT_EQ(back.entries[0].expDate, "");
    EXPECT_EQ(back.entries[0].password, verifier);
    // The typed text was " Secret " with blanks and mixed case; SECRET verifies, so outer blanks
    // and letter case do not count.
    EXPECT_TRUE(users::VerifyPassword("SECRET", back.entries[1].password));
    // Verifying alone would also succeed if the table held readable text, so its raw bytes are
    // searched too.
    EXPECT_EQ(files::ReadAllBytes(users::TablePath(File())).find("SECRET"), std::string::npos);
    EXPECT_TRUE(files::exists(users::IndexPath(File())));
    EXPECT_FALSE(editor.DataChanged());
}

TEST_F(UsersEditorTest, PasswordCellTakesTypedTextAndShowsTheMask) {
    UsersEditor editor = Editor({User("amy", std::nullopt)});
    EXPECT_EQ(editor.CellText(1, colPassword), "");
    // Putting empty text into the cell sets no new password, so passing through it leaves the user
    // as before. Cells count rows from 1, while Entries() counts from 0.
    editor.SetCell(1, colPassword, "");
    EXPECT_FALSE(editor.Entries()[0].newPassword);
    editor.SetCell(1, colPassword, "typed");
    EXPECT_EQ(editor.Entries()[0].newPassword, "typed");
    EXPECT_EQ(editor.CellText(1, colPassword), kPasswordMask);
}

TEST_F(UsersEditorTest, NoRowsLeftRemovesTableAndIndex) {
    UsersEditor first = Editor({User("amy")});
    ASSERT_TRUE(first.WriteUsers());
    // Reads the saved list back, so that the files to be removed exist and the editor's only row
    // comes from them. Saving after that row is deleted removes table and index instead of writing
    // empty ones.
    UsersEditor editor(File(), users::ReadUsers(File()));
    editor.DeleteUser(1);
    EXPECT_TRUE(editor.DataChanged());
    ASSERT_TRUE(editor.WriteUsers());
    EXPECT_FALSE(files::exists(users::TablePath(File())));
    EXPECT_FALSE(files::exists(users::IndexPath(File())));
}

TEST_F(UsersEditorTest, FailedWriteIsShownAndLeavesTheOldTable) {
    ASSERT_TRUE(Editor({User("amy")}).WriteUsers());
    const std::string before = files::ReadAllBytes(users::TablePath(File()));
    const std::string indexBefore = files::ReadAllBytes(users::IndexPath(File()));
    UsersEditor editor(File(), users::ReadUsers(File()));
    // Gives the editor an unsaved change, so the flags below can show that the failed write did
    // not clear it.
    editor.Add_User();
    // Earlier save steps pass and the error comes at the rename, when the new content has been
    // prepared but must not yet show in either file.
    users::SetSaveStepHookForTesting([](std::string_view step) {
        if (step == "rename") throw vb::Error(75, "test", "Path/File access error");
    });
    EXPECT_FALSE(editor.WriteUsers());
    EXPECT_EQ(messages_.Take(), Strings{"JX Setup Global: Path/File access error"});
    EXPECT_TRUE(editor.DataChanged());
    EXPECT_TRUE(editor.SaveEnabled());
    EXPECT_EQ(files::ReadAllBytes(users::TablePath(File())), before);
    EXPECT_EQ(files::ReadAllBytes(users::IndexPath(File())), indexBefore);
}

// A disk that fills while the new pair is written: the failure is shown and both files stay.
TEST_F(UsersEditorTest, AFullDiskIsShownAndLeavesTheTableAndItsIndex) {
    ASSERT_TRUE(Editor({User("amy")}).WriteUsers());
    const std::string table = files::ReadAllBytes(users::TablePath(File()));
    const std::string index = files::ReadAllBytes(users::IndexPath(File()));
    UsersEditor editor(File(), users::ReadUsers(File()));
    editor.Add_User();
    // This fault lasts until it is set back to 0, so the result is kept in a variable and the
    // fault is cleared before the checks.
    files::SetWriteFaultForTesting(ENOSPC);
    const bool written = editor.WriteUsers();
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(written);
    EXPECT_EQ(messages_.Take(), Strings{"JX Setup Global: Disk full"});
    EXPECT_TRUE(editor.DataChanged());
    EXPECT_EQ(files::ReadAllBytes(users::TablePath(File())), table);
    EXPECT_EQ(files::ReadAllBytes(users::IndexPath(File())), index);
}

TEST_F(UsersEditorTest, AdministratorLogin) {
    users::UserList list;
    list.entries = {UserEntry{"Admin", users::MakeVerifier("boss"), "", "", "I", std::nullopt}};
    // admin is the index of the administrator in entries, with -1 for none; then even the right
    // name and password fail.
    list.admin = 0;
    EXPECT_TRUE(AdminLoginSucceeds(list, "admin", " BOSS"));
    EXPECT_FALSE(AdminLoginSucceeds(list, " admin", "boss"));
    EXPECT_FALSE(AdminLoginSucceeds(list, "admin", "bos"));
    list.admin = -1;
    EXPECT_FALSE(AdminLoginSucceeds(list, "admin", "boss"));
}

TEST(DatePickerDatesTest, OpensOnTheCellsCenturyOrToday) {
    // Today is passed in, so the results do not depend on the clock. Two-digit years up to 49
    // belong to 2000 and those from 50 to 1900: 49 opens on 2049, 50 on 1950. An empty cell or the
    // bare pattern opens on today.
    const CalendarDate today{2026, 12, 19};
    EXPECT_EQ(PickerStartDate("49-05-01", today), (CalendarDate{2049, 5, 1}));
    EXPECT_EQ(PickerStartDate("50-05-01", today), (CalendarDate{1950, 5, 1}));
    EXPECT_EQ(PickerStartDate("", today), today);
    EXPECT_EQ(PickerStartDate("YY-MM-DD", today), today);
    EXPECT_EQ(PickedDateText({2049, 5, 1}), "49-05-01");
    EXPECT_EQ(PickedDateText({1999, 12, 31}), "99-12-31");
    EXPECT_EQ(PickedDateText({2000, 1, 2}), "00-01-02");
}

}  // namespace
}  // namespace jxglobal
