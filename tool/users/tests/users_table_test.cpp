#include <gtest/gtest.h>

#include <cstdlib>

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

unsigned Word(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]))
                                                   << 8;
}

class UsersTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", (temp_ / "data").c_str(), 1);
        files::createFolder((temp_ / "sec").string());
    }
    void TearDown() override {
        SetSaveStepHookForTesting({});
        unsetenv("XDG_DATA_HOME");
    }
    std::string SecurityFile() const { return (temp_ / "sec" / "JXsecure.dbf").string(); }
    std::string Table() const { return (temp_ / "sec" / "JXSECURE.DBF").string(); }
    static UserEntry User(std::string id, std::optional<std::string> typed, std::string stored = "") {
        return UserEntry{std::move(id), std::move(stored), "Ident", "", "A", std::move(typed)};
    }

    jxtest::TempFolder temp_;
};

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
    EXPECT_EQ(SecurityFolder(SecurityFileFromPointer(cases[4].text, fallback)), "D:\\Sec\\");
}

TEST_F(UsersTableTest, DefaultFileIsInTheSystemFolderAndThePointerMovesIt) {
    EXPECT_EQ(files::FileNameOf(GetSecurityFile()), "JXsecure.dbf");
    EXPECT_EQ(SecurityFolder(GetSecurityFile()), files::WithTrailingSeparator(files::SystemDirectory()));
    temp_.Write("system/JXsecure.jxx", "x = 1\r\nJXSECURE.SECURITYFILE = \"D:\\Sec\\Users.dbf\"\r\n");
    EXPECT_EQ(TablePath(GetSecurityFile()), "D:\\Sec\\JXSECURE.DBF");
}

TEST_F(UsersTableTest, WrittenTableHasTheFiveColumnsByteByByte) {
    Write_Security(SecurityFile(), {User("bob", " Secret ")});
    const std::string b = files::ReadAllBytes(Table());
    EXPECT_EQ(b[0], 0x03);
    EXPECT_EQ(Word(b, 8), 32u + 5 * 32 + 1);
    EXPECT_EQ(Word(b, 10), 1u + 10 + 128 + 20 + 8 + 1);
    const struct {
        const char* name;
        unsigned width;
    } columns[] = {{"USERID", 10}, {"PASSWORD", 128}, {"IDENTIFIER", 20}, {"EXPDATE", 8}, {"STATUS", 1}};
    for (size_t i = 0; i < 5; ++i) {
        const size_t at = 32 + 32 * i;
        EXPECT_EQ(std::string(b.c_str() + at), columns[i].name);
        EXPECT_EQ(b[at + 11], 'C');
        EXPECT_EQ(static_cast<unsigned char>(b[at + 16]), columns[i].width);
    }
    EXPECT_EQ(b[32 + 5 * 32], 0x0D);
    const size_t record = 32 + 5 * 32 + 1;
    EXPECT_EQ(b.substr(record, 11), " bob       ");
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
    EXPECT_EQ(files::ReadAllBytes(Table()).find("SECRET"), std::string::npos);
    EXPECT_TRUE(VerifyPassword("secret", stored));
    EXPECT_TRUE(VerifyPassword("SECRET", stored));
    EXPECT_FALSE(VerifyPassword("secrets", stored));
}

// A stored verifier sets its own costs; one that asks for more than the library writes is refused
// at once rather than computed (this one would take 4 GB).
TEST_F(UsersTableTest, VerifiersWithOtherCostsAreRefusedWithoutComputingThem) {
    const std::string made = MakeVerifier("pw");
    EXPECT_TRUE(VerifyPassword("pw", made));
    const std::string costly =
        "$argon2id$v=19$m=4194304,t=2000,p=1" + made.substr(made.find("$", made.find("p=")));
    EXPECT_TRUE(IsVerifier(costly));
    EXPECT_FALSE(VerifyPassword("pw", costly));
    EXPECT_FALSE(VerifyPassword("pw", "$argon2id$garbage"));
}

TEST_F(UsersTableTest, LegacyPlainPasswordIsAcceptedAndBecomesAVerifierAtTheNextSave) {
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
    Write_Security(SecurityFile(), list.entries);

    list = ReadUsers(SecurityFile());
    EXPECT_TRUE(IsVerifier(list.entries[0].password));
    EXPECT_TRUE(VerifyPassword("ABC", list.entries[0].password));
}

TEST(PasswordVerifierTest, EachVerifierHasItsOwnSaltAndEmptyStoredVerifiesNothing) {
    const std::string a = MakeVerifier("pw");
    const std::string b = MakeVerifier("pw");
    EXPECT_NE(a, b);
    EXPECT_LT(a.size(), 128u);
    EXPECT_TRUE(VerifyPassword("PW", a));
    EXPECT_TRUE(VerifyPassword("pw", b));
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

    temp_.Write("sec/JXSECURE.DBF", "not a table");
    EXPECT_THROW(ReadUsers(SecurityFile()), vb::Error);
}

TEST_F(UsersTableTest, ReadingSkipsDeletedRecordsAndTheLastAdminCounts) {
    dbase::Table t(UsersColumns());
    t.AddRow({"admin", "A1", "x", "", "A"});
    t.AppendRow(dbase::Row{true, {"gone", "", "", "", "A"}});
    t.AddRow({" ADMIN", "A2", "y", "", "I"});
    dbase::WriteTable(Table(), t);
    const UserList list = ReadUsers(SecurityFile());
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.admin, 1);
}

TEST_F(UsersTableTest, FolderHoldsATableAtEveryStepOfASave) {
    Write_Security(SecurityFile(), {User("old", "one")});
    std::vector<std::string> seen;
    SetSaveStepHookForTesting([&](std::string_view step) {
        seen.emplace_back(step);
        EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "old") << step;
    });
    Write_Security(SecurityFile(), {User("new", "two")});
    EXPECT_EQ(seen, (std::vector<std::string>{"written", "recycled", "rename"}));
    SetSaveStepHookForTesting({});
    EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "new");
    EXPECT_FALSE(files::FindFiles((temp_ / "data" / "Trash" / "files" / "*").string()).empty());
}

TEST_F(UsersTableTest, FailingRenameLeavesTheOldTable) {
    Write_Security(SecurityFile(), {User("old", "one")});
    const std::string before = files::ReadAllBytes(Table());
    SetSaveStepHookForTesting([](std::string_view step) {
        if (step == "rename") throw vb::Error(75, "test", "Path/File access error");
    });
    EXPECT_THROW(Write_Security(SecurityFile(), {User("new", "two")}), vb::Error);
    EXPECT_EQ(files::ReadAllBytes(Table()), before);
}

TEST_F(UsersTableTest, LeftoverTemporaryTableIsReplaced) {
    temp_.Write("sec/JXSECURE.TMP", "left from a crash");
    Write_Security(SecurityFile(), {User("bob", "pw")});
    EXPECT_FALSE(files::exists((temp_ / "sec" / "JXSECURE.TMP").string()));
    EXPECT_EQ(ReadUsers(SecurityFile()).entries.at(0).userId, "bob");
}

TEST_F(UsersTableTest, IndexIsBuiltOnUserIdAndRemovingTakesTableAndIndex) {
    Write_Security(SecurityFile(), {User("zed", "1"), User("amy", "2")});
    WriteDBIndex(SecurityFile());
    const std::string index = (temp_ / "sec" / "JXSECURE.NDX").string();
    EXPECT_EQ(files::ReadAllBytes(index), dbase::IndexBytes(dbase::ReadTable(Table()), 0));
    WriteDBIndex(SecurityFile());
    EXPECT_TRUE(files::exists(index));

    RemoveUsers(SecurityFile());
    EXPECT_FALSE(files::exists(Table()));
    EXPECT_FALSE(files::exists(index));
    EXPECT_EQ(ReadUsers(SecurityFile()).admin, -1);
}

TEST_F(UsersTableTest, ValuesAreStoredAsTyped) {
    Write_Security(SecurityFile(), {UserEntry{"o'b; --", "", "a'b\",c", "49-12-31", "I", std::string("pw")}});
    const UserList list = ReadUsers(SecurityFile());
    EXPECT_EQ(list.entries.at(0).userId, "o'b; --");
    EXPECT_EQ(list.entries.at(0).identifier, "a'b\",c");
    EXPECT_EQ(list.entries.at(0).expDate, "49-12-31");
}

}  // namespace
}  // namespace users
