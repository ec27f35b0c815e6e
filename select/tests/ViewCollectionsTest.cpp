// The view's three lists.
#include <gtest/gtest.h>

#include "select/ViewCollections.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

// Checks the lists behind a view: how a position given as number or text finds an item, what a
// failed call leaves behind, and what a new column starts with. The tests build their own lists,
// and those that add columns first reset the shared view state. Column order is compared as one
// string of joined names.
std::string Names(const ResultFieldTypes& columns) {
    std::string names;
    for (const auto& c : columns) names += c->JXfield()->Name();
    return names;
}

TEST(ViewCollectionsTest, ItemTakesNumbersAndNumericTexts) {
    StatTypes stats;
    for (int16_t i = 1; i <= 4; ++i) stats.Add(i, "S" + std::to_string(i), false);
    EXPECT_EQ(stats.Item(vb::Variant("2"))->Reference, 2);
    // A half rounds to the even neighbour, as in VB: 2.5 finds item 2, while 3.5 finds item 4.
    EXPECT_EQ(stats.Item(vb::Variant(2.5))->Reference, 2);
    EXPECT_EQ(stats.Item(vb::Variant(3.5))->Reference, 4);
    for (const vb::Variant& bad : {vb::Variant(0), vb::Variant(5), vb::Variant("x")}) {
        EXPECT_THROW(stats.Item(bad), vb::Error);
    }
    stats.Remove(vb::Variant(1));
    EXPECT_EQ(stats.Item(1)->Reference, 2);
    // The held pointer keeps the item alive after Clear has emptied the list.
    const StatTypePtr kept = stats.Item(1);
    stats.Clear();
    EXPECT_EQ(stats.Count(), 0);
    EXPECT_EQ(kept->Reference, 2);
}

TEST(ViewCollectionsTest, SwapMovesTheHigherPositionInFront) {
    ResetViewStateForTesting();
    struct Case {
        int a, b;
        const char* want;
    };
    for (const Case& c : {Case{3, 2, "ACB"}, Case{2, 3, "ACB"}, Case{2, 2, "ABC"}, Case{1, 3, "CAB"}}) {
        ResultFieldTypes columns;
        for (const char* n : {"A", "B", "C"}) columns.Add(0, 1, 0, n);
        // This is a move, not an exchange: (1, 3) puts C before A and gives CAB, where an exchange
        // would give CBA.
        columns.Swap(c.a, c.b);
        EXPECT_EQ(Names(columns), c.want) << c.a << "," << c.b;
    }
    ResultFieldTypes columns;
    columns.Add(0, 1, 0, "A");
    EXPECT_THROW(columns.Swap(1, 2), vb::Error);
    EXPECT_EQ(Names(columns), "A");
}

TEST(ViewCollectionsTest, AddedColumnHasANumericDefinition) {
    ResetViewStateForTesting();
    ResultFieldTypes columns;
    const auto& f = *columns.Add(2, 3, 1, "Width")->JXfield();
    EXPECT_EQ(f.Name(), "Width");
    EXPECT_EQ(f.FieldType(), "N");
    EXPECT_EQ(f.Length(), 8);
    EXPECT_EQ(f.Decimals(), 0);
    EXPECT_EQ(f.USLflag(), "C");
    EXPECT_EQ(f.ReportType(), "V");
    ResultFieldType direct;
    const auto first = direct.JXfield();
    EXPECT_EQ(direct.JXfield(), first);
}

TEST(ViewCollectionsTest, WhereAddNarrowsAndOr) {
    WhereTypes where;
    // 40000 is above 32767, the 16-bit limit, and the refused call must leave no half-added row.
    EXPECT_THROW(where.Add(40000, "", 1, "=", "1", ""), vb::Error);
    EXPECT_EQ(where.Count(), 0);
    EXPECT_EQ(where.Add(2, "(", 3, "LIKE", "a*", ")")->AndOr, 2);
}

}  // namespace
}  // namespace jxselect
