/*
 * Checks the table of settings rows, the texts shown for each value, and the storing of entries
 * into an application. Rows are identified by a code; the same code selects the value text, the
 * variable list, the validation and the target field. `StoreSetting` returns either the new cell
 * text or a message, and may also report a new caption or a changed structure. The tests work on
 * objects in memory, and several store repeatedly into one application, so the order of their
 * steps matters.
 */
#include <gtest/gtest.h>

#include "setup/appl/SettingsRows.h"
#include "setup/appl/SettingsStore.h"
#include "setup/appl/tests/AppFixture.h"
#include "testing/TempFolder.h"

namespace jxappl {
namespace {

// The leading 0 fills position 0, so list positions count from 1 as grid rows do:
// `SettingRows()[0]` is row 1 in the navigation test.
std::vector<int> ListCodes() {
    std::vector<int> codes{0};
    for (const SettingRow& row : SettingRows()) codes.push_back(row.code);
    return codes;
}

TEST(SettingRows, CaptionsCodesAndHeaders) {
    const auto& rows = SettingRows();
    EXPECT_EQ(rows[0].caption, "General Information");
    EXPECT_EQ(rows[0].kind, RowKind::TopHeader);
    EXPECT_EQ(rows[19].caption, "Mininum Number of Points");
    EXPECT_EQ(rows[19].code, 24);
    EXPECT_EQ(rows[21].caption, "Event Information)");
    EXPECT_EQ(rows[21].kind, RowKind::TopHeader);
    EXPECT_EQ(rows[22].kind, RowKind::SectionHeader);
    EXPECT_EQ(rows[13].code, 26);
    EXPECT_EQ(rows[36].caption, "Description of Interval");
    // Has 27 slots so that codes 1 to 26 can index it directly; slot 0 stays unused.
    std::vector<bool> seen(27, false);
    int headers = 0;
    for (const SettingRow& row : rows) {
        if (row.code == kHeaderCode) {
            ++headers;
            EXPECT_NE(row.kind, RowKind::Setting);
            continue;
        }
        // These two must be ASSERTs, because a code out of range would index outside `seen` below.
        ASSERT_GE(row.code, 1);
        ASSERT_LE(row.code, 26);
        EXPECT_FALSE(seen[static_cast<size_t>(row.code)]) << row.code;
        seen[static_cast<size_t>(row.code)] = true;
    }
    EXPECT_EQ(headers, 11);
}

TEST(SettingRows, NextAndPreviousSkipHeadersAndWrap) {
    std::vector<int> codes = ListCodes();
    struct Case {
        int from;
        bool next;
        int to;
    };
    // Row 1 is a header, so moving on from 37 wraps to 2 and moving back from 2 wraps to 37. Rows
    // 5 and 18 are skipped in the same way: 4 goes to 6 and 19 goes back to 17. Starting on a
    // header works too, as 1 and 5 show.
    const std::vector<Case> cases = {
        {37, true, 2}, {2, false, 37}, {4, true, 6},  {19, false, 17},
        {1, true, 2},  {5, true, 6},   {6, false, 4},
    };
    for (const Case& c : cases) {
        int to = c.next ? NextSettingRow(codes, c.from) : PreviousSettingRow(codes, c.from);
        EXPECT_EQ(to, c.to) << c.from << (c.next ? " next" : " previous");
    }
}

// Members are destroyed in reverse order, so `access` goes before the temporary folder is removed.
class SettingsOnApplication : public ::testing::Test {
protected:
    jxtest::TempFolder temp;
    jxaccess::JXaccess access;
    VariableArray variables = test::FixtureVariables();
};

TEST_F(SettingsOnApplication, ValueTextsAndVariableLists) {
    // -1 is the stored form of "ALL", in the grid cell as well as in the edit box.
    access.setHistory(-1);
    access.setLockVar(0);
    access.setXaxis(3);
    // There is no variable 40. The text keeps the number with an empty name, so a dangling
    // reference stays visible and does not turn into NONE.
    access.setAnnotate1(40);
    access.setAttrInterval(1.5);
    EXPECT_EQ(SettingValueText(access, variables, 3), "ALL");
    EXPECT_EQ(SettingEditText(access, 3), "ALL");
    EXPECT_EQ(SettingValueText(access, variables, 2), "V0 - NONE");
    EXPECT_EQ(SettingValueText(access, variables, 4), "V3 - Diameter");
    EXPECT_EQ(SettingValueText(access, variables, 5), "V40 - ");
    EXPECT_EQ(SettingValueText(access, variables, 20), "1.5");

    std::vector<std::string> all = VariableListItems(variables, 2);
    // V0 for NONE plus six variables. As nothing is left out of this list, position and variable
    // number coincide.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], "V0 - NONE");
    EXPECT_EQ(all[2], "V2 - t - Operator");
    EXPECT_EQ(VariableListSelection(all, 2, 2), 2);
    EXPECT_EQ(VariableListSelection(all, 5, 40), -1);

    std::vector<std::string> numeric = VariableListItems(variables, 12);
    EXPECT_EQ(numeric, (std::vector<std::string>{"V0 - NONE", "V3 - n - Diameter", "V4 - c - Width",
                                                 "V5 - r - Spread"}));
    // The list for code 12 leaves out variables that are not numeric, so a position is not a
    // variable number: V4 stands at index 2. V6 exists but is not offered, hence -1 below.
    EXPECT_EQ(VariableListSelection(numeric, 12, 4), 2);
    EXPECT_EQ(VariableListSelection(numeric, 12, 6), -1);
}

TEST(SecurityChecks, FromAndToLetters) {
    SecurityChecks ted = ChecksFromSecLevel("TED");
    EXPECT_EQ(ted, (SecurityChecks{true, false, true, true, false, false, false}));
    // Letters are matched case-sensitively, so a lower-case "t" sets no check.
    EXPECT_EQ(ChecksFromSecLevel("t"), SecurityChecks{});
    // Positions 1 and 3 give "A" and "D", so T and E account for positions 0 and 2 in the check of
    // "TED" above.
    EXPECT_EQ(SecLevelFromChecks({false, true, false, true, false, false, false}), "AD");
    EXPECT_EQ(SecLevelFromChecks({}), "");
}

TEST(FilePicker, FilterAndFolder) {
    EXPECT_EQ(FilePickerFilter(8), "Log Files(*.Log)|*.log|All Files(*.*)|*.*");
    EXPECT_EQ(FilePickerFilter(7), "Batch Files(*.Bat)|*.bat|All Files(*.*)|*.*");
    EXPECT_EQ(FilePickerFolder("D:\\logs\\audit.log", "C:\\apps\\"), "D:\\logs\\");
    // Without a folder in the current value, whether it is a bare name or empty, the picker starts
    // in the application's folder.
    EXPECT_EQ(FilePickerFolder("audit.log", "C:\\apps\\"), "C:\\apps\\");
    EXPECT_EQ(FilePickerFolder("", "C:\\apps\\"), "C:\\apps\\");
}

TEST_F(SettingsOnApplication, StoreTable) {
    access.setLimitMin(20);
    access.setLimitMax(30);
    struct Case {
        int code;
        std::string text;
        bool stored;
        std::string cellOrMessage;
    };
    // The cases run in order on one application and build on each other. With limits 20 and 30, a
    // minimum of 40 is refused but 30 is stored, as equality is allowed. The maximum of 29 is then
    // refused because the minimum is now 30; against the initial 20 it would have been in range.
    // Numbers too large for the field, such as 40000 for the history, get the same message as text
    // that is no number.
    const std::vector<Case> cases = {
        {3, "all", true, "ALL"},
        {3, "2.5", true, "2.5"},
        {3, "-1", false, "Number of historical Data Points cannot be Less than 0"},
        {3, "abc", false, "Number of historical Data Points must be numeric"},
        {3, "40000", false, "Number of historical Data Points must be numeric"},
        {3, "", false, "Number of historical Data Points must be numeric"},
        {24, "40", false,
         "Minimum number of Points to use  must be less than or equal to Maximum Number of Points used"},
        {24, "0", false, "Minimum number of Points to use  must be greater than or equal to 1"},
        {24, "99999999999", false, "Minimum number of Points to use must be numeric"},
        {24, "30", true, "30"},
        {25, "29", false,
         "Maximum number of Points to use  must be greater than or equal to Minimum Number of Points used"},
        {23, "0.5", false, "Percent of Data to use must be between 1 and 100"},
        {23, "100.1", false, "Percent of Data to use must be between 1 and 100"},
        {23, "100", true, "100"},
        {20, "1.5", true, "1.5"},
        {20, "0", true, "0"},
        {20, "-1", false, "Interval Duration cannot be Less than 0"},
        {13, "Minutes", true, "Minutes"},
    };
    for (const Case& c : cases) {
        SettingEntry entry;
        entry.text = c.text;
        SettingStoreResult result = StoreSetting(access, variables, c.code, entry);
        EXPECT_EQ(result.stored, c.stored) << c.code << " " << c.text;
        // One column serves both outcomes: the cell text when the entry was stored, the message
        // when it was refused.
        EXPECT_EQ(result.stored ? result.cellText.value_or("") : result.message, c.cellOrMessage)
            << c.code << " " << c.text;
    }
    EXPECT_EQ(access.LimitMin(), 30);
    EXPECT_EQ(access.LimitPercent(), 100);
    // The 0 stored before the refused "-1" is still there, so a refusal leaves the field alone.
    EXPECT_EQ(access.AttrInterval(), 0);
    EXPECT_EQ(access.AttrUnitsDesc(), "Minutes");
}

TEST_F(SettingsOnApplication, StoredNumbersAndTitles) {
    SettingEntry entry;
    entry.text = "2.5";
    StoreSetting(access, variables, 3, entry);
    // The number stored is whole although the cell keeps the text "2.5". This value alone does not
    // tell cutting off from rounding halves to even, as both give 2.
    EXPECT_EQ(access.History(), 2);
    entry.text = "all";
    StoreSetting(access, variables, 3, entry);
    EXPECT_EQ(access.History(), -1);
    // -1 is how "ALL" is stored, yet typing it is refused; the word is the way to set it.
    entry.text = "-1";
    EXPECT_EQ(StoreSetting(access, variables, 3, entry).title, "Invalid Application Setting - General");
    EXPECT_EQ(access.History(), -1);
    entry.text = "x";
    EXPECT_EQ(StoreSetting(access, variables, 20, entry).title,
              "Invalid Application Setting - Events - Interval Chart Settings");
    EXPECT_EQ(StoreSetting(access, variables, 23, entry).title,
              "Invalid Application Setting - General - Limit Method Criteria");
    entry.text = "Line 7";
    SettingStoreResult title = StoreSetting(access, variables, 1, entry);
    EXPECT_EQ(title.caption.value_or(""), "JX Setup - Applications - Line 7");
}

TEST_F(SettingsOnApplication, VariablePicksSecurityAndStructure) {
    // Starts from 0 so that picking V3 is a real change. Picking the same variable again reports
    // no structure change, while going back to NONE does.
    access.setAttrUnits(0);
    SettingEntry entry;
    entry.listItem = "V3 - n - Diameter";
    SettingStoreResult units = StoreSetting(access, variables, 12, entry);
    EXPECT_EQ(access.AttrUnits(), 3);
    EXPECT_EQ(units.cellText.value_or(""), "V3 - Diameter");
    EXPECT_TRUE(units.structureChanged);
    EXPECT_FALSE(StoreSetting(access, variables, 12, entry).structureChanged);
    entry.listItem = "V0 - NONE";
    SettingStoreResult none = StoreSetting(access, variables, 12, entry);
    EXPECT_EQ(none.cellText.value_or(""), "V0 - NONE");
    EXPECT_TRUE(none.structureChanged);
    entry.listItem = "V4 - c - Width";
    // The variable for code 2 is stored without counting as a change of structure, unlike the one
    // for code 12.
    EXPECT_FALSE(StoreSetting(access, variables, 2, entry).structureChanged);
    EXPECT_EQ(access.LockVar(), 4);

    // An empty list item means nothing was chosen. That is no error: the result says stored, but
    // there is no new cell text and the old value of 40 remains.
    entry.listItem.clear();
    access.setXaxis(40);
    SettingStoreResult nothingChosen = StoreSetting(access, variables, 4, entry);
    EXPECT_TRUE(nothingChosen.stored);
    EXPECT_FALSE(nothingChosen.cellText);
    EXPECT_EQ(access.Xaxis(), 40);

    entry.security = {false, true, false, true, false, false, false};
    // The fallback "?" separates a missing cell text from an empty one. The entry is reused across
    // codes, and each code reads its own part: the checks here, `maskText` for the time below.
    EXPECT_EQ(StoreSetting(access, variables, 10, entry).cellText.value_or("?"), "AD");
    EXPECT_EQ(access.SecLevel(), "AD");
    entry.maskText = "06:30";
    StoreSetting(access, variables, 21, entry);
    EXPECT_EQ(access.AttrIntervalTime(), "06:30");
}

}  // namespace
}  // namespace jxappl
