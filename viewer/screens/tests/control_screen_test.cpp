/*
 * Checks how the control chart screen picks its field, fills its navigation lists and limit rows,
 * and writes the method panel. The functions read the current field and the numeric fields from
 * the shared viewer state, which the fixture resets around each test. In the fixture's repository
 * B (5) and D (7) have a limit and so can be charted, while A (4) and C (6) cannot.
 */
#include <gtest/gtest.h>

#include "charts/navigation/NavigationItems.h"
#include "viewer/screens/ControlScreen.h"
#include "viewer/screens/ControlSetup.h"
#include "viewer/screens/tests/ScreenRepository.h"
#include "viewer/shell/StatusPanels.h"

namespace viewer {
namespace {

class ControlScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, because making the repository also enters it in the viewer
        // state.
        ResetViewerState();
        repository = testing::MakeScreenRepository();
    }
    void TearDown() override { ResetViewerState(); }
    // Loading the list may change the current field; the value returned is the one after that.
    int32_t LoadFrom(int32_t current) {
        TheViewerState().currentField = current;
        LoadChartNavigationItems(items, TheViewerState());
        return TheViewerState().currentField;
    }
    std::shared_ptr<jxrep::JxRepository> repository;
    jxcharts::NavigationItems items;
};

TEST_F(ControlScreenTest, CurrentFieldMovesOntoAChartableField) {
    struct Case {
        int32_t current;
        int32_t expected;
    };
    // The walk goes forward to the next field with a limit, 4 to 5 and 6 to 7, and a field that
    // has one stays. Indexes outside the numeric fields, 0, 1 and 99, give the first that can be
    // charted, 5.
    for (const Case& c :
         {Case{4, 5}, Case{6, 7}, Case{7, 7}, Case{5, 5}, Case{0, 5}, Case{99, 5}, Case{1, 5}})
        EXPECT_EQ(LoadFrom(c.current), c.expected) << "from " << c.current;
}

TEST_F(ControlScreenTest, ListsOnlyTheChartableNumericFields) {
    LoadFrom(4);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(vb::Variant(1))->Caption(), "B");
    // The item keeps the field's index in the repository, not its place in the list.
    EXPECT_EQ(items.Item(vb::Variant(1))->RelativeIndex(), 5);
    EXPECT_EQ(items.Item(vb::Variant(2))->Caption(), "D");
    EXPECT_EQ(items.Item(vb::Variant(2))->RelativeIndex(), 7);
}

TEST_F(ControlScreenTest, WalkWrapsPastTheLastField) {
    // With D blank, the walk from 6 finds nothing at 7 and goes on from the start to 5.
    testing::BlankLimits(*repository->Fields()->Item(vb::Variant(7))->Limits());
    EXPECT_EQ(LoadFrom(6), 5);
}

TEST_F(ControlScreenTest, NothingChartableLeavesTheField) {
    testing::BlankLimits(*repository->Fields()->Item(vb::Variant(5))->Limits());
    testing::BlankLimits(*repository->Fields()->Item(vb::Variant(7))->Limits());
    // The walk ends after one round, and the current field is left as it was, even at 0.
    EXPECT_EQ(LoadFrom(6), 6);
    EXPECT_EQ(LoadFrom(0), 0);
    EXPECT_EQ(items.Count(), 0);
}

TEST_F(ControlScreenTest, MethodPanelTexts) {
    FrameState state;
    // The panels have to exist before SetMethodPanel can write to one by its key.
    for (const StatusPanel& panel : kStatusPanels) state.panels.push_back({panel.key, "", "", true, 0, ""});
    const char* texts[] = {" Limits Based on Population ",    " Limits Based on Moving Range Estimate ",
                           " Limits Based on Low Variation ", " Limits Based on High Variation ",
                           " Limits Based on Low Average ",   " Limits Based on High Average "};
    TheViewerState().currentField = 5;
    // The method's number is the index into texts.
    for (int method = 0; method < 6; ++method) {
        repository->Fields()
            ->Item(vb::Variant(5))
            ->setLimitMethod(static_cast<jxrep::jxLimitMethodConstants>(method));
        SetMethodPanel(state, TheViewerState());
        EXPECT_EQ(state.Panel("Method").text, texts[method]);
    }
    // An unknown method and no field leave the previous text.
    repository->Fields()->Item(vb::Variant(5))->setLimitMethod(static_cast<jxrep::jxLimitMethodConstants>(6));
    SetMethodPanel(state, TheViewerState());
    EXPECT_EQ(state.Panel("Method").text, texts[5]);
    // A known method is set again, so that the unchanged text can be put down to the missing
    // field.
    repository->Fields()->Item(vb::Variant(5))->setLimitMethod(jxrep::jxLimitsBasedOnPopulation);
    TheViewerState().currentField = 0;
    SetMethodPanel(state, TheViewerState());
    EXPECT_EQ(state.Panel("Method").text, texts[5]);
}

TEST_F(ControlScreenTest, FieldByVariableNumber) {
    repository->Fields()->Item(vb::Variant(6))->setVariableNo(12);
    repository->Fields()->Item(vb::Variant(7))->setVariableNo(12);
    // Two fields carry number 12 and the first one, 6, is found. A number nobody has gives 0.
    EXPECT_EQ(GetFieldIndexByVariableNo(TheViewerState(), 12), 6);
    EXPECT_EQ(GetFieldIndexByVariableNo(TheViewerState(), 40), 0);
}

TEST_F(ControlScreenTest, FixedLimitsGiveRowsWithTheirCaptions) {
    auto& limits = *repository->Fields()->Item(vb::Variant(4))->Limits();
    limits.setUSLType(jxrep::JXLT_FIXED);
    limits.setUSL(10);
    limits.setLSLType(jxrep::JXLT_FIXED);
    // A limit of 0 still gets its row, since the type decides and not the value. The rows run from
    // USL to LSL.
    limits.setLSL(0);
    const auto rows = ElevatorRows(*repository, 4);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].caption, repository->LimitProps()->Item(1)->Caption());
    EXPECT_EQ(rows[0].value, 10);
    EXPECT_EQ(rows[0].limit, jxcharts::LimitName::USL);
    EXPECT_EQ(rows[1].caption, repository->LimitProps()->Item(7)->Caption());
    EXPECT_EQ(rows[1].value, 0);
    EXPECT_EQ(rows[1].limit, jxcharts::LimitName::LSL);
}

TEST_F(ControlScreenTest, CalculatedLimitRoundedOneDecimalBeyondTheField) {
    auto field = repository->Fields()->Item(vb::Variant(7));
    field->Selections()->Item(vb::Variant(2))->CalculatedLimits()->setUCL(12.34567);
    const auto rows = ElevatorRows(*repository, 7);
    ASSERT_EQ(rows.size(), 1u);
    // D has 2 decimals, so 12.34567 is rounded to 3, giving 12.346.
    EXPECT_DOUBLE_EQ(rows[0].value, 12.346);
    // A calculated limit takes its caption from the statistics' properties, a fixed one from the
    // limits'.
    EXPECT_EQ(rows[0].caption, repository->StatProps()->Item(9)->Abbreviation());
    EXPECT_EQ(rows[0].limit, jxcharts::LimitName::UCL);
}

TEST_F(ControlScreenTest, NavigationListsEveryFieldWithBlanks) {
    jxcharts::NavigationItems navigation;
    LoadNavigationItems(navigation, *repository);
    // This list holds all seven fields, whether they can be charted or not, and shows underscores
    // as blanks.
    ASSERT_EQ(navigation.Count(), 7);
    EXPECT_EQ(navigation.Item(vb::Variant(3))->Caption(), "Part No");
    EXPECT_EQ(navigation.Item(vb::Variant(3))->RelativeIndex(), 3);
    jxrep::JxRepository empty;
    // Loading replaces what the list held, so an empty repository empties it.
    LoadNavigationItems(navigation, empty);
    EXPECT_EQ(navigation.Count(), 0);
}

TEST(ChartCaptionTest, IndexAndNameWithBlanks) {
    EXPECT_EQ(ChartCaption(4, "Outer_Diameter_mm"), "v4 - Outer Diameter mm");
}

}  // namespace
}  // namespace viewer
