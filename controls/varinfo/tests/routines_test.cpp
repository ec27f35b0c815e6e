/*
 * Checks the helper routines behind the variable form: line splitting, path and number texts,
 * limit flags, rule letters, the units file, popup templates and the function catalogue. The
 * parsers get their text straight from memory; the last units test goes through a temporary folder
 * instead. The catalogue test compares its entries with the functions the formula engine knows.
 */
#include <gtest/gtest.h>

#include <set>

#include "controls/varinfo/FunctionCatalogue.h"
#include "controls/varinfo/PopupTemplate.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/UnitsFile.h"
#include "controls/varinfo/VarCodes.h"
#include "engine/formula/Functions.h"
#include "testing/TempFolder.h"

namespace jxvarinfo {
namespace {

using Fields = std::vector<std::string>;

// The first element is the number of parts. A tab takes precedence over commas, so "Mass, heavy"
// stays whole when a tab follows. Quotes come off only when they are the outermost characters
// before blanks are trimmed, which is why a blank after the closing quote keeps both.
TEST(SplitDelimitedLine, TabsCommasQuotesAndBlanks) {
    EXPECT_EQ(SplitDelimitedLine("Kilogram, kg"), (Fields{"2", "Kilogram", "kg"}));
    EXPECT_EQ(SplitDelimitedLine("Mass, heavy\tkg"), (Fields{"2", "Mass, heavy", "kg"}));
    EXPECT_EQ(SplitDelimitedLine("\"Title\",x"), (Fields{"2", "Title", "x"}));
    EXPECT_EQ(SplitDelimitedLine("\"Title\" ,x"), (Fields{"2", "\"Title\"", "x"}));
    EXPECT_EQ(SplitDelimitedLine(" \"a\" "), (Fields{"1", "\"a\""}));
    EXPECT_EQ(SplitDelimitedLine(""), (Fields{"1", ""}));
}

TEST(PathRoutines, PathsNamesAndNul) {
    EXPECT_EQ(Get_Path("C:\\Data\\flow.io"), "C:\\Data\\");
    EXPECT_EQ(Get_Path("flow.io"), "");
    EXPECT_EQ(Get_Path("C:\\Data\\"), "C:\\Data\\");
    EXPECT_EQ(FileNameOnly("C:\\DATA\\DEFECTS.ypt"), "DEFECTS");
    EXPECT_EQ(FileNameOnly("a.b.c"), "a.b");
    EXPECT_EQ(FileNameOnly("DEFECTS"), "DEFECTS");
    // The length is given because a plain literal would end at the zero: 6 characters, the zero
    // and 4 more make 11.
    EXPECT_EQ(Text_BeforeNull(std::string("C:\\Win\0junk", 11)), "C:\\Win");
    EXPECT_EQ(Text_BeforeNull("plain"), "plain");
}

TEST(NumberTexts, ConversionsOfBoxTexts) {
    EXPECT_TRUE(IsNumberText(" 12.5 "));
    EXPECT_FALSE(IsNumberText(""));
    EXPECT_FALSE(IsNumberText("  "));
    EXPECT_FALSE(IsNumberText("1x"));
    EXPECT_EQ(ToInt16("12"), int16_t{12});
    EXPECT_EQ(ToInt16("2.5"), int16_t{2});
    EXPECT_EQ(ToInt16("abc"), std::nullopt);
    // 40000 is over the 16-bit maximum of 32767 and gives no value instead of a wrapped one.
    EXPECT_EQ(ToInt16("40000"), std::nullopt);
    EXPECT_EQ(LeadingWhole("6abc"), 6);
    EXPECT_EQ(LeadingWhole("x"), 0);
    EXPECT_EQ(VariableNumberOf("V12 - Weight"), int16_t{12});
    EXPECT_EQ(VariableNumberOf("V3 - n - Weight"), int16_t{3});
}

TEST(LimitKinds, FlagConversions) {
    struct Case {
        const char* flag;
        int index;
        const char* text;
    };
    // An empty or unknown flag shares index 0 with F but has no text. Going from such a flag to an
    // index and back therefore gives F.
    for (const Case& c : {Case{"F", 0, "Fixed"}, Case{"C", 1, "Calc"}, Case{"B", 2, "Blank"}, Case{"", 0, ""},
                          Case{"X", 0, ""}}) {
        EXPECT_EQ(FlagToIndex(c.flag), c.index) << c.flag;
        EXPECT_EQ(FlagToText(c.flag), c.text) << c.flag;
    }
    EXPECT_EQ(IndexToFlag(0), "F");
    EXPECT_EQ(IndexToFlag(1), "C");
    EXPECT_EQ(IndexToFlag(2), "B");
    EXPECT_EQ(IndexToFlag(-1), "");
}

TEST(RulesLetters, CheckedRowsGiveLetters) {
    EXPECT_EQ(CheckedRulesLetters({true, false, true, true}), "ACD");
    EXPECT_EQ(CheckedRulesLetters({false, false}), "");
    // Rules are counted from 1 here, so 3 stands for C and 2 for B.
    EXPECT_TRUE(HasRule("AC", 3));
    EXPECT_FALSE(HasRule("AC", 2));
}

TEST(UnitsFile, LinesTabsAndTheEmptyLastEntry) {
    // Text after the last line end isn't read, but an empty entry stands in its place: two lines
    // and the remainder "Lost,x" give 3 entries, the last one blank.
    const auto units = ParseUnits("Kilogram,kg\r\nMass, heavy\tt\r\nLost,x");
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].Unit, "kg");
    EXPECT_EQ(units[0].Description, "Kilogram");
    EXPECT_EQ(units[1].Unit, "t");
    EXPECT_EQ(units[1].Description, "Mass, heavy");
    EXPECT_EQ(units[2].Unit, "");
    EXPECT_EQ(units[2].Description, "");
}

TEST(UnitsFile, ShortLinesAreSkipped) {
    const auto units = ParseUnits("\r\nno comma\r\nMetre,m\r\n");
    // The empty line and the one without a comma give nothing. Metre and the empty last entry make
    // 2.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].Unit, "m");
}

TEST(UnitsFile, FoundInCapitalsAndListed) {
    jxtest::TempFolder temp;
    // With no units file in the folder the result is no value, which differs from an empty list.
    EXPECT_FALSE(ReadUnitsFile());
    temp.Write("system/JXUNITS.SYS", "Kilogram,kg\r\n , mm\r\n");
    const auto units = ReadUnitsFile();
    ASSERT_TRUE(units);
    ASSERT_EQ(units->size(), 3u);
    EXPECT_EQ(UnitItemText((*units)[0]), "kg | Kilogram");
    // An entry without a description is listed as the unit alone, without the separator.
    EXPECT_EQ(UnitItemText((*units)[1]), "mm");
    EXPECT_EQ(UnitOfItem("kg | Kilogram"), "kg");
    EXPECT_EQ(UnitOfItem("kg"), "kg");
}

TEST(PopupTemplate, TitleQuestionsAndFields) {
    // After the title comes a count with that many question lines, then a count with that many
    // field lines. The last part of each line is its text, quoted or not.
    const PopupTemplate popup = ParsePopupTemplate(
        "\"Defects\"\r\n2\r\n2,\"Area\"\r\n2,Kind\r\n2\r\n1,10,\"Code\"\r\n11,20,\"Text\"\r\n");
    EXPECT_EQ(popup.title, "Defects");
    EXPECT_EQ(popup.questions, (Fields{"Area", "Kind"}));
    EXPECT_EQ(popup.fields, (Fields{"Code", "Text"}));
    EXPECT_EQ(PopupFileItem("DEFECTS", popup), "DEFECTS - Defects");
    EXPECT_EQ(NumberedItem(2, "Kind"), "2. Kind");
}

TEST(PopupTemplate, ShortTemplatesGiveWhatTheyHold) {
    EXPECT_TRUE(ParsePopupTemplate("").questions.empty());
    // The count promises 5 questions but one line follows, so the parser must stop at the end of
    // the text.
    const PopupTemplate popup = ParsePopupTemplate("T\r\n5\r\n2,Only\r\n");
    EXPECT_EQ(popup.title, "T");
    EXPECT_LE(popup.questions.size(), 1u);
}

TEST(FunctionCatalogue, NamesTheEngineFunctions) {
    std::set<std::string> names;
    for (const CatalogueEntry& entry : FunctionCatalogue()) {
        const std::string syntax = entry.syntax;
        // The token runs up to and including the bracket: "@INT[formula]" gives "@INT[". Without a
        // bracket, npos + 1 wraps to 0 and the token is empty.
        const std::string token = syntax.substr(0, syntax.find('[') + 1);
        EXPECT_NE(formula::FindFunction(token), nullptr) << token;
        names.insert(token);
    }
    // The set drops repeated tokens, so this counts different functions, not entries.
    EXPECT_EQ(names.size(), 63u);
    // Pins the order of the entries and the two closing blanks of the syntax text.
    EXPECT_STREQ(FunctionCatalogue()[15].syntax, "@INT[formula]  ");
}

}  // namespace
}  // namespace jxvarinfo
