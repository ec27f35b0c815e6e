/*
 * Tests how much room the labels and values of a chart's limit bands need, measured as the widest
 * text that would be drawn. The fixture sets up one numeric field with its statistics marked as
 * calculated, and each test changes limits, captions or modes before asking GetBandLabelWidth or
 * GetBandValueWidth. The last argument of both adds the texts of the range chart. Expected widths
 * are given in characters and include one blank on either side of the text.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/chart_module/BandWidths.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {
namespace {

using namespace jxrep;

// Default font: 8 pixels a character.
class BandWidths : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        field_ = repository_->Fields()->Add("X", jxNumeric, 6, 2);
        // Keeps the measuring calls from recalculating, so that limits written by a test stay in
        // place.
        for (int n = 1; n <= 4; ++n) Selection(n)->Statistics()->setStatsInvalid(false);
    }
    jxSelectionPtr Selection(int n) { return field_->Selections()->Item(vb::Variant(n)); }
    float Chars(int n) { return static_cast<float>(8 * n); }

    JxRepositoryPtr repository_ = std::make_shared<JxRepository>();
    jxDataFieldPtr field_;
};

TEST_F(BandWidths, NoRepositoryOrFieldGivesZero) {
    // The repository has one field and indexes start at 1, so 0, 2 and -1 lie outside and must
    // give zero and no error.
    for (int32_t index : {0, 2, -1}) {
        EXPECT_EQ(GetBandLabelWidth(dc_, repository_, index, false), 0) << index;
        EXPECT_EQ(GetBandValueWidth(dc_, repository_, index, false), 0) << index;
    }
    EXPECT_EQ(GetBandLabelWidth(dc_, nullptr, 1, true), 0);
    EXPECT_EQ(GetBandValueWidth(dc_, nullptr, 1, true), 0);
}

TEST_F(BandWidths, DefaultLabelsAreSigmaTextsAroundTheAverage) {
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, false), Chars(10));  // " Avg + 4S "
}

TEST_F(BandWidths, FixedLimitsAreMeasuredByTheirCaptions) {
    field_->Limits()->setUSLType(JXLT_FIXED);
    repository_->LimitProps()->Item(LNC_USL)->setCaption("Upper outer diameter");
    // The caption has 20 characters, and the blank on each side makes 22.
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, false), Chars(22));

    // All five fixed with short captions: the range and X-bar labels decide.
    for (auto setType : {&jxChartLimits::setUCLType, &jxChartLimits::setTGTType, &jxChartLimits::setLCLType,
                         &jxChartLimits::setLSLType})
        ((*field_->Limits()).*setType)(JXLT_FIXED);
    for (int n : {LNC_USL, LNC_UCL, LNC_TGT, LNC_LCL, LNC_LSL})
        repository_->LimitProps()->Item(n)->setCaption("L");
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, false), Chars(3));
    // The fixed captions take 3 characters with their blanks, so the longer range label sets the
    // width.
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, true), Chars(7));  // " R-UCL "
    field_->SetCalculationType(jxCalcTypeXBar);
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, false), Chars(7));  // " X-Bar "
}

// The fixed target's caption counts at first, 20 characters plus 2. Once the target comes from the
// calculation the caption is ignored and the sigma texts are the widest again.
TEST_F(BandWidths, TargetFromDataIsAlwaysTheAverage) {
    field_->Limits()->setTGTType(JXLT_FIXED);
    repository_->LimitProps()->Item(LNC_TGT)->setCaption("Nominal target value");
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, false), Chars(22));
    field_->setTargetMethod(jxTargetBasedOnCalc);
    EXPECT_EQ(GetBandLabelWidth(dc_, repository_, 1, false), Chars(10));
}

TEST_F(BandWidths, ValuesShowOneDecimalMoreThanTheField) {
    field_->Limits()->setUSLType(JXLT_FIXED);
    // The field has 2 decimals, so values are shown with 3 and 123.4567 is rounded to 123.457.
    field_->Limits()->setUSL(123.4567);
    EXPECT_EQ(GetBandValueWidth(dc_, repository_, 1, false), Chars(9));  // " 123.457 " with "#0.000"
    field_->setLength(3);  // no mask for 3 wide with 3 decimals: "#0.0"
    EXPECT_EQ(GetBandValueWidth(dc_, repository_, 1, false), Chars(7));  // " 123.5 "
}

TEST_F(BandWidths, ValuesComeFromSelectionOneInCompareModeElseTwo) {
    Selection(1)->CalculatedLimits()->setUCL(12345.5);
    Selection(2)->CalculatedLimits()->setUCL(1.5);
    EXPECT_EQ(GetBandValueWidth(dc_, repository_, 1, false), Chars(7));  // " 1.500 "
    repository_->setCompare(true);
    EXPECT_EQ(GetBandValueWidth(dc_, repository_, 1, false), Chars(11));  // " 12345.500 "
    // The range limits of selection 2 count too when the range chart is included, and the minus
    // sign takes a place of its own. Compare mode is switched off again first, since it would read
    // selection 1.
    Selection(2)->RangeLimits()->setUWL(-123456.25);
    repository_->setCompare(false);
    EXPECT_EQ(GetBandValueWidth(dc_, repository_, 1, true), Chars(13));  // " -123456.250 "
}

TEST_F(BandWidths, StaleStatisticsAreCalculatedFirst) {
    for (int32_t row = 1; row <= 3; ++row) {
        DataValueType cell;
        cell.Value = vb::Variant(10.0 * row);
        repository_->SetValue(row, 1, cell);
    }
    Selection(2)->Statistics()->setStatsInvalid(true);
    // Called for its side effect: measuring has to bring the stale statistics up to date first.
    // The records 10, 20 and 30 then give the average 20.
    GetBandValueWidth(dc_, repository_, 1, false);
    EXPECT_FALSE(Selection(2)->Statistics()->StatsInvalid());
    EXPECT_EQ(vb::CDbl(Selection(2)->Statistics()->Item(DST_AVERAGE)->Value()), 20);
}

}  // namespace
}  // namespace jxcharts
