/*
 * Exercises PopupClass on small dBASE tables and question templates written to a temporary folder.
 * A reader gets its path, data source and column first, and OpenPopup then loads the template and
 * table that the other calls rely on. Lookup takes a key of two-character codes, one per level,
 * and returns the text of the chosen column. The last test drives the same steps by name through
 * the class factory.
 */
#include <gtest/gtest.h>

#include "controls/update/PopupClass.h"
#include "controls/update/tests/PopupFixture.h"
#include "platform/com/ClassFactory.h"
#include "platform/vb/Error.h"

namespace jxupdate::testing {
namespace {

using popuplookup::PopupClass;

class PopupClassTest : public ::testing::Test {
protected:
    std::string Folder() const { return (temp / "popups").string() + "/"; }
    // The three properties must be set before OpenPopup, which works from them. The same reader
    // may be opened again with another source.
    void Open(PopupClass& reader, const std::string& name = "COLORS", int16_t column = 1) {
        reader.setPopupPath((temp / "popups").string());
        reader.setDataSource(name + ".ypd");
        reader.setPopupCompData(column);
        reader.OpenPopup();
    }
    jxtest::TempFolder temp;
};

TEST_F(PopupClassTest, WritesTheSettingsFileOnlyWhenMissingAndIndexed) {
    struct Case {
        bool index;
        const char* existing;  // nullptr: no .INF before
        std::string expected;  // "" : no .INF after
    };
    // Names the index file after the table, with CR LF line ends and a blank line after the
    // heading.
    const std::string written = "[dBASE III]\r\n\r\nNDX1=COLORS.YPI\r\n";
    for (const Case& c :
         {Case{true, nullptr, written}, Case{true, "kept", "kept"}, Case{false, nullptr, ""}}) {
        // Starts each case with an empty folder, or a .INF left by the case before would count as
        // an existing one.
        std::filesystem::remove_all(temp / "popups");
        WritePopup(temp, "COLORS", 3, ThreeLevels(), c.index);
        if (c.existing) temp.Write("popups/COLORS.INF", c.existing);
        PopupClass reader;
        Open(reader);
        const std::string inf = Folder() + "COLORS.INF";
        EXPECT_EQ(files::exists(inf) ? files::ReadAllBytes(inf) : "", c.expected);
    }
    EXPECT_EQ(written.size(), 32u);
}

TEST_F(PopupClassTest, ReadsTheTitleTheQuestionsAndTheKeyColumn) {
    WritePopup(temp, "COLORS", 3, ThreeLevels());
    PopupClass reader;
    Open(reader);
    EXPECT_EQ(reader.Title(), "Defects of COLORS");
    EXPECT_EQ(reader.PopupTitle(), reader.Title());
    EXPECT_EQ(reader.MaxLevels(), 3);
    EXPECT_EQ(reader.Questions(1), "Class?");
    EXPECT_EQ(reader.Questions(3), "Detail?");
    EXPECT_EQ(reader.KeyField(), "KEY");
    // Levels stays 0 after opening; the depth of the popup is in MaxLevels.
    EXPECT_EQ(reader.Levels(), 0);
    EXPECT_TRUE(reader.DatabasePopup());
    EXPECT_THROW(reader.Questions(4), vb::Error);
}

TEST_F(PopupClassTest, LooksUpKeysOfEveryLevel) {
    WritePopup(temp, "COLORS", 3, ThreeLevels());
    PopupClass reader;
    Open(reader);
    struct Case {
        const char* key;
        const char* description;
    };
    // An unknown key and a deleted row both give an empty text and raise nothing.
    for (const Case& c : {Case{"01", "Paint"}, Case{"0102", "Scratch"}, Case{"010202", "Shallow"},
                          Case{"03", ""}, Case{"0104", ""} /* deleted */})
        EXPECT_EQ(reader.Lookup(c.key), c.description) << c.key;
    // The column may change after opening and applies from the next Lookup; column 7 gives an
    // empty text, not an error.
    reader.setPopupCompData(2);
    EXPECT_EQ(reader.Lookup("0102"), "sc");
    reader.setPopupCompData(7);
    EXPECT_EQ(reader.Lookup("0102"), "");
    try {
        // One character cannot make up a two-character code, so this raises an error where an
        // unknown key would not.
        reader.Lookup("1");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidProcedureCall);
    }
}

// The key is two characters wide per level. The last code goes to the right end and its parents to
// the left, with blanks between: "0102" in three levels is "01", two blanks, "02".
TEST_F(PopupClassTest, TableKeysHoldTheParentLeftAndTheCodeRight) {
    EXPECT_EQ(PopupClass::TableKey("01", 3), "    01");
    EXPECT_EQ(PopupClass::TableKey("0102", 3), "01  02");
    EXPECT_EQ(PopupClass::TableKey("010203", 3), "010203");
    EXPECT_EQ(PopupClass::TableKey("07", 1), "07");
}

TEST_F(PopupClassTest, KeyTextsAreTakenLiterally) {
    WritePopup(temp, "COLORS", 3, ThreeLevels());
    PopupClass reader;
    Open(reader);
    // An asterisk is an ordinary character here, not a wildcard. The prefix "01" with two blanks
    // finds the codes directly under 01, and an empty prefix finds every live row.
    EXPECT_EQ(reader.DatabasePopup()->RowsWithKeyBeginning("*").size(), 0u);
    EXPECT_EQ(reader.DatabasePopup()->RowsWithKeyBeginning("01  ").size(),
              4u);  // the deleted one is not live
    EXPECT_EQ(reader.DatabasePopup()->RowsWithKeyBeginning("").size(), 12u);
    EXPECT_EQ(reader.Lookup("'1"), "");
}

TEST_F(PopupClassTest, TemplateEdgeCases) {
    // The second line is the level count. A question is the text after the comma without its
    // quotes, or the whole line if there is no comma.
    temp.Write("popups/EDGE.ypt", "Plain title\r\n2.5\r\n2,\"First\"\r\nSecond without comma\r\n");
    // A table without rows is enough, since only the template is being read.
    dbase::Table table({{"KEY", 'C', 4, 0}, {"DESC", 'C', 10, 0}});
    dbase::WriteTable((temp / "popups/EDGE.ypd").string(), table);
    PopupClass reader;
    Open(reader, "EDGE");
    EXPECT_EQ(reader.Title(), "Plain title");
    EXPECT_EQ(reader.MaxLevels(), 2);  // 2.5 to the even neighbour
    EXPECT_EQ(reader.Questions(1), "First");
    EXPECT_EQ(reader.Questions(2), "Second without comma");

    // Reopening the same reader must replace the earlier questions. The unterminated third
    // question is dropped, so Questions(3) is empty although the level count covers it.
    temp.Write("popups/EDGE.ypt", "T\r\n3\r\n2,A\r\n2,B\r\n2,Lost");  // the last line has no CR LF
    Open(reader, "EDGE");
    EXPECT_EQ(reader.Questions(2), "B");
    EXPECT_EQ(reader.Questions(3), "");

    // A count of zero levels makes the opening itself fail.
    temp.Write("popups/EDGE.ypt", "T\r\n0\r\n");
    try {
        Open(reader, "EDGE");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::SubscriptOutOfRange);
    }
}

TEST_F(PopupClassTest, AMissingTableRaisesTheFileError) {
    // Only the template exists, so the error comes from opening the table.
    temp.Write("popups/LOST.ypt", "T\r\n1\r\n2,Q\r\n");
    PopupClass reader;
    try {
        Open(reader, "LOST");
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::FileNotFound);
    }
}

TEST_F(PopupClassTest, ScriptsCreateItByProgramId) {
    // The program id has to be registered before CreateObject can find the class.
    popuplookup::RegisterPopupClass();
    WritePopup(temp, "COLORS", 3, ThreeLevels());
    auto reader = com::CreateObject(popuplookup::kProgId);
    com::SetProperty(*reader, "PopupPath", vb::Variant((temp / "popups").string()));
    com::SetProperty(*reader, "DataSource", vb::Variant("COLORS.ypd"));
    com::SetProperty(*reader, "PopupCompData", vb::Variant(int16_t{1}));
    com::CallMethod(*reader, "OpenPopup");
    EXPECT_EQ(vb::CStr(com::CallMethod(*reader, "Lookup", {vb::Variant("0103")})), "Sag");
    EXPECT_EQ(vb::CStr(com::GetProperty(*reader, "Questions", {vb::Variant(int16_t{2})})), "Defect?");
}

}  // namespace
}  // namespace jxupdate::testing
