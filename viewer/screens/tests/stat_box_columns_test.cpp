/*
 * Applies the column sets of the statistics box to a StatColumns collection and checks the columns
 * that result. Columns already in the collection are reused, so the outcome depends on what an
 * earlier set left there as well as on the new set. The tests therefore cover both an empty
 * collection and one that held more columns.
 */
#include <gtest/gtest.h>

#include "viewer/screens/StatBoxColumns.h"

namespace viewer {
namespace {

using namespace jxcharts;

// The two compare members are 0 for a column that shows a single field, and are filled for the
// delta columns.
struct Expected {
    int16_t type;
    int32_t alignment;
    const char* caption;
    int32_t field;
    int16_t selection;
    int32_t compareField;
    int16_t compareSelection;
};

void ExpectColumns(StatColumns& columns, const std::vector<Expected>& expected) {
    // A wrong count ends this helper before the loop can ask for a column that is not there; the
    // calling test itself goes on.
    ASSERT_EQ(columns.Count(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("column " + std::to_string(i + 1));
        // The collection counts its items from 1, the vector from 0.
        const StatColumn& column = *columns.Item(vb::Variant(static_cast<int32_t>(i + 1)));
        const Expected& e = expected[i];
        EXPECT_EQ(column.ColumnType(), e.type);
        EXPECT_EQ(column.Alignment(), e.alignment);
        EXPECT_EQ(column.Caption(), e.caption);
        EXPECT_EQ(column.FieldIndex(), e.field);
        EXPECT_EQ(column.Selection(), e.selection);
        EXPECT_EQ(column.CompareFieldIndex(), e.compareField);
        EXPECT_EQ(column.CompareSelection(), e.compareSelection);
    }
}

TEST(StatBoxColumnsTest, FiveColumnsBecomeTheControlScreensThree) {
    StatColumns columns;
    // Leaves five columns, of which the next call keeps three. Column 2 held field 4 and selection
    // 3 and still has them as the abbreviation column. Column 3 held field 6 and selection 4,
    // which the new set replaces with 5 and 2.
    ApplyStatColumns(columns, CompareStatBoxColumnSet(4, 6, false), 0, false);
    ApplyStatColumns(columns, StatBoxColumnSet(5), 5, true);
    // Unset members keep what the compare set left in the reused columns.
    ExpectColumns(columns, {{jxStatCol_Description, jxStatColumnLeft, "", 0, 1, 0, 0},
                            {jxStatCol_Abbreviation, jxStatColumnLeft, "Abbrev.", 4, 3, 0, 0},
                            {jxStatCol_Statistic, jxStatColumnRight, "Value", 5, 2, 0, 0}});
}

TEST(StatBoxColumnsTest, NewColumnsTakeTheAddedField) {
    StatColumns columns;
    // There is nothing to reuse, so the columns for which the set names no field take the 7 passed
    // here; in RelateSet, where 0 is passed, they show 0.
    ApplyStatColumns(columns, StatBoxColumnSet(7), 7, true);
    ExpectColumns(columns, {{jxStatCol_Description, jxStatColumnLeft, "", 7, 1, 0, 0},
                            {jxStatCol_Abbreviation, jxStatColumnLeft, "Abbrev.", 7, 1, 0, 0},
                            {jxStatCol_Statistic, jxStatColumnRight, "Value", 7, 2, 0, 0}});
}

TEST(StatBoxColumnsTest, RelateSet) {
    StatColumns columns;
    ApplyStatColumns(columns, RelateStatBoxColumnSet(4, 6), 0, false);
    ExpectColumns(columns, {{jxStatCol_Description, jxStatColumnLeft, "", 0, 1, 0, 0},
                            {jxStatCol_Abbreviation, jxStatColumnLeft, "Abbrev.", 0, 1, 0, 0},
                            {jxStatCol_Statistic, jxStatColumnRight, "Upper", 4, 2, 0, 0},
                            {jxStatCol_Statistic, jxStatColumnRight, "Lower", 6, 2, 0, 0}});
}

// Only the two captions follow the flag. Fields and selections are the same in both modes, and the
// delta columns set field 4, selection 3 against field 6, selection 4.
TEST(StatBoxColumnsTest, CompareCaptionsFollowTheMode) {
    struct Mode {
        bool compare;
        const char* first;
        const char* second;
    };
    for (const Mode& mode : {Mode{true, "Before", "After"}, Mode{false, "Left", "Right"}}) {
        StatColumns columns;
        ApplyStatColumns(columns, CompareStatBoxColumnSet(4, 6, mode.compare), 0, false);
        ExpectColumns(columns, {{jxStatCol_Abbreviation, jxStatColumnLeft, "Stat", 0, 1, 0, 0},
                                {jxStatCol_Statistic, jxStatColumnRight, mode.first, 4, 3, 0, 0},
                                {jxStatCol_Statistic, jxStatColumnRight, mode.second, 6, 4, 0, 0},
                                {jxStatCol_Delta, jxStatColumnRight, "Delta", 4, 3, 6, 4},
                                {jxStatCol_DeltaPercent, jxStatColumnRight, "Delta %", 4, 3, 6, 4}});
    }
}

}  // namespace
}  // namespace viewer
