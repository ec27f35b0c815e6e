/*
 * Exercises a list that sums three amounts per value, keeps running totals and sorts with a fixed
 * treatment of ties. Entries are counted from 1, and position 0 stands for the totals. Amounts are
 * whole numbers of ten-thousandths, so 2.5 reads back as 25000. Only one list may be alive at a
 * time on a thread, so each test, and each round of a loop, lets its list go before the next is
 * made.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PrioritizeTestSupport.h"
#include "charts/trieto/Pareto.h"
#include "platform/vb/Error.h"

namespace jxcharts {
namespace {

// Starts at 1 to leave out the totals at position 0.
std::vector<std::string> Values(const Pareto& list) {
    std::vector<std::string> values;
    for (int32_t p = 1; p <= list.Count(); ++p) values.push_back(list.Item(p).Value());
    return values;
}

using jxcharts::testing::ErrorOf;

TEST(ParetoTest, AddSumsAmountsOfAnExactValueAndTheTotals) {
    Pareto list;
    // Add answers the entry's position. An empty amount, a null and text that is no number all
    // count as 0.
    EXPECT_EQ(list.Add("A", vb::Variant(1), vb::Variant(), vb::Variant("xyz")), 1);
    EXPECT_EQ(list.Item(1).Amount1(), 1 * kParetoAmountScale);
    EXPECT_EQ(list.Item(1).Amount2(), 0);
    EXPECT_EQ(list.Item(1).Amount3(), 0);
    EXPECT_EQ(list.Add("A", vb::Variant(1), vb::Variant(2.5), vb::Variant(vb::NullValue{})), 1);
    // With a single entry the totals must equal it.
    for (int32_t p : {0, 1}) {
        EXPECT_EQ(list.Item(p).Amount1(), 20000);
        EXPECT_EQ(list.Item(p).Amount2(), 25000);
        EXPECT_EQ(list.Item(p).Amount3(), 0);
    }
    EXPECT_EQ(list.Item(0).Value(), "");
    EXPECT_EQ(list.Add("abc", vb::Variant("3"), vb::Variant(0.00004), vb::Variant(0)), 2);
    // Values match exactly: another case or a trailing space makes a new entry.
    EXPECT_EQ(list.Add("ABC", vb::Variant(1), vb::Variant(), vb::Variant()), 3);
    EXPECT_EQ(list.Add("A ", vb::Variant(1), vb::Variant(), vb::Variant()), 4);
    EXPECT_EQ(Values(list), (std::vector<std::string>{"A", "abc", "ABC", "A "}));
    EXPECT_EQ(list.Item(2).Amount1(), 30000);
    EXPECT_EQ(list.Item(2).Amount2(), 0);  // rounded to four decimals
    EXPECT_EQ(list.Item(0).Amount1(), 70000);
}

TEST(ParetoTest, SortIsTheShellSortWithItsTies) {
    const struct {
        std::vector<std::pair<std::string, int>> entries;
        int16_t key;
        int32_t order;
        std::vector<std::string> sorted;
    } cases[] = {
        {{{"A", 2}, {"B", 1}, {"C", 2}}, ParetoByAmount1, 0, {"C", "A", "B"}},
        {{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, ParetoByAmount1, 0, {"B", "A", "D", "C"}},
        {{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, ParetoByAmount1, 1, {"A", "B", "C", "D"}},
        {{{"x", 5}, {"y", 5}}, ParetoByAmount1, 0, {"y", "x"}},
        {{{"b", 1}, {"B", 1}, {"a", 1}}, ParetoByValue, 1, {"B", "a", "b"}},
        {{{"ab", 1}, {"abc", 1}, {"a", 1}}, ParetoByValue, 0, {"abc", "ab", "a"}},
        {{{"p", 3}, {"q", 9}, {"r", 1}, {"s", 4}, {"t", 7}}, ParetoByAmount1, 1, {"r", "p", "s", "t", "q"}},
    };
    for (const auto& c : cases) {
        Pareto list;
        for (const auto& [value, amount] : c.entries)
            list.Add(value, vb::Variant(amount), vb::Variant(), vb::Variant());
        list.Sort(c.key, c.order);
        EXPECT_EQ(Values(list), c.sorted);
    }
}

// The sort as pairwise swaps along each gap chain, for comparing orders on many lists.
std::vector<std::string> SwappedOrder(std::vector<std::pair<std::string, int>> e, int key, int order) {
    // The entries come in by value because the swaps reorder them. Each round carries one entry
    // back along its chain of positions a gap apart, then the gap is halved until the last pass
    // compares neighbours.
    const int n = static_cast<int>(e.size());
    auto compare = [&](int a, int b) {
        // Positions count from 1, as in the list, hence the - 1 when indexing.
        const auto& x = e[static_cast<size_t>(a - 1)];
        const auto& y = e[static_cast<size_t>(b - 1)];
        if (key == 0) return x.first < y.first ? -1 : (x.first > y.first ? 1 : 0);
        return x.second < y.second ? -1 : (x.second > y.second ? 1 : 0);
    };
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int i = gap; i <= n - 1; ++i)
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                const int c = compare(j, j + gap);
                // This test decides the ties: downwards only a larger left entry stops the walk,
                // so equals are swapped, while upwards an equal one stops it. Changing either
                // comparison changes the order of ties.
                if (order == 0 ? c > 0 : c <= 0) break;
                std::swap(e[static_cast<size_t>(j - 1)], e[static_cast<size_t>(j + gap - 1)]);
            }
    std::vector<std::string> values;
    for (const auto& entry : e) values.push_back(entry.first);
    return values;
}

TEST(ParetoTest, SortGivesThePairwiseSwapOrderOnRandomLists) {
    // The fixed seed makes a failing round repeatable. Amounts of 0 to 3 over up to 40 entries
    // give many ties, while the index in each name keeps the values distinct, so Add merges none
    // of them.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(random() % 40);
        std::vector<std::pair<std::string, int>> entries;
        for (int i = 0; i < n; ++i)
            entries.emplace_back(
                "v" + std::to_string(i) + std::string(1, static_cast<char>('a' + random() % 3)),
                static_cast<int>(random() % 4));
        for (int key : {0, 1})
            for (int order : {0, 1}) {
                // Made afresh inside the loop: the previous list must be gone before a new one can
                // be constructed.
                Pareto list;
                for (const auto& [value, amount] : entries) list.Add(value, vb::Variant(amount), {}, {});
                list.Sort(static_cast<int16_t>(key), order);
                EXPECT_EQ(Values(list), SwappedOrder(entries, key, order))
                    << round << " " << key << " " << order;
            }
    }
}

TEST(ParetoTest, SortFindsTheExtremesAndItemsFollowTheirPosition) {
    Pareto list;
    list.Add("a", vb::Variant(3), vb::Variant(-1), vb::Variant(10));
    list.Add("b", vb::Variant(1), vb::Variant(4), vb::Variant(10));
    list.Add("c", vb::Variant(2), vb::Variant(0), vb::Variant(10));
    // The item holds a position, not an entry: after the sort by the second amount it reads "b",
    // which moved to the front.
    const ParetoItem first = list.Item(1);
    EXPECT_EQ(list.Max1(), 0);  // only after a sort
    list.Sort(ParetoByAmount1, 0);
    EXPECT_EQ(first.Value(), "a");
    list.Sort(ParetoByAmount2, 0);
    EXPECT_EQ(first.Value(), "b");
    // The extremes cover all three amounts, whichever one is the sort key.
    EXPECT_EQ(list.Min1(), 10000);
    EXPECT_EQ(list.Max1(), 30000);
    EXPECT_EQ(list.Min2(), -10000);
    EXPECT_EQ(list.Max2(), 40000);
    EXPECT_EQ(list.Min3(), 100000);
    EXPECT_EQ(list.Max3(), 100000);
    // A sort moves entries: the next add still finds its value.
    EXPECT_EQ(list.Add("a", vb::Variant(1), vb::Variant(), vb::Variant()), 3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Max2(), 0);
    EXPECT_EQ(list.Item(0).Value(), "");
}

TEST(ParetoTest, AmountWritesMoveTheTotalsAndBadPositionsRaise) {
    Pareto list;
    list.Add("a", vb::Variant(), vb::Variant(1), vb::Variant());
    list.Add("b", vb::Variant(), vb::Variant(2), vb::Variant());
    list.Add("c", vb::Variant(), vb::Variant(4), vb::Variant());
    ParetoItem third = list.Item(3);
    // The write replaces 4 by 10 and moves the total by the difference, from 7 to 13.
    third.setAmount2(10 * kParetoAmountScale);
    EXPECT_EQ(third.Amount2(), 100000);
    EXPECT_EQ(list.Item(0).Amount2(), 130000);
    // Renaming does not merge, so the list now holds "a" twice and Add takes the one at position
    // 1.
    list.Item(2).setValue("a");
    EXPECT_EQ(list.Add("a", vb::Variant(), vb::Variant(1), vb::Variant()), 1);  // the first match
    EXPECT_EQ(ErrorOf([&] { (void)list.Item(4).Value(); }), 9);
    // A write through a temporary item still reaches the list, so its position is checked there
    // too.
    EXPECT_EQ(ErrorOf([&] { list.Item(-1).setAmount1(1); }), 9);
    EXPECT_EQ(list.Item(0).Amount2(), 140000);
}

TEST(ParetoTest, AddToAPositionSumsAsAddOfItsValueDoes) {
    Pareto list;
    list.Add("a", vb::Variant(1), vb::Variant(2.5), vb::Variant());
    list.Add("b", vb::Variant(1), vb::Variant(), vb::Variant("3"));
    list.AddTo(1, vb::Variant(1), vb::Variant("0.25"), vb::Variant(vb::NullValue{}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).Amount1(), 20000);
    EXPECT_EQ(list.Item(1).Amount2(), 27500);
    EXPECT_EQ(list.Item(0).Amount1(), 30000);
    EXPECT_EQ(list.Item(0).Amount2(), 27500);
    EXPECT_EQ(list.Item(0).Amount3(), 30000);
    // Position 0 can be read as the totals but not added to, and a refused position must leave the
    // totals alone.
    EXPECT_EQ(ErrorOf([&] { list.AddTo(0, vb::Variant(1), vb::Variant(), vb::Variant()); }), 9);
    EXPECT_EQ(ErrorOf([&] { list.AddTo(3, vb::Variant(1), vb::Variant(), vb::Variant()); }), 9);
    EXPECT_EQ(list.Item(0).Amount1(), 30000);
    list.Add("a", vb::Variant(9.0e14), vb::Variant(), vb::Variant());
    // 9.0e14 scales to 9e18, which a signed 64-bit integer still holds; twice that it does not.
    // Entry 2 alone could take the amount, so the total must be checked before the entry is
    // written, or the two would drift apart.
    EXPECT_EQ(ErrorOf([&] { list.AddTo(2, vb::Variant(9.0e14), vb::Variant(), vb::Variant()); }), 6);
    EXPECT_EQ(list.Item(2).Amount1(), 10000);
}

TEST(ParetoTest, SumsBeyondTheAmountRangeOverflow) {
    Pareto list;
    list.Add("a", vb::Variant(9.0e14), vb::Variant(), vb::Variant());
    EXPECT_EQ(ErrorOf([&] { list.Add("b", vb::Variant(9.0e14), vb::Variant(), vb::Variant()); }), 6);
    // 1e16 is too large by itself once scaled, whatever the total is.
    EXPECT_EQ(ErrorOf([&] { list.Add("c", vb::Variant(1e16), vb::Variant(), vb::Variant()); }), 6);
    // A failed Add must not leave an empty entry behind.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0).Amount1(), list.Item(1).Amount1());
}

TEST(ParetoTest, OneLiveListPerThread) {
    auto first = std::make_unique<Pareto>();
    first->Add("kept", vb::Variant(1), vb::Variant(), vb::Variant());
    try {
        // The constructor throws, so FAIL is reached only if a second list could be made.
        Pareto second;
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 429);
        EXPECT_EQ(e.Description(), kParetoInstanceText);
    }
    // The refused second list must not disturb the first, and releasing the first makes room for a
    // new, empty one.
    EXPECT_EQ(first->Count(), 1);
    first.reset();
    Pareto next;
    EXPECT_EQ(next.Count(), 0);
}

}  // namespace
}  // namespace jxcharts
