/*
 * Tests the users table from the pointer to its folder, through the password verifiers, to the
 * bytes and permissions of the saved files. Most tests save a list with Write_Security and then
 * look at the result twice over: through ReadUsers or dbase::ReadTable, and as raw bytes. Two
 * kinds of hook drive the failure cases: the save step hook stops or observes a save between its
 * phases, and the file step hook makes a single file operation fail. Both outlive the call that
 * set them, so they have to be cleared again. The files live in a temporary folder, and the
 * recycle bin is redirected there too.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "platform/dbase/Index.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/SecurityFile.h"
#include "tool/users/UserLogin.h"
#include "tool/users/UsersTable.h"

namespace users {
namespace {

// Reads a 16-bit number with the low byte first, as dBASE headers store it. The casts to unsigned
// char keep a byte of 0x80 or more from being sign-extended into the upper bits.
unsigned Word(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]))
                                                   << 8;
}

// Gives each test a folder "sec" for the table and a recycle bin of its own under "data".
class UsersTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recycle bin follows XDG_DATA_HOME, so the copies a save makes land in data/Trash
        // instead of the bin of the user running the tests.
        setenv("XDG_DATA_HOME", (temp_ / "data").c_str(), 1);
        files::createFolder((temp_ / "sec").string());
    }
    void TearDown() override {
        // The hook is a static of the table code and would otherwise run in the next test, with
        // references to locals that are gone.
        SetSaveStepHookForTesting({});
        unsetenv("XDG_DATA_HOME");
    }
    // Spelled differently from Table() on purpose: only the folder of the security file counts,
    // and the table in it is JXSECURE.DBF.
    std::string SecurityFile() const { return (temp_ / "sec" / "JXsecure.dbf").string(); }
    std::string Table() const { return (temp_ / "sec" / "JXSECURE.DBF").string(); }
    // A typed password takes precedence over the stored one in a save; pass std::nullopt to have
    // `stored` used.
    static UserEntry User(std::string id, std::optional<std::string> typed, std::string stored = "") {
        return UserEntry{std::move(id), std::move(stored), "Ident", "", "A", std::move(typed)};
    }
    void ExpectEachFailedStepLeavesThePair(bool exchanges);

    jxtest::TempFolder temp_;
};

// The first four texts fall back: no quotes, a lone quote, a relative path, no equals sign. Of
// several usable lines the last one wins, but an unusable later line does not cancel an earlier
// good one, as the last case shows.
TEST(SecurityFileTest, PointerLinesNameTheTableOnlyWhenQuotedAndAbsolute) {
    const std::string fallback = "C:\\Windows\\System32\\JXsecure.dbf";
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"JXSECURE.SECURITYFILE = D:\\Sec\\JXSECURE.DBF\r\n", "C:\\Windows\\System32\\JXsecure.dbf"},
        {"JXSECURE.SECURITYFILE = \"\r\n", "C:\\Windows\\System32\\JXsecure.dbf"},
        {"JXSECURE.SECURITYFILE = \"Sec\\JXSECURE.DBF\"\r\n", "C:\\Windows\\System32\\JXsecure.dbf"},
        {"JXSECURE.SECURITYFILE \"D:\\Sec\\JXSECURE.DBF\"\r\n", "C:\\Windows\\System32\\JXsecure.dbf"},
        {"  jxsecure.securityfile = \"D:\\Sec\\JXSECURE.DBF\"  \r\n", "D:\\Sec\\JXSECURE.DBF"},
        {"JXSECURE.SECURITYFILE=\"D:\\A\\x.dbf\"\r\nJXSECURE.SECURITYFILE=\"\\\\srv\\s\\y.dbf\"\r\n",
         "\\\\srv\\s\\y.dbf"},
        {"JXSECURE.SECURITYFILE=\"D:\\A\\x.dbf\"\r\nJXSECURE.SECURITYFILE=\"\"\"\r\n", "D:\\A\\x.dbf"},
    };
    for (const auto& c : cases) EXPECT_EQ(SecurityFileFromPointer(c.text, fallback), c.expected) << c.text;
    // Case 4 is the indented lower-case line, whose path has a folder other than the fallback's.
    EXPECT_EQ(SecurityFolder(SecurityFileFromPointer(cases[4].text, fallback)), "D:\\Sec\\");
}

TEST_F(UsersTableTest, DefaultFileIsInTheSystemFolderAndThePointerMovesIt) {
    EXPECT_EQ(files::FileNameOf(GetSecurityFile()), "JXsecure.dbf");
    EXPECT_EQ(SecurityFolder(GetSecurityFile()), files::WithTrailingSeparator(files::SystemDirectory()));
    // The pointer names Users.dbf, yet the table path ends in JXSECURE.DBF: the pointer moves the
    // folder, not the file name.
    temp_.Write("system/JXsecure.jxx", "x = 1\r\nJXSECURE.SECURITYFILE = \"D:\\Sec\\Users.dbf\"\r\n");
    EXPECT_EQ(TablePath(GetSecurityFile()), "D:\\Sec\\JXSECURE.DBF");
}

TEST_F(UsersTableTest, WrittenTableHasTheFiveColumnsByteByByte) {
    Write_Security(SecurityFile(), {User("bob", " Secret ")});
    const std::string b = files::ReadAllBytes(Table());
    // 0x03 marks a dBASE III table without a memo file.
    EXPECT_EQ(b[0], 0x03);
    // Header length: 32 fixed bytes, five 32-byte column descriptors and the terminator, 193 in
    // all.
    EXPECT_EQ(Word(b, 8), 32u + 5 * 32 + 1);
    // Record length: the deletion flag and the five widths, 168 in all.
    EXPECT_EQ(Word(b, 10), 1u + 10 + 128 + 20 + 8 + 1);
    const struct {
        const char* name;
        unsigned width;
    } columns[] = {{"USERID", 10}, {"PASSWORD", 128}, {"IDENTIFIER", 20}, {"EXPDATE", 8}, {"STATUS", 1}};
    for (size_t i = 0; i < 5; ++i) {
        // Within a descriptor the name starts at byte 0 and ends with a NUL, the type is at 11 and
        // the width at 16.
        const size_t at = 32 + 32 * i;
        EXPECT_EQ(std::string(b.c_str() + at), columns[i].name);
        EXPECT_EQ(b[at + 11], 'C');
        EXPECT_EQ(static_cast<unsigned char>(b[at + 16]), columns[i].width);
    }
    EXPECT_EQ(b[32 + 5 * 32], 0x0D);
    const size_t record = 32 + 5 * 32 + 1;
    // The leading blank is the deletion flag of a live record; "bob" is padded to its ten
    // characters.
    EXPECT_EQ(b.substr(record, 11), " bob       ");
    // PASSWORD starts after the flag and the ten characters of USERID, hence offset 11.
    EXPECT_EQ(b.substr(record + 11, 10), "$argon2id$");

    const dbase::Table back = dbase::ReadTable(Table());
    ASSERT_EQ(back.Rows().size(), 1u);
    EXPECT_EQ(back.Text(0, 0), "bob");
    EXPECT_EQ(back.Text(0, 2), "Ident");
    EXPECT_EQ(back.Text(0, 4), "A");
}

TEST_F(UsersTableTest, TypedPasswordIsStoredAsAVerifierOfItsNormalForm) {
    Write_Security(SecurityFile(), {User("bob", " Secret ")});
    const UserList list = ReadUsers(SecurityFile());
    ASSERT_EQ(list.entries.size(), 1u);
    const std::string stored = list.entries[0].password;
    EXPECT_TRUE(IsVerifier(stored));
    // " Secret " is trimmed and upper-cased before hashing, so SECRET is the form that could leak
    // into the file.
    EXPECT_EQ(files::ReadAllBytes(Table()).find("SECRET"), std::string::npos);
    EXPECT_TRUE(VerifyPassword("secret", stored));
    EXPECT_TRUE(VerifyPassword("SECRET", stored));
    EXPECT_FALSE(VerifyPassword("secrets", stored));
}

// A verifier of "pw" made by the hashing library with the given costs.
std::string VerifierWith(unsigned long long passes, size_t memoryKiB,
                         int algorithm = crypto_pwhash_ALG_ARGON2ID13) {
    // sodium_init gives 1 when the library is already initialised, which is as good as 0; only -1
    // is a failure.
    EXPECT_GE(sodium_init(), 0);
    char out[crypto_pwhash_STRBYTES];
    // The library hashes the bytes as given, so the normal form "PW" is passed here for
    // VerifyPassword("pw", ...) to match. It takes the memory in bytes, hence the factor 1024.
    EXPECT_EQ(crypto_pwhash_str_alg(out, "PW", 2, passes, memoryKiB * 1024, algorithm), 0);
    return out;
}

// Stored verifiers set their own costs: any Argon2id text from the floor up to the ceiling is
// checked, weaker ones and other algorithms are refused, and one that asks for more than the
// ceiling is refused at once rather than computed (the 4 GB one would take minutes).
TEST(PasswordVerifierTest, AcceptedVerifiersByTheirCostsAndForm) {
    const std::string today = MakeVerifier("pw");
    // Real salt and hash text to put behind hand-written costs, so that those cases fail for their
    // costs or version and not for a malformed tail.
    const std::string salted = today.substr(today.find('$', today.find("p=")));  // "$salt$hash"
    // `verifies` tells whether "pw" is accepted, `fresh` whether the verifier should be replaced.
    // Only accepted verifiers cheaper than today's are fresh: 19 MiB and 32 MiB with two passes.
    // Both minimums apply separately: one pass is refused even with 64 MiB, and 8 MiB even with
    // two passes.
    struct Case {
        std::string name, stored;
        bool verifies, fresh;
    } cases[] = {
        {"today's costs", today, true, false},
        {"more passes", VerifierWith(3, 64 * 1024), true, false},
        {"more memory", VerifierWith(2, 96 * 1024), true, false},
        {"at the floor", VerifierWith(2, 19 * 1024), true, true},
        {"between floor and today", VerifierWith(2, 32 * 1024), true, true},
        {"one pass", VerifierWith(1, 64 * 1024), false, false},
        {"too little memory", VerifierWith(2, 8 * 1024), false, false},
        {"Argon2i", VerifierWith(3, 64 * 1024, crypto_pwhash_ALG_ARGON2I13), false, false},
        {"bcrypt form", "$2y$10$abcdefghijklmnopqrstuuABCDEFGHIJKLMNOPQRSTUVWXYZ01234", false, false},
        {"over the ceiling", "$argon2id$v=19$m=4194304,t=2000,p=1" + salted, false, false},
        {"other version", "$argon2id$v=16$m=65536,t=2,p=1" + salted, false, false},
        {"no costs", "$argon2id$garbage", false, false},
        {"costs not numbers", "$argon2id$v=19$m=lots,t=2,p=1" + salted, false, false},
        {"no hash", today.substr(0, today.rfind('$')), false, false},
        {"hash cut short", today.substr(0, today.size() - 8), false, false},
        {"bad base64", today.substr(0, today.size() - 4) + "!!!!", false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerifyPassword("pw", c.stored), c.verifies) << c.name;
        EXPECT_EQ(NeedsFreshVerifier(c.stored), c.fresh) << c.name;
        if (!c.stored.empty()) {
            EXPECT_TRUE(IsVerifier(c.stored)) << c.name;  // never compared as a plain password
            // Offers the stored text itself as the password; a comparison as plain text would
            // accept it.
            EXPECT_FALSE(VerifyPassword(c.stored, c.stored)) << c.name;
        }
    }
    // Acceptable costs alone must not admit: the password still has to match.
    EXPECT_FALSE(VerifyPassword("other", VerifierWith(3, 64 * 1024)));
    // The floor is the code's own figure, whatever the library's recommendation is today.
    EXPECT_GE(TodaysCosts().memoryKiB, kWeakestAcceptedCosts.memoryKiB);
    EXPECT_GE(TodaysCosts().passes, kWeakestAcceptedCosts.passes);
}

TEST_F(UsersTableTest, LegacyPlainPasswordIsAcceptedAndBecomesAVerifierAtTheNextSave) {
    // The old layout has a PASSWORD column of 20. Reading goes by column position, so the width
    // does not matter; the save below writes the new layout.
    dbase::Table legacy({{"USERID", 'C', 10},
                         {"PASSWORD", 'C', 20},
                         {"IDENTIFIER", 'C', 20},
                         {"EXPDATE", 'C', 8},
                         {"STATUS", 'C', 1}});
    legacy.AddRow({"Admin", "ABC", "Boss", "", "A"});
    dbase::WriteTable(Table(), legacy);

    UserList list = ReadUsers(SecurityFile());
    ASSERT_EQ(list.admin, 0);
    EXPECT_TRUE(VerifyPassword("abc", list.entries[0].password));
    EXPECT_FALSE(VerifyPassword("abd", list.entries[0].password));
    // No entry has a newPassword here; the save itself recognises the plain text and hashes it.
    Write_Security(SecurityFile(), list.entries);

    list = ReadUsers(SecurityFile());
    EXPECT_TRUE(IsVerifier(list.entries[0].password));
    EXPECT_TRUE(VerifyPassword("ABC", list.entries[0].password));
}

TEST(PasswordVerifierTest, EachVerifierHasItsOwnSaltAndEmptyStoredVerifiesNothing) {
    const std::string a = MakeVerifier("pw");
    const std::string b = MakeVerifier("pw");
    // Equal passwords must not show as equal in the table.
    EXPECT_NE(a, b);
    // The verifier has to fit the 128 characters of the PASSWORD column, or it would be cut and
    // never match again.
    EXPECT_LT(a.size(), 128u);
    EXPECT_TRUE(VerifyPassword("PW", a));
    EXPECT_TRUE(VerifyPassword("pw", b));
    // An empty stored password is no open door: even an empty input is refused.
    EXPECT_FALSE(VerifyPassword("", ""));
    EXPECT_FALSE(VerifyPassword("x", "   "));
    EXPECT_TRUE(VerifyPassword(" abc ", "ABC   "));
}

TEST_F(UsersTableTest, NoTableGivesTheNewUserAndAnUnreadableTableRaises) {
    const UserList none = ReadUsers(SecurityFile());
    ASSERT_EQ(none.entries.size(), 1u);
    EXPECT_EQ(none.entries[0].userId, "NewUser");
    EXPECT_EQ(none.entries[0].expDate, "YY-MM-DD");
    EXPECT_EQ(none.entries[0].status, "A");
    EXPECT_EQ(none.admin, -1);

    // Eleven bytes, less than the 32 of a dBASE header.
    temp_.Write("sec/JXSECURE.DBF", "not a table");
    EXPECT_THROW(ReadUsers(SecurityFile()), vb::Error);
}

TEST_F(UsersTableTest, ReadingSkipsDeletedRecordsAndTheLastAdminCounts) {
    dbase::Table t(UsersColumns());
    t.AddRow({"admin", "A1", "x", "", "A"});
    t.AppendRow(dbase::Row{true, {"gone", "", "", "", "A"}});
    // The leading blank is trimmed before the comparison, so this counts as ADMIN too.
    t.AddRow({" ADMIN", "A2", "y", "", "I"});
    dbase::WriteTable(Table(), t);
    const UserList list = ReadUsers(SecurityFile());
    ASSERT_EQ(list.entries.size(), 2u);
    // `admin` is a position in the list, not a row number: the deleted record is skipped, so row 2
    // is entry 1.
    EXPECT_EQ(list.admin, 1);
}

TEST_F(UsersTableTest, FolderHoldsATableAtEveryStepOfASave) {
    Write_Security(SecurityFile(), {User("old", "one")});
    std::vector<std::string> seen;
    // Reads the table from inside the save. All three steps come before the new file takes its
    // name, so the old user must be found each time.
    SetSaveStepHookForTesting([&](std::string_view step) {
        seen.emplace_back(step);
        EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "old") << step;
    });
    Write_Security(SecurityFile(), {User("new", "two")});
    EXPECT_EQ(seen, (std::vector<std::string>{"written", "recycled", "rename"}));
    SetSaveStepHookForTesting({});
    EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "new");
    // The first save had no old files to recycle, so what lies in the bin comes from the second
    // one.
    EXPECT_FALSE(files::FindFiles((temp_ / "data" / "Trash" / "files" / "*").string()).empty());
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

// The users of a suite share the table through its group: a first table is group-writable, and a
// rewrite keeps what the administrator set on the file, whatever this process's umask.
TEST_F(UsersTableTest, RewriteKeepsTheTablesModeAndGroup) {
    // With this umask a plain create would turn 0660 into 0640, so finding 0660 shows that the
    // mode is set explicitly.
    const mode_t oldMask = umask(022);
    Write_Security(SecurityFile(), {User("bob", "pw")});
    EXPECT_EQ(StatOf(Table()).st_mode & 07777, 0660u);

    // Differs from the mode of a first table, so a rewrite that fell back to the default would
    // show.
    ASSERT_EQ(chmod(Table().c_str(), 0640), 0);
    // Another group than the process's own: any group as root, else a supplementary one.
    gid_t group = getegid();
    if (geteuid() == 0) {
        // Root may give a file to any group number, whether or not such a group exists.
        group = getegid() + 4242;
    } else {
        gid_t groups[64];
        // If there are more than 64 groups the call gives -1 and the loop does not run. The group
        // then stays the process's own, and the check below covers little more than the mode.
        const int count = getgroups(64, groups);
        for (int i = 0; i < count; ++i)
            if (groups[i] != getegid()) group = groups[i];
    }
    // An owner of -1 leaves the owner unchanged.
    ASSERT_EQ(chown(Table().c_str(), static_cast<uid_t>(-1), group), 0);

    Write_Security(SecurityFile(), {User("bob", "pw"), User("amy", "pw2")});
    // The umask belongs to the whole process, so it is put back for the tests that follow.
    umask(oldMask);
    const struct stat after = StatOf(Table());
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(ReadUsers(SecurityFile()).entries.size(), 2u);
}

TEST_F(UsersTableTest, FailingRenameLeavesTheOldTable) {
    Write_Security(SecurityFile(), {User("old", "one")});
    const std::string before = files::ReadAllBytes(Table());
    SetSaveStepHookForTesting([](std::string_view step) {
        // Raised before either name has changed, so this covers stopping a save, not undoing one;
        // the undo is tested below.
        if (step == "rename") throw vb::Error(75, "test", "Path/File access error");
    });
    EXPECT_THROW(Write_Security(SecurityFile(), {User("new", "two")}), vb::Error);
    EXPECT_EQ(files::ReadAllBytes(Table()), before);
}

// Each write, flush, rename and delete of a save in turn fails (a full disk, a quota, a device
// error): the save reports it and the table and its index are both as they were; a failure only
// in the removal of the old files after the new pair is in place leaves the new pair.
//
// Each case runs on a file system that exchanges two names in one step, and on one that cannot
// (every exchange refused with EINVAL), where each old file is kept beside for the undo.
TEST_F(UsersTableTest, ASaveFailingAtEachStepLeavesTheTableAndItsIndex) {
    for (const bool exchanges : {true, false}) {
        SCOPED_TRACE(exchanges ? "names exchanged" : "no exchange of names");
        ExpectEachFailedStepLeavesThePair(exchanges);
        if (HasFailure()) return;
    }
}

// Repeats the same save with its file step number k failing, for k = 0, 1, 2 and so on, until a
// save ends without reaching step k. Needs an existing table and index, since only then is there
// an old pair to exchange or keep.
void UsersTableTest::ExpectEachFailedStepLeavesThePair(bool exchanges) {
    Write_Security(SecurityFile(), {User("old", "one"), User("amy", "two")});
    const std::string index = IndexPath(SecurityFile());
    const std::string oldTable = files::ReadAllBytes(Table());
    const std::string oldIndex = files::ReadAllBytes(index);
    ASSERT_EQ(oldIndex, dbase::IndexBytes(dbase::ReadTable(Table()), 0));
    int k = 0;
    // The limit of 100 only stops a save that would never run out of steps.
    for (; k < 100; ++k) {
        // The errors take turns: ENOSPC for k = 0, 3, 6, EDQUOT for 1, 4, 7, EIO for 2, 5, 8.
        const int error = k % 3 == 0 ? ENOSPC : k % 3 == 1 ? EDQUOT : EIO;
        bool reached = false;
        // The exchange is the first rename of each name in a save; the plain rename its second.
        std::map<std::string, int> renames;
        // `done` counts the steps of one save and lives in the hook itself, so each k starts again
        // from 0.
        files::SetFileStepHookForTesting([&, done = 0](files::FileStep step,
                                                       const std::string& path) mutable {
            // The refused exchange is not counted as a step, so k numbers only the operations that
            // can really fail. The target must exist: without one no exchange is tried, and the
            // first rename is already the plain one.
            if (!exchanges && step == files::FileStep::Rename && renames[path]++ == 0 && files::exists(path))
                return EINVAL;
            // Exactly one step fails: with k = 2, steps 0 and 1 pass, step 2 gets the error, and
            // later ones pass again. The undo after a failure therefore runs without a fault of
            // its own.
            if (done++ != k) return 0;
            reached = true;
            return error;
        });
        bool raised = false;
        try {
            Write_Security(SecurityFile(), {User("new", "three")});
        } catch (const vb::Error&) {
            raised = true;
        }
        files::SetFileStepHookForTesting({});
        const std::string table = files::ReadAllBytes(Table());
        const std::string nowIndex = files::ReadAllBytes(index);
        if (raised) {
            EXPECT_EQ(table, oldTable) << "step " << k;
            // The index is compared as well, because an old table beside a new index would be a
            // mismatched pair.
            EXPECT_EQ(nowIndex, oldIndex) << "step " << k;
        } else {
            EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "new") << "step " << k;
            // A save that reports success must leave an index built from the new table, even if a
            // step failed on the way.
            EXPECT_EQ(nowIndex, dbase::IndexBytes(dbase::ReadTable(Table()), 0)) << "step " << k;
        }
        // Step k was never reached, so the save has exactly k steps and each of them has had its
        // turn.
        if (!reached) break;
        // The very first step must raise. Later ones may fail silently, as the removal of staged
        // files does when they go out of scope.
        EXPECT_TRUE(raised || k > 0) << "step " << k;
        // The next run starts from the old pair.
        files::WriteAllBytes(Table(), oldTable);
        // Both files are reset, also after a save that went through, or the next k would compare
        // against the wrong pair.
        files::WriteAllBytes(index, oldIndex);
        if (HasFailure()) return;
    }
    // Guards against an empty run: if the file operations stopped calling the hook, the loop would
    // end at k = 0 with nothing tested.
    EXPECT_GT(k, 6);
    // The last run had no fault, so neither the staged files nor the kept old ones may remain.
    for (const std::string& staged : {TempPath(SecurityFile()), TempIndexPath(SecurityFile()),
                                      KeptPath(SecurityFile()), KeptIndexPath(SecurityFile())})
        EXPECT_FALSE(files::exists(staged)) << staged;
}

TEST_F(UsersTableTest, LeftoverTemporaryTableIsReplaced) {
    // A staged file removes whatever has its name before it is written, so junk from an earlier
    // run cannot end up in the table.
    temp_.Write("sec/JXSECURE.TMP", "left from a crash");
    Write_Security(SecurityFile(), {User("bob", "pw")});
    EXPECT_FALSE(files::exists((temp_ / "sec" / "JXSECURE.TMP").string()));
    EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "bob");
}

TEST_F(UsersTableTest, IndexIsBuiltOnUserIdAndRemovingTakesTableAndIndex) {
    // Saved out of alphabetical order, so the order of the records and that of the index keys
    // differ.
    Write_Security(SecurityFile(), {User("zed", "1"), User("amy", "2")});
    WriteDBIndex(SecurityFile());
    const std::string index = (temp_ / "sec" / "JXSECURE.NDX").string();
    EXPECT_EQ(files::ReadAllBytes(index), dbase::IndexBytes(dbase::ReadTable(Table()), 0));
    // Rebuilding over an index that is already current must work too; the old one is there to be
    // copied to the bin.
    WriteDBIndex(SecurityFile());
    EXPECT_TRUE(files::exists(index));

    RemoveUsers(SecurityFile());
    EXPECT_FALSE(files::exists(Table()));
    EXPECT_FALSE(files::exists(index));
    EXPECT_EQ(ReadUsers(SecurityFile()).admin, -1);
}

TEST_F(UsersTableTest, ValuesAreStoredAsTyped) {
    // Built directly because User() fixes the identifier, date and status. Quotes, a semicolon,
    // dashes and a comma must come back unchanged, with nothing escaped or cut; the date fills its
    // eight characters exactly.
    Write_Security(SecurityFile(), {UserEntry{"o'b; --", "", "a'b\",c", "49-12-31", "I", std::string("pw")}});
    const UserList list = ReadUsers(SecurityFile());
    EXPECT_EQ(list.entries.at(0).userId, "o'b; --");
    EXPECT_EQ(list.entries.at(0).identifier, "a'b\",c");
    EXPECT_EQ(list.entries.at(0).expDate, "49-12-31");
}

}  // namespace
}  // namespace users
