/*
 * Checks the parts a control chart is built from: its collection of data sets and their drawing
 * order, navigation items, layout rectangles, range values, limit lookup and the sample random
 * source. The collection tests add, remove and clear entries, then compare indexes, counts and
 * order. The layout cases start from one base input and alter copies of it. The range tests fill a
 * repository, set up the field, and read back one value per row together with the largest range.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/chart_module/LimitResolver.h"
#include "charts/chart_module/SampleData.h"
#include "charts/control_chart/ChartDataSets.h"
#include "charts/control_chart/ChartLayout.h"
#include "charts/control_chart/PlotOrder.h"
#include "charts/control_chart/RangeValues.h"
#include "charts/navigation/NavigationItems.h"

namespace jxcharts {
namespace {

using testing::ChartTest;

// Index numbers start at 1, and lookup by key ignores case: the set added as "b" is found as "B".
TEST(ChartDataSetsTest, AddWithoutArgumentsGivesAnUndrawableVisibleSet) {
    ChartDataSets sets;
    EXPECT_EQ(sets.Count(), 0);
    EXPECT_EQ(sets.ActiveDataSet(), nullptr);
    ChartDataSetPtr first = sets.Add();
    EXPECT_EQ(first->Key(), "");
    EXPECT_EQ(first->DataFieldIndex(), 0);
    EXPECT_EQ(first->LineColor(), 0);
    EXPECT_EQ(first->PointColor(), 0);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(sets.Add("b", 2, 3, 4)->Index(), 2);
    EXPECT_EQ(sets.Item(vb::Variant("B"))->LineColor(), 3);
}

TEST(ChartDataSetsTest, DuplicateKeyFailsAndAddsNothing) {
    ChartDataSets sets;
    sets.Add("x");
    // FAIL is inside the try block so that it runs only if the second Add returns normally; it
    // then leaves the test.
    try {
        sets.Add("x");
        FAIL() << "a second data set under the same key was taken";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 457);
    }
    EXPECT_EQ(sets.Count(), 1);
}

// Sets are drawn from the last added to the first, except that the active one is held back to the
// end: with b active, a, b, c becomes c, a, b.
TEST(ChartDataSetsTest, ActiveSetIsDrawnLastAndSurvivesClear) {
    ChartDataSets sets;
    ChartDataSetPtr a = sets.Add("a"), b = sets.Add("b"), c = sets.Add("c");
    sets.setActiveDataSet(b);
    EXPECT_EQ(PlotOrder(sets), (std::vector<ChartDataSetPtr>{c, a, b}));
    sets.Clear();
    // Clear empties the collection but leaves the active set alone. Since b is no longer a member,
    // it must not turn up in the drawing order below.
    EXPECT_EQ(sets.ActiveDataSet(), b);
    ChartDataSetPtr d = sets.Add(), e = sets.Add();
    EXPECT_EQ(PlotOrder(sets), (std::vector<ChartDataSetPtr>{e, d}));
}

TEST(ChartDataSetsTest, RemovedSetLeavesNoGapInTheDrawingOrder) {
    ChartDataSets sets;
    ChartDataSetPtr a = sets.Add(), b = sets.Add(), c = sets.Add();
    sets.Remove(vb::Variant(1));
    // Index is the number given on adding, not the current position: c is now second of two but
    // still reports 3. Code that walks the sets must not use Index as a position.
    EXPECT_EQ(c->Index(), 3);
    EXPECT_EQ(PlotOrder(sets), (std::vector<ChartDataSetPtr>{c, b}));
}

TEST(ChartDataSetsTest, ScriptsCallTheMembersByName) {
    auto sets = std::make_shared<ChartDataSets>();
    // The remaining arguments of Add are left out, so this also covers optional parameters when
    // the call goes through the dispatch interface.
    com::CallMethod(*sets, "Add", {vb::Variant("k"), vb::Variant(2)});
    EXPECT_EQ(vb::CLng(com::GetProperty(*sets, "Count")), 1);
    vb::Variant item = com::GetProperty(*sets, "Item", {vb::Variant("k")});
    // Item returns an object inside a Variant, which has to be unwrapped before its own properties
    // can be read by name.
    EXPECT_EQ(vb::CLng(com::GetProperty(*com::AsDispatch(item), "DataFieldIndex")), 2);
}

TEST(NavigationItemsTest, CollectionIndexIsKeptAfterRemove) {
    NavigationItems items;
    items.Add("v1", "A", 0, 1);
    items.Add("", "B", 0, 2);
    NavigationItemPtr third = items.Add("", "B", 0, 3);
    EXPECT_EQ(third->CollectionIndex(), 3);
    items.Remove(vb::Variant("v1"));
    EXPECT_EQ(items.Count(), 2);
    // Position and CollectionIndex part ways after a removal: position 2 now holds the item that
    // was added third.
    EXPECT_EQ(items.Item(vb::Variant(2))->CollectionIndex(), 3);
    items.Add("v2");
    EXPECT_THROW(items.Add("V2"), vb::Error) << "keys ignore case but must still be unique";
    // Two items were left after the removal and "v2" made three, so the refused "V2" added
    // nothing.
    EXPECT_EQ(items.Count(), 3);
}

// One row of the layout table. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct LayoutCase {
    const char* name;
    LayoutInput in;
    ChartLayout expected;
};

class ChartLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Margins and caption positions are floats and are compared with a tolerance; the rectangle edges
// are whole pixels and must match exactly.
TEST_P(ChartLayoutTest, Rectangles) {
    const LayoutCase& c = GetParam();
    const ChartLayout out = LayOutChart(c.in);
    EXPECT_FLOAT_EQ(out.TopMargin, c.expected.TopMargin);
    EXPECT_FLOAT_EQ(out.UpperTibTop, c.expected.UpperTibTop);
    EXPECT_FLOAT_EQ(out.LowerTibTop, c.expected.LowerTibTop);
    EXPECT_EQ(out.ChartLeft, c.expected.ChartLeft);
    EXPECT_EQ(out.ChartTop, c.expected.ChartTop);
    EXPECT_EQ(out.ChartRight, c.expected.ChartRight);
    EXPECT_EQ(out.ChartBottom, c.expected.ChartBottom);
    EXPECT_EQ(out.RangeTop, c.expected.RangeTop);
    EXPECT_EQ(out.RangeBottom, c.expected.RangeBottom);
}

// Base input for the whole table. The bottom margin ends in a half on purpose of the rounding
// check: 200 - 23.5 - 2 is 174.5, which becomes 174.
LayoutInput Example() {
    LayoutInput in;
    in.frameWidth = 400;
    in.frameHeight = 200;
    in.navigationHeight = 24;
    in.bottomMargin = 23.5f;
    return in;
}
// The input is taken by value, so a change made for one case cannot leak into another.
LayoutInput With(LayoutInput in, auto change) {
    change(in);
    return in;
}

// The range chart case splits the height 56 to 174 into a chart ending at 115 and a range chart
// from 120, a gap of 5. A right margin of 40 moves the right edge from 396 to 356.
INSTANTIATE_TEST_SUITE_P(Cases, ChartLayoutTest,
                         ::testing::Values(
                             // 174.5 goes to the even neighbour.
                             LayoutCase{
                                 "Example", Example(), {56, 23.5f, 30, 45, 2, 56, 396, 174, 0, 0, 0, 0}},
                             LayoutCase{"WithRangeChart",
                                        With(Example(), [](LayoutInput& i) { i.showRangeChart = true; }),
                                        {56, 23.5f, 30, 45, 2, 56, 396, 115, 2, 120, 396, 174}},
                             LayoutCase{"CustomMargin",
                                        With(Example(), [](LayoutInput& i) { i.rightMargin = 40; }),
                                        {56, 23.5f, 30, 45, 2, 56, 356, 174, 0, 0, 0, 0}},
                             LayoutCase{"NoNavigationNoCaption",
                                        With(Example(),
                                             [](LayoutInput& i) {
                                                 // With neither strip nor captions, nothing takes
                                                 // space at the top, and the chart starts at 2.
                                                 i.showNavigation = false;
                                                 i.tibsVisible = false;
                                             }),
                                        {2, 23.5f, 0, 0, 2, 2, 396, 174, 0, 0, 0, 0}},
                             LayoutCase{"CaptionRow",
                                        With(Example(),
                                             [](LayoutInput& i) {
                                                 // The caption row takes the place of the navigation
                                                 // strip. Positions follow the strip's height: 24
                                                 // gives 30, 45 and 56, while 14 gives 20, 35 and 46,
                                                 // each 10 less.
                                                 i.showNavigation = false;
                                                 i.captionRow = true;
                                                 i.captionHeight = 14;
                                             }),
                                        {46, 23.5f, 20, 35, 2, 46, 396, 174, 0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each number is compared with the last number before it, however many rows lie between: 8 against
// 5 gives 3, and 6 against 8 gives 2, with the text in row 4 skipped like a blank.
TEST_F(ChartTest, MovingRangeBridgesGaps) {
    auto repository = WithValues({5, std::nullopt, 8, std::nullopt, 6});
    jxrep::DataValueType text;
    text.Value = vb::Variant("x");
    repository->SetValue(4, 1, text);
    jxrep::jxDataField& field = *repository->Fields()->Item(vb::Variant(1));
    field.SetCalculationType(jxrep::jxCalcTypeNone);
    std::vector<double> values;
    double max = 0;
    LoadRangeValues(*repository, field, 1, values, max);
    // The null value marks rows without a range: the first number, which has no predecessor, and
    // the rows that hold no number.
    const double n = repository->NullValue();
    EXPECT_EQ(values, (std::vector<double>{n, n, 3, n, 2}));
    EXPECT_EQ(max, 3);
}

// The range is the largest minus the smallest value from the first to the last member column. Row
// 1 gives 9 - 1 = 8; members A and C alone would give 3. A single value, as in row 2, gives 0.
TEST_F(ChartTest, SubgroupRangeSpansEveryColumnBetweenTheMembers) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    for (const char* name : {"A", "B", "C", "P"}) repository->Fields()->Add(name, jxrep::jxNumeric, 8, 2);
    auto put = [&](int row, int column, double value) {
        jxrep::DataValueType cell;
        cell.Value = vb::Variant(value);
        repository->SetValue(row, column, cell);
    };
    put(1, 1, 4), put(1, 2, 9), put(1, 3, 1);  // B is not a member, yet lies between A and C
    put(2, 1, 7);
    // An empty cell in column 4 creates a third row with nothing in columns 1 to 3, so its range
    // is the null value and not 0.
    repository->SetValue(3, 4, {});
    jxrep::jxDataField& field = *repository->Fields()->Item(vb::Variant(4));
    field.PopVars()->Add(vb::Variant("V1"));
    field.PopVars()->Add(vb::Variant("V3"));
    std::vector<double> values;
    double max = 0;
    LoadRangeValues(*repository, field, 4, values, max);
    EXPECT_EQ(values, (std::vector<double>{8, 0, repository->NullValue()}));
    EXPECT_EQ(max, 8);
    // Without members there are no columns to span, and the call throws.
    field.PopVars()->Clear();
    EXPECT_THROW(LoadRangeValues(*repository, field, 4, values, max), vb::Error);
}

// The second argument of Resolve is what comes back for a blank limit, here 77. Fixed limits come
// from the first set and calculated ones from the second.
TEST(LimitResolverTest, FixedCalculatedBlankAndForced) {
    jxrep::jxChartLimits own, calc;
    own.setUSLType(jxrep::JXLT_FIXED);
    own.setUSL(10);
    calc.setUSL(12);
    own.setUCLType(jxrep::JXLT_CALCULATED);
    calc.setUCL(8);
    own.setLSLType(jxrep::JXLT_BLANK);
    calc.setLSL(-1);
    own.setTGTType(jxrep::JXLT_FIXED);
    own.setTGT(5);
    calc.setTGT(6);
    LimitResolver plain{own, calc, false, jxrep::jxTargetBasedOnFixed};
    EXPECT_EQ(plain.Resolve(LimitName::USL, 0), 10);
    EXPECT_EQ(plain.Resolve(LimitName::UCL, 0), 8);
    EXPECT_EQ(plain.Resolve(LimitName::LSL, 77), 77);
    EXPECT_EQ(plain.Target(0), 5);
    // The third constructor argument overrides the limit types: USL gives 12 although it is fixed
    // at 10, and LSL gives -1 although it is blank.
    LimitResolver forced{own, calc, true, jxrep::jxTargetBasedOnFixed};
    EXPECT_EQ(forced.Resolve(LimitName::USL, 0), 12);
    EXPECT_EQ(forced.Resolve(LimitName::LSL, 0), -1);
    // The target has its own switch, which picks the calculated 6 even though its type is fixed.
    LimitResolver fromData{own, calc, false, jxrep::jxTargetBasedOnCalc};
    EXPECT_EQ(fromData.Target(0), 6);
}

// The generator's state is shared by its callers, so both numbers are drawn before seeding again.
// Results include 0 but never reach 1.
TEST(SampleRandomTest, SeededSourceRepeats) {
    SeedSampleRandom(7);
    const double a = SampleRnd(), b = SampleRnd();
    SeedSampleRandom(7);
    EXPECT_EQ(SampleRnd(), a);
    EXPECT_EQ(SampleRnd(), b);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 1);
}

}  // namespace
}  // namespace jxcharts
