/*
 * Checks sorting and filtering on a small record file written byte for byte, so that it can hold a
 * missing number and a deleted record. A test sets sort fields and perhaps a filter, runs SortFile
 * and compares the record numbers in Sorted. The later tests cover statistics over the selection,
 * a failing sort, and what happens to entries a caller still holds.
 */
#include <gtest/gtest.h>

#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// One stored record. The flag '*' marks it deleted; the last field is stored both as text and as a
// number, and blank text goes with -9999 for a missing value.
struct Row {
    char flag;
    std::string date, time, lot, countText;
    double count;
};

// Lots A, b, a, B, A with counts 5, 10, 2, missing, 7 and one deleted record at the end.
const std::vector<Row> kRows = {
    {' ', "24-01-05", "10:00:00", "A", "  5", 5}, {' ', "24-01-05", "08:00:00", "b", " 10", 10},
    {' ', "24-01-04", "12:00:00", "a", "  2", 2}, {' ', "24-01-05", "08:00:00", "B", "   ", -9999},
    {' ', "23-12-31", "09:00:00", "A", "  7", 7}, {'*', "20-01-01", "00:00:00", "A", "  1", 1},
};

class SortTest : public RecordTest {
protected:
    void SetUp() override {
        std::string file;
        for (const Row& r : kRows)
            file += StoredRecord(r.flag, r.date, r.time, r.lot, "       ", -9999, r.countText, r.count);
        temp.Write("app/line.jxd", file);
        Open(a, FileReadOnly, LineTemplate());
    }
    // Clears the old sort fields first, since they stay on the engine from one sort to the next.
    std::vector<int32_t> SortBy(const std::vector<std::pair<int16_t, int16_t>>& keys) {
        a.SortFields()->Clear();
        for (auto [field, seq] : keys) a.SortFields()->Add(field, seq);
        a.SortFile();
        return a.Sorted()->Numbers();
    }
    void OnlyLot(const std::string& lot) {
        a.Filter()->Clear();
        a.Filter()->Add(Logic_NONE, "", 3, "=", lot);
    }
    JXaccess a;
};

}  // namespace

TEST_F(SortTest, OrdersBySortFields) {
    using Keys = std::vector<std::pair<int16_t, int16_t>>;
    struct Case {
        std::string what;
        Keys keys;
        std::vector<int32_t> sorted;
    };
    // Record 6 is deleted and appears in no result. Lots compare without regard to case, so
    // "distinct" keeps record 1 for A and record 2 for b. Field 0 is date and time together:
    // record 1 (10:00) comes after 2 and 4 (08:00) of the same day. A descending key also reverses
    // ties, hence 4 before 2. Distinct acts only as the last key; before another key it just sorts
    // by lot. The missing number counts as -9999 and so comes first when ascending.
    const std::vector<Case> cases = {
        {"file order", {}, {1, 2, 3, 4, 5}},
        {"distinct lots, first of each", {{3, Sort_DISTINCT}}, {1, 2}},
        {"date and time, ties in file order", {{1, Sort_ASC}, {2, Sort_ASC}}, {5, 3, 2, 4, 1}},
        {"date number", {{0, Sort_ASC}}, {5, 3, 2, 4, 1}},
        {"lot descending, ties reversed", {{3, Sort_DESC}}, {4, 2, 5, 3, 1}},
        {"distinct not last removes nothing", {{3, Sort_DISTINCT}, {5, Sort_ASC}}, {3, 1, 5, 4, 2}},
        {"numbers ascending, missing first", {{5, Sort_ASC}}, {4, 3, 1, 5, 2}},
        {"numbers descending", {{5, Sort_DESC}}, {2, 5, 1, 3, 4}},
        {"time descending then lot", {{2, Sort_DESC}, {3, Sort_ASC}}, {3, 1, 5, 2, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(SortBy(c.keys), c.sorted) << c.what;
}

TEST_F(SortTest, FilterSelectsAndStatisticsSeeTheSelection) {
    a.setCalcStatistics(true);
    OnlyLot("A");  // texts compare without regard to case: the lot "a" passes too
    EXPECT_EQ(SortBy({{1, Sort_ASC}}), (std::vector<int32_t>{5, 3, 1}));
    // After a sort the engine stands on the first sorted record.
    EXPECT_EQ(a.RecordNo(), 5);
    EXPECT_EQ(Shown(a.Statistics()->Item(vb::Variant(5))->N()), "Long 3");
    // Records 5, 3 and 1 hold 7, 2 and 5, which add up to 14.
    EXPECT_EQ(Shown(a.Statistics()->Item(vb::Variant(5))->Sum()), "Double 14");
    OnlyLot("none");
    EXPECT_EQ(SortBy({}), std::vector<int32_t>{});
    EXPECT_EQ(Shown(a.Statistics()->Item(vb::Variant(5))->N()), "Long 0");
}

TEST_F(SortTest, FieldThatNamesNoFieldFailsWithNothingSorted) {
    // A good sort comes first, so the count of 0 below shows that the failing one also discards
    // the earlier result.
    SortBy({{1, Sort_ASC}});
    EXPECT_EQ(ErrorOf([&] { SortBy({{9, Sort_ASC}}); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(a.Sorted()->Count(), 0);
}

TEST_F(SortTest, SortedHandsOutItsEntries) {
    SortBy({{5, Sort_ASC}});
    const SortPtr third = a.Sorted()->Item(vb::Variant(3));
    EXPECT_EQ(third->RecordNo(), 1);
    // The entry is live: a change through the pointer is seen in the collection.
    third->setRecordNo(42);
    EXPECT_EQ(a.Sorted()->RecordNoAt(3), 42);
    // Five records are sorted, so 6 is out of range; a text that is no number raises a different
    // error.
    EXPECT_EQ(ErrorOf([&] { a.Sorted()->Item(vb::Variant(6)); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { a.SortFields()->Item(vb::Variant("x")); }), vb::err::InvalidProcedureCall);
    a.CloseFile();
    EXPECT_EQ(a.Sorted()->Count(), 0);
    EXPECT_EQ(a.SortFields()->Count(), 0);
}

// An entry object belongs to one selection. Ascending puts record 4, the missing value, first; the
// descending sort puts record 2 there, and the held object keeps 4. Setting it to 8 then no longer
// reaches the list. Clearing the list cuts off the entry for 9 in the same way without changing
// its number.
TEST_F(SortTest, AHeldSortFollowsItsEntryUntilTheSelectionChanges) {
    SortBy({{5, Sort_ASC}});
    const SortPtr first = a.Sorted()->Item(vb::Variant(1));
    EXPECT_EQ(a.Sorted()->Item(vb::Variant(1)), first);  // one object per entry
    EXPECT_EQ(first->RecordNo(), 4);
    SortBy({{5, Sort_DESC}});
    EXPECT_EQ(first->RecordNo(), 4);
    EXPECT_EQ(a.Sorted()->Item(vb::Variant(1))->RecordNo(), 2);
    first->setRecordNo(8);
    EXPECT_EQ(a.Sorted()->RecordNoAt(1), 2);
    const SortPtr added = a.Sorted()->Add(9);
    a.Sorted()->Clear();
    EXPECT_EQ(added->RecordNo(), 9);
    EXPECT_EQ(first->RecordNo(), 8);
}
