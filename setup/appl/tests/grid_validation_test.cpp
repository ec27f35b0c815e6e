/*
 * Checks the rules a grid row must meet before it can be written to its variable, and the number
 * formats used along the way. Validate_Row covers a whole row, while Check_Limits and
 * Check_Calculation are also called directly for the range with its limits and for formulas. A
 * failing check turns its cell red and usually shows a message, but ValidationMessageShown
 * silences most further messages until it is reset. Tests therefore look at the result, the
 * prompts and the red cells separately. The last argument checks compare number reading with the
 * platform's own conversion.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "setup/appl/GridValidation.h"
#include "setup/appl/LimitFormats.h"
#include "setup/appl/tests/GridTable.h"

namespace jxappl {
namespace {

using test::GridTable;

class GridValidationTest : public ::testing::Test {
protected:
    GridValidationTest() : grid(10), check(state, grid) {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        auto rules = state.objJXaccess->Rules();
        rules->Clear();
        // Rule codes are letters counted from A, so three rules make A, B and C valid and D the
        // first undefined one.
        for (const char* key : {"R1", "R2", "R3"}) rules->Add(vb::Variant(key), vb::Variant(key));
        // All ten rows start valid, so a failure comes from the cells a test overwrites.
        for (int r = 1; r <= 10; ++r) grid.cells[static_cast<size_t>(r)] = test::ValidNumericRow();
    }
    ~GridValidationTest() override { ui::headless::Clear(); }

    // Takes the prompts in the order they were shown, whatever kind of dialog showed them.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& shown : ui::headless::Log()) prompts.push_back(shown.prompt);
        return prompts;
    }
    // Looks for the invalid colour alone, so a cell coloured for another reason is not counted.
    std::set<int> RedColumns(int row) const {
        std::set<int> cols;
        for (const auto& [cell, color] : grid.colors)
            if (cell.first == row && color == kInvalidCellColor) cols.insert(cell.second);
        return cols;
    }

    EditorState state;
    GridTable grid;
    GridValidation check;
};

// One set of cell changes laid over a valid row, with the expected outcome. The red set may hold
// several columns while the prompt is a single text, because checking goes on after the first
// message.
struct RowCase {
    std::vector<std::pair<int, std::string>> cells;
    bool valid;
    std::string prompt;  // the one message shown, "" for none
    std::set<int> red;
};

// GoogleTest finds this function by the argument's type, so it must stay in the namespace of
// RowCase. It makes a failing case show its cells instead of raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    for (const auto& [col, text] : c.cells) *os << col << "='" << text << "' ";
}

class RowCaseTest : public GridValidationTest, public ::testing::WithParamInterface<RowCase> {};

// Row 3 is used throughout; a lookup of 3 is therefore a reference to the row itself.
TEST_P(RowCaseTest, ChecksByTypeInOrder) {
    const RowCase& c = GetParam();
    for (const auto& [col, text] : c.cells) grid.cells[3][static_cast<size_t>(col)] = text;
    EXPECT_EQ(check.Validate_Row(3), c.valid);
    const std::vector<std::string> prompts = Prompts();
    // An empty expected prompt means complete silence, which a failing case may also have.
    if (c.prompt.empty())
        EXPECT_TRUE(prompts.empty()) << prompts.front();
    else
        EXPECT_EQ(prompts, std::vector<std::string>{c.prompt});
    EXPECT_EQ(RedColumns(3), c.red);
    // A failure must leave the current cell on the offending row, so the user lands there.
    if (!c.red.empty()) {
        EXPECT_EQ(grid.current.first, 3);
    }
}

// An invalid type ends the row's checks at once, which is why the blank name beside it stays
// uncoloured. Otherwise checking continues: a blank name and a quote in the cross reference both
// turn red under one message. Decimals must be fewer than the length, so 5 and 4 pass but 5 and 5
// fail. A sample of 40000 fails because 16 bits end at 32767. Lookup 0 is accepted, 3 is the row
// itself and 12 lies beyond the ten rows.
INSTANTIATE_TEST_SUITE_P(
    Fields, RowCaseTest,
    ::testing::Values(
        RowCase{{}, true, "", {}},
        RowCase{{{colType, "x"}, {colName, ""}},
                false,
                "Type field is Invalid.  Type field Must be valid for Validation to continue",
                {colType}},
        RowCase{{{colType, "numeric"}}, true, "", {}},
        RowCase{{{colLength, "0"}}, false, "Length field ", {colLength}},
        RowCase{{{colLength, ""}}, false, "Length field cannot be blank", {colLength}},
        RowCase{{{colLength, "5.5"}}, true, "", {}},
        RowCase{{{colLength, "5"}, {colDecimal, "5"}},
                false,
                "Decimal field is greater than permited by the length field",
                {colDecimal}},
        RowCase{{{colLength, "5"}, {colDecimal, "4"}}, true, "", {}},
        RowCase{{{colDecimal, "-1"}}, true, "", {}}, RowCase{{{colReportType, "a20"}}, true, "", {}},
        RowCase{
            {{colReportType, "A2"}}, false, "Report Type field must contain valid codes ", {colReportType}},
        RowCase{{{colRequired, "protected"}}, true, "", {}},
        RowCase{
            {{colRequired, "X"}}, false, "Required field must be 'Yes', 'No' or 'Protected'", {colRequired}},
        RowCase{{{colLimitMethod, "mr"}}, true, "", {}},
        RowCase{{{colLimitMethod, "M"}},
                false,
                "Invalid Limit Method Code. Please refer to help for proper codes",
                {colLimitMethod}},
        RowCase{{{colTargetMethod, "fixed"}}, true, "", {}},
        RowCase{{{colRules, "ABD"}}, false, "Rule 'D' not defined", {colRules}},
        RowCase{{{colRules, "ABC"}}, true, "", {}}, RowCase{{{colInputFile, "DDE:srv|item"}}, true, "", {}},
        RowCase{{{colInputFile, "C:\\data\\in.txt"}}, true, "", {}},
        RowCase{{{colInputFile, "a|b.txt"}}, false, "", {colInputFile}},
        RowCase{{{colName, ""}, {colXref, "a\"b"}}, false, "Name field cannot be blank", {colName, colXref}},
        RowCase{{{colName, "a\"b"}}, false, "Double quotes are not permmited in name field", {colName}},
        RowCase{{{colSample, ""}}, true, "", {}},
        // A number its 16-bit member cannot take fails silently, so the write-back never fails.
        RowCase{{{colSample, "40000"}}, false, "", {colSample}},
        RowCase{{{colLength, "70000"}}, false, "", {colLength}},
        RowCase{{{colType, "R"}, {colRange, "abc"}}, false, "", {colRange}},
        RowCase{{{colType, "R"}, {colRange, "2"}}, true, "", {}},
        RowCase{{{colType, "T"}, {colUpperCase, "yes"}, {colDecimal, ""}}, true, "", {}},
        RowCase{
            {{colType, "T"}, {colUpperCase, ""}}, false, "UpperCase field cannot be blank", {colUpperCase}},
        RowCase{{{colType, "L"},
                 {colUpperCase, "N"},
                 {colPopupField, "1"},
                 {colPopupQuestions, "1"},
                 {colLookup, "3"}},
                false,
                "Lookup key Variable cannot reference itself",
                {colLookup}},
        RowCase{{{colType, "L"},
                 {colUpperCase, "N"},
                 {colPopupField, "1"},
                 {colPopupQuestions, "1"},
                 {colLookup, "12"}},
                false,
                "Lookup key Variable cannot reference a non existing variable",
                {colLookup}},
        RowCase{{{colType, "L"},
                 {colUpperCase, "N"},
                 {colPopupField, "1"},
                 {colPopupQuestions, "1"},
                 {colLookup, "0"}},
                true,
                "",
                {}},
        RowCase{{{colType, "P"}, {colUpperCase, "N"}, {colPopupField, "x"}, {colPopupQuestions, ""}},
                false,
                "Number of Popup Questions to Ask must me numeric",
                {colPopupField, colPopupQuestions}}));

// The name message on row 3 uses up the attempt's one message. On row 4 the average count of 1 is
// reported all the same, while the undefined rule Z stays silent.
TEST_F(GridValidationTest, OnlyTheFirstMessageOfAnAttemptButAlwaysTheAverageCount) {
    grid.cells[3][colName] = "";
    EXPECT_FALSE(check.Validate_Row(3));
    grid.cells[4][colType] = "A";
    grid.cells[4][colAvgCount] = "1";
    grid.cells[4][colRules] = "Z";
    EXPECT_FALSE(check.Validate_Row(4));
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"Name field cannot be blank",
                                        "Number of Values to Average Field Must be Greater than or "
                                        "Equal to 2"}));
    // Clearing the flag starts a new attempt, and now the same row does report its rule.
    check.ValidationMessageShown = false;
    EXPECT_FALSE(check.Validate_Row(4));
    EXPECT_EQ(Prompts().back(), "Rule 'Z' not defined");
}

// Length and decimals set the size and shape of the numbers in the row. The rewritten list gives
// cell texts after the check, including cells that must have been left as typed.
struct LimitCase {
    const char* length;
    const char* decimals;
    std::vector<std::pair<int, std::string>> cells;
    std::string prompt;
    std::set<int> red;
    std::vector<std::pair<int, std::string>> rewritten;
};

class LimitCaseTest : public GridValidationTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitCaseTest, BoundChainAndRewrites) {
    const LimitCase& c = GetParam();
    grid.cells[2][colLength] = c.length;
    grid.cells[2][colDecimal] = c.decimals;
    for (const auto& [col, text] : c.cells) grid.cells[2][static_cast<size_t>(col)] = text;
    // The expected result follows from the red set: the check succeeds exactly when no cell is to
    // turn red.
    EXPECT_EQ(check.Check_Limits(2), c.red.empty());
    const std::vector<std::string> prompts = Prompts();
    EXPECT_EQ(prompts.empty() ? std::string() : prompts.front(), c.prompt);
    // However many cells are wrong, one call shows at most one message.
    EXPECT_LE(prompts.size(), 1u);
    EXPECT_EQ(RedColumns(2), c.red);
    for (const auto& [col, text] : c.rewritten)
        EXPECT_EQ(grid.cells[2][static_cast<size_t>(col)], text) << col;
}

// With length 5 and 2 decimals the largest value is 99.99, so a maximum of 100 fails; with length
// 3 there is no room for a minus sign and -0.5 is too small. Neighbouring bounds may be equal (7
// and 7) but not reversed: 120 above a maximum of 100 turns the USL red. Flags C and B skip the
// number test, so "abc" passes. A missing minimum or limit value stops the range from being
// reformatted, and "50" stays "50".
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitCaseTest,
    ::testing::Values(
        LimitCase{
            "5", "2", {{colMax, "100"}, {colMin, "0"}}, "Greater Than Max Possible Value", {colMax}, {}},
        LimitCase{"5", "2", {{colMax, "50"}, {colMin, "0"}}, "", {}, {{colMax, "50.00"}, {colMin, ".00"}}},
        LimitCase{"5", "2", {{colUSLflag, "F"}, {colUSL, "50.5"}}, "", {}, {{colUSL, "50.500"}}},
        LimitCase{"5", "2", {{colUSLflag, "F"}, {colUSL, "0.5"}}, "", {}, {{colUSL, ".500"}}},
        LimitCase{"5", "2", {{colMax, "50"}}, "Value cannot be blank.", {colMin}, {{colMax, "50"}}},
        LimitCase{"5",
                  "0",
                  {{colMax, "100"},
                   {colMin, "0"},
                   {colUSLflag, "F"},
                   {colUSL, "120"},
                   {colUCLflag, "F"},
                   {colUCL, "110"}},
                  "USL is out of Range",
                  {colUSL},
                  {{colUSL, "120.0"}, {colUCL, "110.0"}}},
        LimitCase{"5", "0", {{colUSLflag, "F"}, {colUSL, "7"}, {colUCLflag, "f"}, {colUCL, "7"}}, "", {}, {}},
        LimitCase{
            "5", "2", {{colUSLflag, "c"}, {colUSL, "abc"}, {colUCLflag, "b"}, {colUCL, "x"}}, "", {}, {}},
        LimitCase{"5",
                  "2",
                  {{colUCLflag, ""}},
                  "UCL Type is Invalid. Type must be 'C' , 'F' or 'B'",
                  {colUCLflag},
                  {}},
        LimitCase{"5",
                  "2",
                  {{colUSLflag, "X"}},
                  "USL Type is Invalid. Type must be 'C' , 'F' or 'B' ",
                  {colUSLflag},
                  {}},
        LimitCase{"5", "2", {{colUSLflag, "F"}, {colUSL, "abc"}}, "Must be a numeric value.", {colUSL}, {}},
        LimitCase{"5",
                  "2",
                  {{colUSLflag, "F"}, {colUSL, ""}, {colMax, "100"}, {colMin, "0"}},
                  "Value cannot be blank.",
                  {colUSL},
                  {{colMax, "100"}}},
        LimitCase{"5",
                  "0",
                  {{colMax, "100"}, {colMin, "20"}, {colLSLflag, "F"}, {colLSL, "10"}},
                  "MIN is out of Range",
                  {colMin},
                  {}},
        LimitCase{
            "3", "2", {{colMax, "0.5"}, {colMin, "-0.5"}}, "Less Than Min Possible Value", {colMin}, {}},
        LimitCase{"5", "2", {{colMax, "abc"}, {colMin, "0"}}, "Must be a numeric value.", {colMax}, {}}));

// One check object over many rows, as a save runs it: each row shows its own numbers in its own
// shape, whatever the rows before it showed.
TEST_F(GridValidationTest, RowsInTurnShowTheirOwnLimitsInTheirOwnShape) {
    // Neighbouring rows repeat or change the numbers and the shape separately, so a value or
    // pattern kept from the previous row would show. Rows 3 and 4 have the same numbers but go
    // from 2 to 3 decimals, turning 90.00 into 90.000. On row 6 "-0" loses its sign and becomes
    // ".00".
    const struct {
        const char* length;
        const char* decimals;
        const char* max;
        const char* min;
        const char* usl;
        const char* shownMax;
        const char* shownMin;
        const char* shownUsl;
    } rows[] = {
        {"5", "2", "90", "-5", "50.5", "90.00", "-5.00", "50.500"},
        {"5", "2", "90", "-5", "50.5", "90.00", "-5.00", "50.500"},
        {"5", "2", "90", "-5", "7", "90.00", "-5.00", "7.000"},
        {"6", "3", "90", "-5", "7", "90.000", "-5.000", "7.0000"},
        {"6", "3", "80", "-5", "7.00", "80.000", "-5.000", "7.0000"},
        {"5", "2", "90", "-0", "0.25", "90.00", ".00", ".250"},
        {"5", "0", "90", "1", "7", "90", "1", "7.0"},
        {"5", "2", "90", "1", "7", "90.00", "1.00", "7.000"},
    };
    for (size_t k = 0; k < std::size(rows); ++k) {
        const auto& r = rows[k];
        // Grid rows count from 1, so the first entry goes to row 1.
        const int row = static_cast<int>(k) + 1;
        SCOPED_TRACE(row);
        GridTable::Row& cells = grid.cells[static_cast<size_t>(row)];
        cells[colLength] = r.length;
        cells[colDecimal] = r.decimals;
        cells[colMax] = r.max;
        cells[colMin] = r.min;
        // The flag has to be F, because only a fixed limit is read as a number and formatted.
        cells[colUSLflag] = "F";
        cells[colUSL] = r.usl;
        EXPECT_TRUE(check.Validate_Row(static_cast<int16_t>(row)));
        EXPECT_EQ(cells[colMax], r.shownMax);
        EXPECT_EQ(cells[colMin], r.shownMin);
        EXPECT_EQ(cells[colUSL], r.shownUsl);
    }
    // The rows share one check object and its message flag, so a message from any of them would
    // show up here.
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

// The length counts the decimal point and the minus sign. Length 5 with 2 decimals gives 99.99 but
// only -9.99, and length 3 with 2 decimals leaves no room for a sign, so its minimum is 0. Limit
// patterns carry one decimal more than range patterns.
TEST(LimitFormatsTest, SizesAndPatterns) {
    const struct {
        int16_t length, decimals;
        double max, min;
        const char* rangePattern;
        const char* limitPattern;
    } cases[] = {{5, 2, 99.99, -9.99, "##.00", "##.000"},
                 {5, 0, 99999, -9999, "####0", "#####.0"},
                 {8, 2, 99999.99, -9999.99, "#####.00", "#####.000"},
                 {3, 2, 0.99, 0, ".00", ".000"},
                 {2, 1, 0.9, 0, ".0", ".00"},
                 {1, 0, 9, 0, "0", "#.0"}};
    for (const auto& c : cases) {
        // The bounds are computed in floating point, so they are compared with a small tolerance.
        EXPECT_DOUBLE_EQ(Max_Possible(c.length, c.decimals), c.max) << c.length << "," << c.decimals;
        EXPECT_DOUBLE_EQ(Min_Possible(c.length, c.decimals), c.min) << c.length << "," << c.decimals;
        EXPECT_EQ(MaxMin_Format(c.length, c.decimals), c.rangePattern);
        EXPECT_EQ(Limit_Format(c.length, c.decimals), c.limitPattern);
    }
    // A "#" prints no leading zero, so 0.5 appears as ".500". Rounding treats both signs alike,
    // and text that is no number comes back unchanged.
    EXPECT_EQ(FormatWithPattern("0.5", "##.000"), ".500");
    EXPECT_EQ(FormatWithPattern("2.345", "##.00"), "2.35");
    EXPECT_EQ(FormatWithPattern("-2.345", "##.00"), "-2.35");
    EXPECT_EQ(FormatWithPattern("abc", "##.00"), "abc");
}

// The editor reads a cell's number once; it must agree with the platform's numeric test and
// conversion of the text, and a formatted cell with formatting that conversion's value.
TEST(CellNumberTest, OneReadingAgreesWithThePlatformsTestAndConversion) {
    // The texts probe the edges of what counts as a number: blanks and tabs around it, signs
    // before and after, exponents written with E or D, values too large for a double, hex and
    // octal prefixes, and grouping.
    const std::string texts[] = {"",     " ",     "   ",   "0",     "12",      " 12 ",  "-3.5",   "+4",
                                 ".5",   "5.",    "1e3",   "1E+3",  "2D2",     "1e400", "-1e400", "&H1F",
                                 "&O17", "&HZZ",  "abc",   "1,000", "1 000",   "--1",   "1-",     "\t1",
                                 "1\t",  "0.125", "2.675", "-0.0",  "999.995", "1e-7",  "12abc",  "."};
    const std::string patterns[] = {"##.000", "####0", "#####.0", ".00", "0", "#.0", "#####.000"};
    for (const std::string& text : texts) {
        SCOPED_TRACE("'" + text + "'");
        // Expected results come from the platform's functions and are not written out, so the two
        // readings cannot drift apart. Blank text is ruled out first and counts as no number.
        const bool numeric = !vb::Trim(text).empty() && vb::IsNumeric(vb::Variant(text));
        EXPECT_EQ(NumericValue(text).has_value(), numeric);
        EXPECT_EQ(IsNumericText(text), numeric);
        // The conversion is called only for text that passed the test; for other text CellValue
        // must give 0.
        const double value = numeric ? vb::CDbl(vb::Variant(text)) : 0.0;
        EXPECT_EQ(CellValue(text), value);
        if (numeric) {
            // The match must be exact, with no tolerance, because both sides should read the same
            // text to the same double.
            EXPECT_EQ(*NumericValue(text), value);
            // The bound itself counts as not above it, hence the comparison with <=.
            EXPECT_EQ(Not_Above(text, 0.5), value <= 0.5);
        }
        // Numeric text must look like the formatted value of its conversion, and other text,
        // blanks included, must come back untouched.
        for (const std::string& pattern : patterns)
            EXPECT_EQ(FormatWithPattern(text, pattern),
                      numeric ? vb::Format(vb::Variant(value), pattern) : text);
    }
}

// The formulas are checked for variable 3: V1, V2 and V3 are accepted while V5 is refused. Only a
// capital V starts a reference here, so "v5" passes. Positions in messages count from 1, which
// puts the ";" of "A;B" at 2. Brackets need the right order as well as equal numbers, so ")("
// fails. Round and square ones are followed separately, which lets "[(V1+V2])" through.
TEST_F(GridValidationTest, FormulaCharactersReferencesAndBrackets) {
    const struct {
        const char* formula;
        bool valid;
        const char* prompt;
    } cases[] = {
        {"", true, ""},
        {"V5", false, "Calculation Field is using the following Invalid Variable Reference:\r\nV5"},
        {"v5", true, ""},
        {"V0", true, ""},
        {"V3*2", true, ""},
        {"A;B", false, "Invalid Character ';' was found at position 2"},
        {"(A", false, "Calculation Field has a missing Closing Circle Bracket"},
        {")(", false, "Calculation Field has Invalid Nested Circle Braces"},
        {"]", false, "Calculation Field has Invalid Nested Square Braces"},
        {"[A", false, "Calculation Field has a missing Closing Square Bracket"},
        {"@SUM[(V1+V2])", true, ""},
    };
    for (const auto& c : cases) {
        // Clearing the log and the flag makes each formula an attempt of its own; otherwise the
        // first message could silence those of later formulas.
        ui::headless::Clear();
        check.ValidationMessageShown = false;
        EXPECT_EQ(check.Check_Calculation(c.formula, 3), c.valid) << c.formula;
        const std::vector<std::string> prompts = Prompts();
        EXPECT_EQ(prompts.empty() ? std::string() : prompts.front(), c.prompt) << c.formula;
    }
}

// The flag is set beforehand, as if another check had already spoken. Three formulas fail but two
// prompts appear, so some formula messages ignore the flag while a failure can still go
// unannounced. The return value is what tells a caller about the silent one.
TEST_F(GridValidationTest, FormulaReferenceMessagesAreShownEvenAfterAnother) {
    check.ValidationMessageShown = true;
    EXPECT_FALSE(check.Check_Calculation("V9", 3));
    EXPECT_FALSE(check.Check_Calculation("a#", 3));
    EXPECT_FALSE(check.Check_Calculation("(", 3));
    EXPECT_EQ(Prompts().size(), 2u);
}

}  // namespace
}  // namespace jxappl
