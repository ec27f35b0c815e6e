/*
 * Tests record filtering at three levels: the plain joining of true and false results, one record
 * held in the buffer, and the selection over a whole file. Conditions go in through Add; Filtered
 * then judges the buffer, while SortFile judges the stored records and leaves the passing record
 * numbers in Sorted. Conditions stay in force between these calls until Clear, Remove or CloseFile
 * takes them out, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "engine/RecordFilter.h"
#include "engine/tests/RecordFixture.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

TEST(JoinResultsTest, PrecedenceParenthesesAndJoinsThatJoinNothing) {
    constexpr bool T = true, F = false;
    struct Case {
        std::string what;
        // Each entry gives the condition's own result, its join to the entry before it, whether it
        // opens a group and whether it closes one.
        std::vector<JoinEntry> entries;
        bool verdict;
    };
    // AND binds tighter than OR unless a group says otherwise. The nested case reduces as (F OR (T
    // AND T) OR F) AND F, then T AND F, which is false.
    const std::vector<Case> cases = {
        {"A OR B AND C is A OR (B AND C)", {{T, 0, F, F}, {F, Logic_OR, F, F}, {F, Logic_AND, F, F}}, T},
        {"(A OR B) AND C", {{T, 0, T, F}, {F, Logic_OR, F, T}, {F, Logic_AND, F, F}}, F},
        {"A AND (B OR C)", {{T, 0, F, F}, {F, Logic_AND, T, F}, {T, Logic_OR, F, T}}, T},
        {"nested (A OR (B AND C) OR D) AND E",
         {{F, 0, T, F}, {T, Logic_OR, T, F}, {T, Logic_AND, F, T}, {F, Logic_OR, F, T}, {F, Logic_AND, F, F}},
         F},
        {"unmatched ( is dropped", {{T, 0, T, F}, {F, Logic_OR, F, F}, {F, Logic_AND, F, F}}, T},
        {") without ( is ignored", {{F, 0, F, T}, {T, Logic_OR, F, F}}, T},
        {"one-condition group", {{F, 0, T, T}, {T, Logic_OR, F, F}}, T},
        {"a join of none after the first has no effect", {{T, 0, F, F}, {F, Logic_NONE, F, F}}, T},
        {"nor does it help a false first", {{F, 0, F, F}, {T, 3, F, F}}, F},
        {"the first join is ignored", {{F, Logic_OR, F, F}}, F},
        {"AND merges from the right", {{T, 0, F, F}, {T, Logic_AND, F, F}, {F, Logic_AND, F, F}}, F},
    };
    for (Case c : cases) EXPECT_EQ(JoinResults(c.entries), c.verdict) << c.what;
}

class FilterTest : public RecordTest {
protected:
    void SetUp() override { Open(a, FileUpdate, LineTemplate()); }
    // The buffer holds a record with these texts; blank texts are missing numbers.
    void Record(const std::string& date, const std::string& time, const std::string& lot,
                const std::string& weight, const std::string& count = "") {
        // All five fields are set on each call, so no value from the previous case carries over.
        // Conditions refer to this order: 1 date, 2 time, 3 lot, 4 weight, 5 count.
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant(date));
        a.setValue(vb::Variant(2), vb::Variant(time));
        a.setValue(vb::Variant(3), vb::Variant(lot));
        a.setValue(vb::Variant(4), weight.empty() ? vb::Variant::Null() : vb::Variant(weight));
        a.setValue(vb::Variant(5), count.empty() ? vb::Variant::Null() : vb::Variant(count));
    }
    bool Passes(int16_t fieldNo, const std::string& condition, const std::string& value) {
        // Clearing first lets this one condition decide the result. It stays in the filter until
        // the next call clears it.
        a.Filter()->Clear();
        a.Filter()->Add(Logic_NONE, "", fieldNo, condition, value);
        return a.Filtered();
    }
    JXaccess a;
};

}  // namespace

TEST_F(FilterTest, ConditionsOnTextNumbersAndTheStamp) {
    struct Case {
        std::string what, lot, weight;
        int16_t fieldNo;
        std::string condition, value;
        bool passes;
    };
    // A blank number equals NULL yet still has a place in the order, above -1 and below 0. LIKE on
    // a number works on its stored text, where 12.5 ends in 12.50.
    const std::vector<Case> cases = {
        {"blank number equals NULL", "A", "", 4, "=", "NULL", true},
        {"blank number is not unequal to null", "A", "", 4, "<>", " null ", false},
        {"blank number is below 0", "A", "", 4, "<", "0", true},
        {"blank number is above -1", "A", "", 4, ">", "-1", true},
        {"blank value matches only blank", "A", "3", 4, "=", "", false},
        {"numbers compare by value", "A", "12.5", 4, "=", "12.50", true},
        {"greater", "A", "12.5", 4, ">", "12", true},
        {"not greater or equal", "A", "12.5", 4, ">=", "13", false},
        {"a value that is no number is 0", "A", "-1", 4, "<=", "abc", true},
        {"dates in # are plain values", "A", "5", 4, "=", "#5#", true},
        {"texts ignore case", "abc", "1", 3, "=", "ABC", true},
        {"texts ignore trailing blanks", "ab", "1", 3, "=", "ab  ", true},
        {"text order", "abc", "1", 3, ">", "ABB", true},
        {"text before", "abc", "1", 3, "<", "b", true},
        {"quoted text", "abc", "1", 3, "<>", "'abc'", false},
        {"unknown condition is false", "abc", "1", 3, "=>", "abc", false},
        {"LIKE a plain value begins with", "ABC", "1", 3, "LIKE", "AB", true},
        {"LIKE begins with, not contains", "CAB", "1", 3, "LIKE", "AB", false},
        {"LIKE leading wildcard ends with", "CAB", "1", 3, "like", "%ab", true},
        {"LIKE both wildcards contains", "CABD", "1", 3, "LIKE", "%AB%", true},
        {"LIKE inner wildcard is plain", "A*B", "1", 3, "LIKE", "A*B", true},
        {"LIKE inner wildcard matches nothing else", "AXB", "1", 3, "LIKE", "A*B", false},
        {"LIKE % passes all", "", "1", 3, "LIKE", "%", true},
        {"LIKE on a number is its stored text", "A", "12.5", 4, "LIKE", "%12.50", true},
        {"bracketed name is that variable's text", "A", "5", 5, "=", "[WEIGHT]", true},
        {"bracketed name nobody has is its own text", "NOPE", "5", 3, "=", "[nope]", true},
        {"the date with its century", "A", "5", 1, "=", "2024-01-05", true},
        {"the stamp by field 0", "A", "5", 0, ">=", "2024-01-05 10:00:00", true},
        {"the stamp before", "A", "5", 0, "<", "2024-01-05 09:59:59", false},
        {"a 19-character value on the date compares the stamp", "A", "5", 1, "<=", "2024-01-05 10:00:00",
         true},
    };
    for (const Case& c : cases) {
        // Count is 5 whenever a weight is present, which lets the [WEIGHT] case compare field 5
        // with a weight of 5.
        Record("24-01-05", "10:00:00", c.lot, c.weight, c.weight.empty() ? "" : "5");
        EXPECT_EQ(Passes(c.fieldNo, c.condition, c.value), c.passes) << c.what;
    }
}

TEST_F(FilterTest, EmptyFilterPassesAndJoinsComeFromTheConditions) {
    Record("24-01-05", "10:00:00", "A", "2", "3");
    a.Filter()->Clear();
    EXPECT_TRUE(a.Filtered());
    // Lot = B OR (Weight > 1 AND Count < 3): false; without the parentheses still false; and the
    // same conditions with Count < 4 true.
    a.Filter()->Add(Logic_NONE, "", 3, "=", "B");
    a.Filter()->Add(Logic_OR, "(", 4, ">", "1");
    // The returned condition is the one the filter uses, so a change made through it shows in the
    // next Filtered call. Here the result is F OR (T AND F); raising the limit to 4 makes the last
    // part true.
    const FilterDataPtr last = a.Filter()->Add(Logic_AND, "", 5, "<", "3", ")");
    EXPECT_FALSE(a.Filtered());
    last->setValue("4");
    EXPECT_TRUE(a.Filtered());
    // "((" opens nothing, so the ")" closes nothing either and AND binds first.
    a.Filter()->Item(vb::Variant(2))->setParBeg("((");
    last->setValue("3");
    EXPECT_FALSE(a.Filtered());
}

TEST_F(FilterTest, SortFileKeepsOnlyPassingActiveRecords) {
    Append(a, "24-01-01", "08:00:00", "A");
    Append(a, "24-01-02", "08:00:00", "B");
    Append(a, "24-01-03", "08:00:00", "A", true);
    Append(a, "24-01-04", "08:00:00", "a");
    a.Filter()->Add(Logic_NONE, "", 3, "=", "a");
    a.SortFile();
    // Record 2 has another lot and record 3 is marked deleted. Record numbers count from 1.
    EXPECT_EQ(a.Sorted()->Numbers(), (std::vector<int32_t>{1, 4}));
    // The lot condition is still in the filter, so this one narrows it: record 1, stamped
    // 2024-01-01 08:00:00, drops out.
    a.Filter()->Add(Logic_AND, "", 0, ">=", "2024-01-02 00:00:00");
    a.SortFile();
    EXPECT_EQ(a.Sorted()->Numbers(), (std::vector<int32_t>{4}));
}

TEST_F(FilterTest, ErrorsReachTheCaller) {
    Append(a, "24-01-01", "08:00:00", "A");
    a.Filter()->Add(Logic_NONE, "", 9, "=", "x");
    EXPECT_EQ(ErrorOf([&] { a.SortFile(); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { a.Filtered(); }), vb::err::SubscriptOutOfRange);
    a.Filter()->Clear();
    // The loop adds one condition more than kMaxConditions. Add accepts it, and the error comes
    // only when SortFile uses the filter; removing one leaves exactly the limit, which works.
    for (int i = 0; i <= RecordFilter::kMaxConditions; ++i) a.Filter()->Add(Logic_AND, "", 3, "=", "A");
    EXPECT_EQ(ErrorOf([&] { a.SortFile(); }), vb::err::SubscriptOutOfRange);
    a.Filter()->Remove(vb::Variant(1));
    a.SortFile();
    EXPECT_EQ(a.Sorted()->Count(), 1);
    EXPECT_EQ(ErrorOf([&] { a.Filter()->Item(vb::Variant("1")); }), vb::err::InvalidProcedureCall);
    a.CloseFile();
    EXPECT_EQ(a.Filter()->Count(), 0);
}

// A file of many windows is read and tested on several threads; the selection is the one each
// record's own test gives, in file order, and an error in any window reaches the caller.
TEST_F(FilterTest, LargeFilesGiveTheSameSelectionInFileOrder) {
    constexpr int kRecords = 60000;
    std::string file;
    std::vector<int32_t> expected;
    for (int i = 0; i < kRecords; ++i) {
        const int day = 1 + i % 28, month = 1 + (i / 28) % 12, year = 23 + i % 3;
        char date[16], time[16], weight[16];
        std::snprintf(date, sizeof date, "%02d-%02d-%02d", year, month, day);
        std::snprintf(time, sizeof time, "%02d:%02d:00", i % 24, i % 60);
        const double value = (i * 37) % 100;
        std::snprintf(weight, sizeof weight, "%7.2f", value);
        const std::string lot = i % 3 == 0 ? "b" : i % 3 == 1 ? "B2" : "C";
        const bool deleted = i % 101 == 0, blank = i % 7 == 0;
        file +=
            StoredRecord(deleted ? '*' : ' ', date, time, lot, blank ? "       " : weight, value, "  1", 1);
        // Days start at 1, so year and month alone decide whether a stamp reaches 2024-02-01
        // 00:00:00.
        const bool after = year > 24 || (year == 24 && month >= 2);
        // A blank weight must not pass > 50, whatever number value holds. For i = 2 the date is
        // 25-01-03, the lot C and the weight 74, so record 3 is expected.
        if (!deleted && ((!blank && value > 50) || lot[0] == 'b' || lot[0] == 'B') && after)
            expected.push_back(i + 1);
    }
    // The file is replaced while closed, and the conditions are added after reopening because
    // CloseFile empties the filter.
    a.CloseFile();
    temp.Write("app/line.jxd", file);
    Open(a, FileReadOnly);
    // The group matters: i = 15 gives a 2023 date and weight 55, so without the parentheses record
    // 16 would pass on its weight alone.
    a.Filter()->Add(Logic_NONE, "(", 4, ">", "50");
    a.Filter()->Add(Logic_OR, "", 3, "LIKE", "b", ")");
    a.Filter()->Add(Logic_AND, "", 0, ">=", "2024-02-01 00:00:00");
    a.SortFile();
    EXPECT_EQ(a.Sorted()->Numbers(), expected);

    a.Filter()->Add(Logic_AND, "", 9, "=", "x");
    EXPECT_EQ(ErrorOf([&] { a.SortFile(); }), vb::err::SubscriptOutOfRange);
    // Remove counts from 1, so 4 is the condition just added. The sort that failed must not spoil
    // the next one.
    a.Filter()->Remove(vb::Variant(4));
    a.SortFile();
    EXPECT_EQ(a.Sorted()->Numbers(), expected);
}
