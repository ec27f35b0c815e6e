/*
 * Checks the list classes behind a prioritize chart on their own, without a repository. The tests
 * fill items, columns and cells by hand and read them back through Item, which takes either a
 * 1-based position or a key inside a vb::Variant. Calls that must be refused run through ErrorOf,
 * so an expectation compares a plain error number, with 0 for success.
 */
#include <gtest/gtest.h>

#include "PrioritizeTestSupport.h"
#include "charts/prioritize/PrioritizeColumns.h"
#include "charts/prioritize/PrioritizeItems.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/StatDefinitions.h"

namespace jxcharts {
namespace {

using jxcharts::testing::ErrorOf;

std::string Keys(const PrioritizeItems& items) {
    std::string keys;
    for (const auto& item : items) keys += item->Key();
    return keys;
}

TEST(PrioritizeClassesTest, NewColumnsAreThreeBlueParetoColumns) {
    PrioritizeColumns columns;
    ASSERT_EQ(columns.Count(), 3);
    const int32_t statistics[] = {jxrep::DST_CR, jxrep::DST_TZ, jxrep::DST_CPK};
    for (int32_t c = 1; c <= 3; ++c) {
        const auto column = columns.Item(vb::Variant(c));
        EXPECT_EQ(column->Statistic(), statistics[c - 1]);
        EXPECT_EQ(column->ColumnType(), PCT_PARETO);
        EXPECT_EQ(column->Alignment(), PCA_RIGHT);
        EXPECT_EQ(column->BackColor(), 0xFF0000);
        EXPECT_EQ(column->ForeColor(), 0xFFFFFF);
        EXPECT_EQ(column->LabelType(), PLT_VALUE);
        EXPECT_EQ(column->Key(), "");
    }
    // Both calls must hand out the same list object; a fresh list on each call would lose the rows
    // a caller had added to it.
    const auto& own = columns.Item(vb::Variant(1))->PrioritizeItems();
    EXPECT_EQ(own, columns.Item(vb::Variant(1))->PrioritizeItems());
    EXPECT_EQ(own->Count(), 0);
}

TEST(PrioritizeClassesTest, AddKeepsOrderKeysIgnoreCaseAndDefaultValueIsEmptyText) {
    PrioritizeItems items;
    const auto first = items.Add("");
    const auto second = items.Add("");
    EXPECT_EQ(items.Item(vb::Variant(2)), second);
    EXPECT_TRUE(first->Value().IsString());
    EXPECT_EQ(vb::CStr(first->Value()), "");
    items.Add("A", vb::Variant(1));
    // Keys collide without regard to case, so "a" meets "A" and raises 457. The refused Add leaves
    // no trace: the count stays 3 and the stored value stays 1.
    EXPECT_EQ(ErrorOf([&] { items.Add("a", vb::Variant(2)); }), 457);
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(vb::CLng(items.Item(vb::Variant("a"))->Value()), 1);
    // A position outside 1 to Count raises 9, while an unknown key raises 5.
    EXPECT_EQ(ErrorOf([&] { items.Item(vb::Variant(4)); }), 9);
    EXPECT_EQ(ErrorOf([&] { items.Item(vb::Variant(0)); }), 9);
    EXPECT_EQ(ErrorOf([&] { items.Item(vb::Variant("B")); }), 5);
    EXPECT_EQ(ErrorOf([&] { items.Remove(vb::Variant("B")); }), 5);
    items.Remove(vb::Variant(1));
    EXPECT_EQ(items.Item(vb::Variant(1)), second);
    items.Clear();
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    // A cleared key is free again; a row kept by its caller lives on.
    items.Add("A");
    EXPECT_EQ(first->SubItems()->Count(), 0);
}

TEST(PrioritizeClassesTest, SwapItemsExchangesTwoRowsWithTheirKeys) {
    // Positions run from 1 to 4 here. With 5 or 0 the swap raises 9 and the order is still ABCD,
    // so no row has moved by the time the error leaves.
    const struct {
        int32_t source, dest;
        std::string keys;
        int32_t error;
    } cases[] = {
        {3, 3, "ABCD", 0}, {1, 4, "DBCA", 0}, {4, 1, "DBCA", 0},
        {2, 3, "ACBD", 0}, {1, 5, "ABCD", 9}, {0, 2, "ABCD", 9},
    };
    for (const auto& c : cases) {
        PrioritizeItems items;
        for (const char* key : {"A", "B", "C", "D"}) items.Add(key);
        const auto a = items.Item(vb::Variant("A"));
        EXPECT_EQ(ErrorOf([&] { items.SwapItems(c.source, c.dest); }), c.error);
        EXPECT_EQ(Keys(items), c.keys);
        // The key travels with its row: after swapping 1 and 4 the row "A" stands last, yet its
        // key still finds the same object.
        EXPECT_EQ(items.Item(vb::Variant("a")), a);
    }
}

TEST(PrioritizeClassesTest, CellsAreStoredUnchecked) {
    PrioritizeSubItems cells;
    const auto cell = cells.Add("k", vb::Variant(2.5));
    cell->setHighlightCount(-3);
    cell->setIcons("101,105");
    EXPECT_EQ(cells.Item(vb::Variant("K"))->HighlightCount(), -3);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell->Value()), 2.5);
    PrioritizeColumns columns;
    columns.Item(vb::Variant(2))->setColumnType(99);
    EXPECT_EQ(columns.Item(vb::Variant(2))->ColumnType(), 99);
}

}  // namespace
}  // namespace jxcharts
