/*
 * Checks how a JXaccess object opens, creates and closes an application, which is a template file
 * with data, index and attribute files of the same base name beside it. Tests lay these files out
 * in a temporary folder, set OpenMode, call OpenFile and then look at both the object's properties
 * and the files on disk. OpenMode has to be set before OpenFile, since the open acts on it and may
 * change it. The last tests turn to property defaults, conversions and error numbers, and to
 * templates whose record length or size is out of the ordinary.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/JXaccess.h"
#include "engine/tests/EngineTestSupport.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"
#include "testing/WriteProtected.h"

using namespace jxaccess;
using enginetest::CrLf;
using enginetest::ErrorOf;

namespace {

// Date, Time and one numeric field of length 6: 31-byte records.
const std::string kTemplate =
    CrLf({"[GENERAL]", "TITLE=Line", "[SYSTEM]", "RECORDLEN=31", "[ATTRIBUTE]", "UNITS=3", "[FIELD]",
          "NAME=Date", "[FIELD]", "NAME=Time", "[FIELD]", "NAME=Units", "TYPE=N", "LENGTH=6"});

class OpenFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(temp / relative); }
    std::uintmax_t Size(const std::string& relative) const {
        return std::filesystem::file_size(temp / relative);
    }

    jxtest::TempFolder temp;
};

}  // namespace

TEST_F(OpenFileTest, DerivesFolderAndBaseName) {
    temp.Write("app/line1.jxt", kTemplate);
    std::filesystem::create_directories(temp / "OLD.JXT.SAVE");
    struct Case {
        std::string given, filename, filePath;
    };
    const std::string app = Path("app/");
    // An extension is dropped whatever its case, but just at the end of the name: the .JXT inside
    // the folder OLD.JXT.SAVE stays. The rest of the name keeps the case it was given, and D:LINE1
    // has no slash and so yields an empty folder. No template exists for OLD.JXT.SAVE/x, which
    // shows that the names are derived whether or not one is found.
    const std::vector<Case> cases = {
        {app + "line1", app + "line1", app},
        {app + "line1.jxd", app + "line1", app},
        {app + "line1.JXI", app + "line1", app},
        {app + "line1.Jxa", app + "line1", app},
        {app + "LINE1.JXT", app + "LINE1", app},
        {Path("OLD.JXT.SAVE/x"), Path("OLD.JXT.SAVE/x"), Path("OLD.JXT.SAVE/")},
        {"D:LINE1", "D:LINE1", ""},
    };
    for (const Case& c : cases) {
        JXaccess a;
        a.OpenFile(vb::Variant(c.given));
        EXPECT_EQ(a.Filename(), c.filename) << c.given;
        EXPECT_EQ(a.FilePath(), c.filePath) << c.given;
    }
    // A bare name is resolved against the working directory at the moment of the open, so the
    // directory is switched just for that call and put back before the checks. The expected folder
    // goes through canonical because the temporary folder may be reached through a symbolic link.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(temp / "app");
    JXaccess bare;
    bare.OpenFile(vb::Variant("line1"));
    std::filesystem::current_path(previous);
    EXPECT_EQ(bare.FilePath(), std::filesystem::canonical(temp / "app").string() + "/");
    EXPECT_EQ(bare.Filename(), bare.FilePath() + "line1");
    EXPECT_TRUE(bare.FileExists());
}

TEST_F(OpenFileTest, MissingTemplateIsNoError) {
    JXaccess a;
    // Update mode creates missing data files, but not when the template itself is absent; the name
    // is kept all the same.
    a.setOpenMode(FileUpdate);
    a.OpenFile(vb::Variant(Path("none")));
    EXPECT_FALSE(a.FileExists());
    EXPECT_EQ(a.Filename(), Path("none"));
    EXPECT_FALSE(Exists("none.jxd"));
    EXPECT_FALSE(Exists("none.jxi"));
}

TEST_F(OpenFileTest, ModesOpenCreateOrEmptyTheDataFiles) {
    struct Case {
        const char* name;
        int16_t mode;
        bool withData;
        int16_t wantMode;
        bool wantFiles;  // data file, index and attribute file present afterwards
        std::uintmax_t wantDataSize;
    };
    // Create ends up in update mode. The value 7 is kept as it is: the template is still read, yet
    // no data file is opened or created.
    const Case cases[] = {
        {"read only without data files", FileReadOnly, false, FileReadOnly, false, 0},
        {"read only with records", FileReadOnly, true, FileReadOnly, true, 100},
        {"update creates missing files", FileUpdate, false, FileUpdate, true, 0},
        {"update keeps records", FileUpdate, true, FileUpdate, true, 100},
        {"create empties the data files", FileCreate, true, FileUpdate, true, 0},
        {"other values open nothing", 7, false, 7, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(temp / "app");
        temp.Write("app/line1.jxt", kTemplate);
        if (c.withData) {
            // Sizes for three records: 100 bytes are 3 times 31 with 7 left over, 51 are 3 index
            // entries of 17, and 384 are 3 attribute blocks of 128.
            temp.Write("app/line1.jxd", std::string(100, ' '));
            temp.Write("app/line1.jxi", std::string(51, ' '));
            temp.Write("app/line1.jxa", std::string(384, '\0'));
        }
        JXaccess a;
        if (c.mode == FileCreate) {
            // Create writes the object's own template first; give it the variables.
            a.Fields()->Add("Date", "T", 8);
            a.Fields()->Add("Time", "T", 8);
            a.Fields()->Add("Units", "N", 6);
            // Without attribute units Create would leave no attribute file, as the next test
            // shows.
            a.setAttrUnits(3);
        }
        a.setOpenMode(c.mode);
        a.OpenFile(vb::Variant(Path("app/line1")));
        EXPECT_TRUE(a.FileExists());
        EXPECT_EQ(a.OpenMode(), c.wantMode);
        EXPECT_EQ(Exists("app/line1.jxd"), c.wantFiles);
        EXPECT_EQ(Exists("app/line1.jxi"), c.wantFiles);
        EXPECT_EQ(Exists("app/line1.jxa"), c.wantFiles);
        if (c.wantFiles) {
            EXPECT_EQ(Size("app/line1.jxd"), c.wantDataSize);
        }
        // 100 bytes hold three whole 31-byte records.
        EXPECT_EQ(a.RecordCount(), c.wantDataSize == 100 ? 3 : 0);
        EXPECT_TRUE(a.Bof());
        // The buffer takes its length from the record layout, 17 + 6 + 8 bytes (mark and stamp,
        // number text, binary number), even in the cases where no data file is open.
        EXPECT_EQ(a.RecBuffer().size(), 31u);
    }
}

TEST_F(OpenFileTest, CreateRemovesTheAttributeFileWithoutUnits) {
    temp.Write("app/line1.jxa", std::string(128, '\0'));
    JXaccess a;
    a.Fields()->Add("Date", "T", 8);
    a.Fields()->Add("Time", "T", 8);
    a.setOpenMode(FileCreate);
    a.OpenFile(vb::Variant(Path("app/line1")));
    EXPECT_FALSE(Exists("app/line1.jxa"));
    EXPECT_EQ(Size("app/line1.jxd"), 0u);
}

// A copy kept in a folder named like a member ("line1.jxt.bak/") is its own application: creating
// it afresh empties its files only, never those of the application beside the folder.
TEST_F(OpenFileTest, AFolderNamedLikeAMemberLeadsToNoOtherApplication) {
    temp.Write("app/line1.jxt", kTemplate);
    // 93 and 62 bytes are three and two records, filled with different digits to tell the
    // applications apart. Cutting the path at its first .jxt would lead to app/line1 and empty the
    // wrong file.
    temp.Write("app/line1.jxd", std::string(93, '1'));
    temp.Write("app/line1.jxt.bak/line1.jxt", kTemplate);
    temp.Write("app/line1.jxt.bak/line1.jxd", std::string(62, '2'));
    JXaccess a;
    a.Fields()->Add("Date", "T", 8);
    a.Fields()->Add("Time", "T", 8);
    a.Fields()->Add("Units", "N", 6);
    a.setAttrUnits(3);
    a.setOpenMode(FileCreate);
    a.OpenFile(vb::Variant(Path("app/line1.jxt.bak/line1.jxt")));
    EXPECT_EQ(a.Filename(), Path("app/line1.jxt.bak/line1"));
    EXPECT_EQ(Size("app/line1.jxt.bak/line1.jxd"), 0u);
    EXPECT_EQ(Size("app/line1.jxd"), 93u);
    EXPECT_FALSE(Exists("app/line1.jxa"));
}

TEST_F(OpenFileTest, UnwritableTemplateOpensForReading) {
    temp.Write("app/line1.jxt", kTemplate);
    const jxtest::WriteProtected protect(Path("app/line1.jxt"));
    // Some users, such as root, may write to a file whatever its permissions, so the test first
    // asks whether the protection took hold.
    if (files::File::CanOpenForWriting(Path("app/line1.jxt"))) {
        GTEST_SKIP() << "this file system cannot protect a file from this user";
    }
    JXaccess a;
    a.setOpenMode(FileUpdate);
    a.OpenFile(vb::Variant(Path("app/line1")));
    // The request for update falls back to read only, and so the missing data file is not created
    // either.
    EXPECT_EQ(a.OpenMode(), FileReadOnly);
    EXPECT_TRUE(a.FileExists());
    EXPECT_FALSE(Exists("app/line1.jxd"));
}

TEST_F(OpenFileTest, SecondOpenClosesTheFirstApplication) {
    temp.Write("a/one.jxt", kTemplate);
    temp.Write("b/two.jxt", kTemplate);
    temp.Write("a/one.jxd", std::string(62, ' '));
    JXaccess a;
    a.setOpenMode(FileUpdate);
    a.OpenFile(vb::Variant(Path("a/one")));
    EXPECT_EQ(a.RecordCount(), 2);
    a.setOpenMode(FileReadOnly);
    a.OpenFile(vb::Variant(Path("b/two")));
    // The second application has no data file and read-only mode makes none. A count of 2 here
    // would mean that the first file was still in use.
    EXPECT_EQ(a.RecordCount(), 0);
}

TEST_F(OpenFileTest, RecordCountFollowsTheFileSize) {
    temp.Write("app/line1.jxt", kTemplate);
    JXaccess a;
    a.setOpenMode(FileUpdate);
    a.OpenFile(vb::Variant(Path("app/line1")));
    EXPECT_EQ(a.RecordCount(), 0);
    // The file is replaced behind the open object: the count follows the size at the time of the
    // call and is not remembered from the open.
    temp.Write("app/line1.jxd", std::string(1000, ' '));
    EXPECT_EQ(a.RecordCount(), 32);  // 1000 / 31, the partial record not counted

    const files::File file = files::File::Open(Path("app/line1.jxd"), files::OpenMode::Read);
    // The caller may give its own length: 1000 / 300 is 3. A length of 0 and a file that was never
    // opened both count as 0 instead of dividing by zero or failing.
    EXPECT_EQ(JXaccess::CountRecords(file, 300), 3);
    EXPECT_EQ(JXaccess::CountRecords(file, 0), 0);
    EXPECT_EQ(JXaccess::CountRecords(files::File(), 300), 0);
}

TEST_F(OpenFileTest, CloseFileRestoresDefaultsAndKeepsFolderAndRules) {
    temp.Write("system/JXRULES.SYS", enginetest::Fixture("JXRULES.SYS"));
    temp.Write("app/line1.jxt", kTemplate);
    JXaccess a;
    a.setDefaultView(3);
    a.setOpenMode(FileUpdate);
    a.OpenFile(vb::Variant(Path("app/line1")));
    a.CloseFile();
    EXPECT_EQ(a.OpenMode(), FileReadOnly);
    EXPECT_EQ(a.Title(), "Untitled");
    EXPECT_EQ(a.DefaultView(), 0);
    EXPECT_EQ(a.Filename(), "");
    EXPECT_EQ(a.FilePath(), Path("app/"));
    EXPECT_EQ(a.Rules()->Count(), 3);
    EXPECT_EQ(a.Fields()->Count(), 0);
    // A closed object reports True here, whereas a new one starts with False, as the table of
    // defaults in the next test shows.
    EXPECT_TRUE(a.SummarizedEOF());
    EXPECT_EQ(a.RecordCount(), 0);

    JXaccess closed;
    closed.UpdateJXT();
    EXPECT_EQ(closed.Title(), "Untitled");
    EXPECT_FALSE(closed.FileExists());
}

TEST(JXaccessProperties, DefaultsConversionsAndErrors) {
    jxtest::TempFolder temp;
    JXaccess a;
    struct Case {
        const char* name;
        vb::Variant value;
        int error;
        std::string readBack;
    };
    // The error numbers are those of Visual Basic: 6 overflow, 13 type mismatch, 94 invalid use of
    // Null, 383 read-only property. OpenMode and LockVar are 16-bit, so 40000 and 32768 overflow,
    // while LimitMin takes 3000000. A half rounds to the even neighbour, 2.5 to 2. After a refused
    // assignment the property still reads as its default, which is why the loop takes a new object
    // for each case.
    const Case cases[] = {
        {"OpenMode", vb::Variant(int32_t{7}), 0, "7"},
        {"OpenMode", vb::Variant(int32_t{40000}), 6, "0"},
        {"OpenMode", vb::Variant("update"), 13, "0"},
        {"DefaultView", vb::Variant(2.5), 0, "2"},
        {"LimitMin", vb::Variant(int32_t{3000000}), 0, "3000000"},
        {"LimitPercent", vb::Variant("abc"), 13, "20"},
        {"Title", vb::Variant::Null(), 94, "Untitled"},
        {"LockVar", vb::Variant(int32_t{32768}), 6, "2"},
        {"FlushBuffers", vb::Variant(true), 0, "True"},
        {"RecordLen", vb::Variant(int32_t{31}), 0, "31"},
        {"FileExists", vb::Variant(true), 383, "False"},
    };
    for (const Case& c : cases) {
        JXaccess fresh;
        EXPECT_EQ(ErrorOf([&] { fresh.LetProperty(c.name, c.value); }), c.error) << c.name;
        EXPECT_EQ(vb::CStr(fresh.GetProperty(c.name)), c.readBack) << c.name;
    }
    const std::pair<const char*, const char*> defaults[] = {{"Title", "Untitled"},
                                                            {"Version", "5"},
                                                            {"LockVar", "2"},
                                                            {"History", "100"},
                                                            {"Xaxis", "2"},
                                                            {"Annotate1", "1"},
                                                            {"Annotate2", "2"},
                                                            {"LimitPercent", "20"},
                                                            {"LimitMin", "20"},
                                                            {"LimitMax", "100"},
                                                            {"AttrIntervalTime", "00:00"},
                                                            {"SummarizedInterval", "24:00:00"},
                                                            {"SummarizedShiftDuration", "8"},
                                                            {"SummarizedDayBeginsPlusMinus", "1"},
                                                            {"SummarizedYearBegins", "1"},
                                                            {"OpenMode", "0"},
                                                            {"SummarizedEOF", "False"},
                                                            {"CalcStatistics", "False"}};
    for (const auto& [name, want] : defaults) EXPECT_EQ(vb::CStr(a.GetProperty(name)), want) << name;

    // Attribute keys accept the indexes 0 and 84, while 85 there and -1 for the segments give
    // subscript error 9. An index that is text and no number gives 13.
    EXPECT_EQ(ErrorOf([&] { a.setAttrKey(vb::Variant(84), 7); }), 0);
    EXPECT_EQ(a.AttrKey(vb::Variant(84)), 7);
    EXPECT_EQ(ErrorOf([&] { a.AttrKey(vb::Variant(0)); }), 0);
    EXPECT_EQ(ErrorOf([&] { a.AttrKey(vb::Variant(85)); }), 9);
    EXPECT_EQ(ErrorOf([&] { a.AttrSeg(vb::Variant(-1)); }), 9);
    EXPECT_EQ(ErrorOf([&] { a.setAttrSeg(vb::Variant("x"), 1); }), 13);
    EXPECT_EQ(a.RulesFilename(), (temp / "system").string() + "/JXRULES.SYS");
    EXPECT_EQ(a.GetSystemDir(), (temp / "system").string());
}

TEST(JXaccessProperties, RecordLenAbove32767Overflows) {
    jxtest::TempFolder temp;
    temp.Write("wide.jxt", CrLf({"[SYSTEM]", "RECORDLEN=40000", "[FIELD]", "NAME=Date"}));
    JXaccess a;
    a.OpenFile(vb::Variant((temp / "wide").string()));
    // The open succeeds with 40000, since the length is held in more than 16 bits; the property is
    // 16-bit and fails just when it is read.
    EXPECT_EQ(ErrorOf([&] { a.RecordLen(); }), 6);
}

// A record length longer than any record the system writes is refused at the open, before a buffer
// of that length is taken.
TEST(JXaccessProperties, ARecordLenLongerThanAnyRecordIsRefusedAtTheOpen) {
    jxtest::TempFolder temp;
    // The lengths go from one above 1048576 up to the largest 32-bit integer; 40000 in the test
    // before still opens.
    for (const std::string length : {"1048577", "2000000000", "2147483647"}) {
        SCOPED_TRACE(length);
        temp.Write("wide.jxt", CrLf({"[SYSTEM]", "RECORDLEN=" + length, "[FIELD]", "NAME=Date"}));
        JXaccess a;
        EXPECT_EQ(ErrorOf([&] { a.OpenFile(vb::Variant((temp / "wide").string())); }), vb::err::Overflow);
    }
}

// A record length below 0 reads as none, as 0 and one that is no number do.
TEST(JXaccessProperties, NegativeRecordLenOpensAsZeroAndNoNumberDo) {
    jxtest::TempFolder temp;
    struct Seen {
        bool exists;
        int16_t recordLen;
        int32_t records;
        bool operator==(const Seen&) const = default;
    };
    const auto openWith = [&](const std::string& length) {
        temp.Write("odd.jxt",
                   CrLf({"[SYSTEM]", "RECORDLEN=" + length, "[FIELD]", "NAME=Date", "[FIELD]", "NAME=Time"}));
        temp.Write("odd.jxd", std::string(34, ' '));
        JXaccess a;
        a.setOpenMode(FileUpdate);
        a.OpenFile(vb::Variant((temp / "odd").string()));
        // The values are read before CloseFile, which resets the object. The record count is not
        // compared with a fixed number, just with the count that length 0 gives for the same 34
        // bytes.
        Seen seen{a.FileExists(), a.RecordLen(), a.RecordCount()};
        a.CloseFile();
        return seen;
    };
    const Seen zero = openWith("0");
    EXPECT_TRUE(zero.exists);
    EXPECT_EQ(zero.recordLen, 0);
    for (const std::string length : {"x", "-84", "-1", "-99999"}) EXPECT_EQ(openWith(length), zero) << length;
}

// A template larger than any the system writes (sparse: nothing is written) is refused by name
// before anything of it is read.
TEST(JXaccessProperties, AHugeTemplateIsRefusedByName) {
    jxtest::TempFolder temp;
    temp.Write("huge.jxt", "");
    // The size is 6 GiB; the conversion to 64 bits comes first because 6 << 30 overflows a 32-bit
    // int.
    std::filesystem::resize_file(temp / "huge.jxt", int64_t{6} << 30);
    JXaccess a;
    // ErrorOf yields just the number, and here the text must name the file too. If nothing is
    // thrown, ADD_FAILURE makes the test fail.
    try {
        a.OpenFile(vb::Variant((temp / "huge").string()));
        ADD_FAILURE() << "opened";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::OutOfMemory);
        EXPECT_NE(e.Description().find("huge.jxt is too large to read"), std::string::npos)
            << e.Description();
    }
}
