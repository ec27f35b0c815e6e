#include <gtest/gtest.h>

#include <string>

#include "platform/fs/File.h"
#include "platform/ini/IniLine.h"
#include "testing/TempFolder.h"
#include "utilities/ExportClass.h"
#include "utilities/ProcedureFile.h"

namespace jxutil {
namespace {

class ProcedureFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (temp / name).string(); }
    jxtest::TempFolder temp;
};

TEST_F(ProcedureFileTest, TheExportExampleIsWrittenByteForByte) {
    ExportClass e;
    e.Template = "C:\\Data\\Press1.jxt";
    e.Database = "C:\\Data\\Press1.csv";
    e.INIfilename = Path("press.EXP");
    e.SaveINIfile();
    EXPECT_EQ(files::ReadAllBytes(e.INIfilename),
              "[JXEXPORT]\r\n"
              "   Template     = C:\\Data\\Press1.jxt\r\n"
              "   View         =\r\n"
              "   DBtype       = 0\r\n"
              "   Database     = C:\\Data\\Press1.csv\r\n"
              "   Table        =\r\n"
              "   DBversion    = 0\r\n"
              "   Action       = 0\r\n");

    ExportClass back;
    back.INIfilename = e.INIfilename;
    back.LoadINIfile();
    EXPECT_EQ(back.Template, e.Template);
    EXPECT_EQ(back.Database, e.Database);
    EXPECT_EQ(back.View, "");
    EXPECT_EQ(back.DBversion, 0);
}

TEST_F(ProcedureFileTest, KeyLinesKeepTheKeyAsWrittenAndCutLongOnes) {
    EXPECT_EQ(ini::FormatIniLine("KeepSelected", ProcedureBooleanText(true), ini::kKeysAsWritten),
              "   KeepSelected = True\r\n");
    EXPECT_EQ(ini::FormatIniLine("Archive", "  x.jxt  ", ini::kKeysAsWritten), "   Archive      = x.jxt\r\n");
    EXPECT_EQ(ini::FormatIniLine("AVeryLongKeyName", "1", ini::kKeysAsWritten), "   AVeryLongKeyN= 1\r\n");
    EXPECT_EQ(ini::FormatIniLine("View", "   ", ini::kKeysAsWritten), "   View         =\r\n");
}

TEST_F(ProcedureFileTest, ReorganiseAndMoveFilesShareTheForm) {
    const std::string org = Path("a.ORG");
    WriteProcedureFile(org, "[JXREORG]", {{"Template", "/d/a.jxt"}});
    EXPECT_EQ(files::ReadAllBytes(org), "[JXREORG]\r\n   Template     = /d/a.jxt\r\n");
    const std::string mov = Path("a.MOV");
    WriteProcedureFile(mov, "[JXMOVE]",
                       {{"Template", "/d/a.jxt"},
                        {"View", "Old"},
                        {"Archive", "/d/a_Archive.jxt"},
                        {"KeepSelected", ProcedureBooleanText(false)},
                        {"Action", "1"}});
    EXPECT_EQ(files::ReadAllBytes(mov),
              "[JXMOVE]\r\n   Template     = /d/a.jxt\r\n   View         = Old\r\n"
              "   Archive      = /d/a_Archive.jxt\r\n   KeepSelected = False\r\n   Action       = 1\r\n");
    const ProcedureKeys keys = ReadProcedureSection(mov, "[JXMOVE]");
    EXPECT_EQ(KeyText(keys, "ARCHIVE", ""), "/d/a_Archive.jxt");
    EXPECT_FALSE(ProcedureBoolean(KeyText(keys, "KEEPSELECTED", "True")));
    EXPECT_TRUE(ReadProcedureSection(mov, "[JXREORG]").empty());
}

struct ReadCase {
    const char* what;
    std::string text;
    int32_t dbtype, action, dbversion;
    std::string view;
};

TEST_F(ProcedureFileTest, ReadingTable) {
    const std::string head = "[JXEXPORT]\r\n";
    const ReadCase cases[] = {
        {"lower-case keys, no blanks", head + "dbtype=3\r\naction=1\r\nview=A\r\n", 3, 1, 64, "A"},
        {"half rounds to even", head + "dbtype=2.5\r\nACTION = 1.5\r\n", 2, 2, 64, ""},
        {"no number", head + "DBTYPE=abc\r\nDBVERSION=\r\n", 0, 0, 0, ""},
        {"blanks inside a number", head + "DBVERSION = 3 2\r\n", 0, 0, 32, ""},
        {"a value holding =", head + "VIEW = a=b = c\r\n", 0, 0, 64, "a=b = c"},
        {"later lines win", head + "VIEW=first\r\nVIEW=second\r\n", 0, 0, 64, "second"},
        {"keys before the section", "VIEW=x\r\nDBTYPE=2\r\n" + head, 0, 0, 64, ""},
        {"keys under another section", head + "[JXMOVE]\r\nVIEW=x\r\n", 0, 0, 64, ""},
        {"section in any case", "[jxexport]\r\nVIEW=x\r\n", 0, 0, 64, "x"},
        {"nothing after the bracket", "[JXEXPORT] old\r\nVIEW=x\r\n", 0, 0, 64, ""},
        {"last line without CR LF", head + "DBTYPE=1\r\nVIEW=x", 1, 0, 64, ""},
        {"LF-only lines", "[JXEXPORT]\nDBTYPE=1\nVIEW=x\n", 0, 0, 64, ""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        files::WriteAllBytes(Path("p.EXP"), c.text);
        ExportClass e;
        e.View = "before";
        e.DBversion = 7;
        e.INIfilename = Path("p.EXP");
        e.LoadINIfile();
        EXPECT_EQ(e.DBtype, c.dbtype);
        EXPECT_EQ(e.Action, c.action);
        EXPECT_EQ(e.DBversion, c.dbversion);
        EXPECT_EQ(e.View, c.view);
        EXPECT_EQ(e.INIfilename, Path("p.EXP"));
    }
}

TEST_F(ProcedureFileTest, BooleansAreTrueOnlyForTrue) {
    EXPECT_TRUE(ProcedureBoolean("true"));
    EXPECT_TRUE(ProcedureBoolean("TRUE"));
    EXPECT_FALSE(ProcedureBoolean("Yes"));
    EXPECT_FALSE(ProcedureBoolean(""));
    EXPECT_FALSE(ProcedureBoolean("1"));
}

TEST_F(ProcedureFileTest, NumbersOutsideThe32BitRangeAreHeldToIt) {
    EXPECT_EQ(ProcedureNumber("1e12"), INT32_MAX);
    EXPECT_EQ(ProcedureNumber("-1e12"), INT32_MIN);
    EXPECT_EQ(ProcedureNumber("-3.5"), -4);
}

TEST_F(ProcedureFileTest, AMissingFileClearsOnlyTheFileName) {
    ExportClass e;
    e.Template = "t.jxt";
    e.DBtype = 3;
    e.INIfilename = Path("missing.EXP");
    e.LoadINIfile();
    EXPECT_EQ(e.INIfilename, "");
    EXPECT_EQ(e.Template, "t.jxt");
    EXPECT_EQ(e.DBtype, 3);
}

TEST_F(ProcedureFileTest, AFileThatCannotBeWrittenIsLeftSilently) {
    ExportClass e;
    e.INIfilename = Path("no-such-folder/p.EXP");
    e.SaveINIfile();
    EXPECT_FALSE(files::exists(e.INIfilename));
}

}  // namespace
}  // namespace jxutil
