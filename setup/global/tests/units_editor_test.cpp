/*
 * Runs the units editor against a units file in a temporary folder, from loading through edits to
 * saving. The editor tests load first, address rows by 1-based numbers, and then compare the
 * flags, the message boxes and the exact bytes of the file. The fixture supplies the answers to
 * message boxes, so an answer has to be set before the call that asks.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/fs/File.h"
#include "setup/global/UnitsEditor.h"
#include "setup/global/tests/GlobalTestSupport.h"
#include "testing/TempFolder.h"

namespace jxglobal {
namespace {

using Strings = std::vector<std::string>;

class UnitsEditorTest : public ::testing::Test {
protected:
    std::string Path() const { return jxaccess::UnitsFilePath(); }
    jxtest::TempFolder temp_;
    globaltest::Messages messages_;
};

TEST_F(UnitsEditorTest, ChecksOfUnitsAndDescriptions) {
    const struct {
        const char* unit;
        const char* description;
        const char* shown;  // empty: valid
    } cases[] = {
        {"", "d", "Invalid Unit: Unit cannot be blank"},
        {"   ", "d", ""},  // blank check takes the text unchanged
        {"a\"", "d", "Invalid Unit: Unit cannot contain double quotes"},
        {"a|b", "d", "Invalid Unit: Unit cannot contain pipe character '|'"},
        {"m", "say \"m\"", "Invalid Unit: Unit cannot contain double quotes"},
        {"m,s", "d", "Invalid Unit: Unit cannot contain commas or tabs"},
        {"m", "a\tb", "Invalid Unit: Unit cannot contain commas or tabs"},
        {"\xB0"
         "C",
         "", ""},
    };
    // A new editor for each case makes the added row its only one, and nothing is saved in
    // between, so a bad row cannot spoil the next case.
    for (const auto& c : cases) {
        UnitsEditor editor(Path());
        editor.LoadUnitsData();
        const int row = editor.Add();
        editor.SetUnit(row, c.unit);
        editor.SetDescription(row, c.description);
        const auto invalid = editor.ValidateUnits();
        EXPECT_EQ(!invalid, std::string(c.shown).empty()) << c.unit;
        // Valid cases expect an empty list, so this also relies on Take having cleared the message
        // of the case before.
        EXPECT_EQ(messages_.Take(), std::string(c.shown).empty() ? Strings{} : Strings{c.shown});
    }
}

TEST_F(UnitsEditorTest, MissingFileCanBeSavedAtOnceAsAnEmptyFile) {
    UnitsEditor editor(Path());
    editor.LoadUnitsData();
    // With no file there is something to save before any edit: the empty list becomes a file of 0
    // bytes, and only then is Save disabled.
    EXPECT_TRUE(editor.SaveEnabled());
    EXPECT_FALSE(editor.DeleteEnabled());
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(files::fileSize(Path()), 0);
    EXPECT_FALSE(editor.SaveEnabled());
}

TEST_F(UnitsEditorTest, RowsAreWrittenInGridOrderAfterMoves) {
    temp_.Write("system/JXUNITS.SYS",
                "Metres,m\r\nDegrees Celsius,\xB0"
                "C\r\n");
    UnitsEditor editor(Path());
    editor.LoadUnitsData();
    EXPECT_FALSE(editor.SaveEnabled());
    // Row 1 cannot go higher and keeps its number, yet the change flag is set. MoveDown(1) then
    // puts Metres below Degrees Celsius and returns its new row, 2.
    EXPECT_EQ(editor.MoveUp(1), 1);
    EXPECT_TRUE(editor.ChangeFlag());
    EXPECT_EQ(editor.MoveDown(1), 2);
    const int row = editor.Add();
    editor.SetUnit(row, "m\xB2");
    ASSERT_TRUE(editor.Save());
    // A line is description, comma, unit. The added row has no description, so its line begins
    // with the comma.
    EXPECT_EQ(temp_.Read("system/JXUNITS.SYS"),
              "Degrees Celsius,\xB0"
              "C\r\nMetres,m\r\n,m\xB2\r\n");
    EXPECT_FALSE(editor.ChangeFlag());
}

TEST_F(UnitsEditorTest, DeleteAsksAndTheLastRowDisablesDelete) {
    temp_.Write("system/JXUNITS.SYS", "Metres,m\r\n");
    UnitsEditor editor(Path());
    editor.LoadUnitsData();
    messages_.Answer(ui::vbNo);
    EXPECT_FALSE(editor.Delete(1));
    EXPECT_FALSE(editor.ChangeFlag());
    EXPECT_EQ(messages_.Take(),
              Strings{"Confirm Delete: Are you sure you wish to delete this Unit of Measure?"});
    messages_.Answer(ui::vbYes);
    EXPECT_TRUE(editor.Delete(1));
    EXPECT_FALSE(editor.DeleteEnabled());
    EXPECT_TRUE(editor.ChangeFlag());
}

TEST_F(UnitsEditorTest, FailedWriteKeepsTheOldFileAndTheChangedState) {
    temp_.Write("system/JXUNITS.SYS", "Metres,m\r\n");
    UnitsEditor editor(Path());
    editor.LoadUnitsData();
    editor.SetUnit(editor.Add(), "s");
    // The new row is already in the editor when the write fails, so it must stay marked as unsaved
    // while the old bytes stay on disk; Save remains enabled for another try.
    files::FailOneWriteForTesting(ENOSPC);
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(messages_.Take().size(), 1u);
    EXPECT_TRUE(editor.ChangeFlag());
    EXPECT_TRUE(editor.SaveEnabled());
    EXPECT_EQ(temp_.Read("system/JXUNITS.SYS"), "Metres,m\r\n");
}

TEST(UnitSymbolTest, CtrlDigitsGiveTheirSymbols) {
    EXPECT_EQ(UnitSymbolForDigit(0), '\xB0');
    EXPECT_EQ(UnitSymbolForDigit(2), '\xB2');
    EXPECT_EQ(UnitSymbolForDigit(3), '\xB3');
    // A digit without a symbol gives no value at all, which a caller can tell from a character.
    EXPECT_EQ(UnitSymbolForDigit(1), std::nullopt);
}

}  // namespace
}  // namespace jxglobal
