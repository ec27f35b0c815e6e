// What a target slot takes from each source: the last of its items that names the source or the
// alias, as applying every item in turn would leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge/SlotPlan.h"

namespace jxmerge {
namespace {

// A slot's plan for one source as a short text: "A" the alias, "D" the date without its century,
// "V<n>" variable n, "" nothing.
std::string Shown(const SlotPlan& plan, size_t slot) {
    for (const SlotSource& p : plan) {
        if (p.slot != slot) continue;
        switch (p.kind) {
            case SlotSource::Kind::Alias: return "A";
            case SlotSource::Kind::DateWithoutCentury: return "D";
            case SlotSource::Kind::Variable: return "V" + std::to_string(p.variable);
        }
    }
    return "";
}

TEST(SlotPlanTest, TheLastItemNamingTheSourceOrTheAliasWins) {
    struct Case {
        std::vector<ItemNumbers> items;
        std::string first, second;  // the plans of sources 1 and 2
    };
    const std::vector<Case> cases = {
        {{{1, 5}, {2, 4}, {1, 7}}, "V7", "V4"},
        {{{0, 0}, {1, 3}}, "V3", "A"},
        {{{1, 3}, {0, 0}}, "A", "A"},
        {{{0, 7}}, "", ""},
        {{{1, 1}}, "D", ""},
        {{{1, 1}, {1, 4}}, "V4", ""},
        {{{1, 0}}, "", ""},
        {{{2, 1}, {2, 6}, {0, 5}}, "", "V6"},
        {{{3, 2}}, "", ""},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        // The slot stands after empty ones: the plan names it by its number.
        const std::vector<std::vector<ItemNumbers>> items = {{}, {}, {}, c.items};
        const SlotPlan first = PlanSlots(items, 1), second = PlanSlots(items, 2);
        EXPECT_EQ(Shown(first, 3), c.first) << c.first << " / " << c.second;
        EXPECT_EQ(Shown(second, 3), c.second) << c.first << " / " << c.second;
        EXPECT_LE(first.size(), 1u);
        EXPECT_FALSE(!first.empty() && first.front().keepsNumberText);
    }
}

TEST(SlotPlanTest, SlotsKeepTheirOrder) {
    const std::vector<std::vector<ItemNumbers>> items = {{}, {}, {}, {{0, 0}}, {{2, 3}}, {{1, 4}}, {{1, 9}}};
    const SlotPlan plan = PlanSlots(items, 1);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].slot, 3u);
    EXPECT_EQ(plan[1].slot, 5u);
    EXPECT_EQ(plan[2].slot, 6u);
    EXPECT_EQ(plan[2].variable, 9);
}

}  // namespace
}  // namespace jxmerge
