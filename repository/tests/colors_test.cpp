/*
 * Checks the default chart colours for each screen depth and the colour that a repository gives to
 * a cell's value. The value tests number the colours from 1 up, store one value in a cell and
 * compare the answer with the colour of the expected band. Bands come from the field's limits:
 * fixed ones hold their own values, calculated ones are read from the selection asked for, and
 * X-bar fields use that selection's control chart limits. A result of 0 means that no band
 * applies.
 */
#include <gtest/gtest.h>

#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

using ColorsTest = RepositoryTest;

// Reads the colours through the property table, so a value's place in the result is the place of
// its property in that table.
std::vector<int32_t> AllColours(const jxChartColors& colours) {
    std::vector<int32_t> values;
    for (const auto& property : jxChartColors::Properties())
        values.push_back(property.get(colours).get<int32_t>());
    return values;
}

TEST_F(ColorsTest, DefaultsFollowTheScreenDepth) {
    // The two lists differ in five places, the 1st, 2nd, 8th, 13th and 15th; the other twelve
    // defaults don't depend on the depth.
    const std::vector<int32_t> deep = {8388608,  16711680, 16776960, 65280,    16777215, 192,
                                       65535,    49152,    65535,    192,      16777215, 13421772,
                                       11053056, 13816485, 5569788,  16776960, 16776960};
    const std::vector<int32_t> eightBit = {12582912, 12582912, 16776960, 65280,    16777215, 192,
                                           65535,    32768,    65535,    192,      16777215, 13421772,
                                           12632064, 13816485, 65535,    16776960, 16776960};
    EXPECT_EQ(AllColours(jxChartColors(16)), deep);
    EXPECT_EQ(AllColours(jxChartColors(24)), deep);
    EXPECT_EQ(AllColours(jxChartColors(32)), deep);
    EXPECT_EQ(AllColours(jxChartColors()), deep);
    EXPECT_EQ(AllColours(jxChartColors(8)), eightBit);
    // Depths other than 8, 16, 24 and 32 leave all 17 colours at 0. The 15 shows that a depth
    // isn't rounded to a neighbouring one.
    for (int depth : {1, 2, 4, 15})
        EXPECT_EQ(AllColours(jxChartColors(depth)), std::vector<int32_t>(17, 0)) << depth;
    // The lists above go by position, so the ends of the table are pinned by name.
    EXPECT_EQ(jxChartColors::Properties().front().name, "ChartPointColor");
    EXPECT_EQ(jxChartColors::Properties().back().name, "StatHighlightColor");
}

TEST_F(ColorsTest, ColoursAreStoredUncheckedAndShared) {
    JxRepository repository;
    auto colours = std::make_shared<jxChartColors>();
    // The top bit makes this a negative int32_t, which must come back unchanged.
    colours->setTooltipColor(static_cast<int32_t>(0x80000018u));
    repository.setApplicationColors(colours);
    EXPECT_EQ(repository.ApplicationColors()->TooltipColor(), static_cast<int32_t>(0x80000018u));
    // The repository holds the caller's object, so a change made after handing it over is seen
    // through the repository too.
    colours->setTargetLineColor(1);
    EXPECT_EQ(repository.ApplicationColors()->TargetLineColor(), 1);
}

class ValueColorTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        repository_ = std::make_shared<JxRepository>();
        field_ = repository_->Fields()->Add("X", jxNumeric, 8, 2);
        repository_->Fields()->Add("Name", jxText, 8);
        colours_ = repository_->ApplicationColors();
        // Distinct numbers, so that each answer names its band.
        int32_t next = 1;
        // Counting starts at 1, which keeps 0 free for the answer "no colour".
        for (const auto& property : jxChartColors::Properties()) property.let(*colours_, vb::Variant(next++));
    }
    // Overwrites cell (1, 1) on each call, so a test can try value after value, and the last one
    // stays in the grid.
    int32_t ColourOf(const vb::Variant& value, int16_t selection = 1) {
        repository_->SetValue(1, 1, Cell(value));
        return repository_->GetValueColor(1, 1, selection);
    }

    JxRepositoryPtr repository_;
    jxDataFieldPtr field_;
    jxChartColorsPtr colours_;
};

TEST_F(ValueColorTest, CellsWithoutBandsGetNoColour) {
    repository_->SetValue(1, 2, Cell("abc"));
    EXPECT_EQ(repository_->GetValueColor(1, 2, 1), 0);

    EXPECT_EQ(ColourOf(vb::Variant()), 0);
    EXPECT_EQ(ColourOf(vb::Variant("not a number")), 0);
    auto limits = field_->Limits();
    // With all seven kinds blank, even a proper number belongs to no band.
    for (auto kind : {&jxChartLimits::setUSLType, &jxChartLimits::setUCLType, &jxChartLimits::setUWLType,
                      &jxChartLimits::setTGTType, &jxChartLimits::setLWLType, &jxChartLimits::setLCLType,
                      &jxChartLimits::setLSLType})
        ((*limits).*kind)(JXLT_BLANK);
    EXPECT_EQ(ColourOf(vb::Variant(5.0)), 0);
    // One limit in use is enough to give a colour. The target is no boundary itself: numbers far
    // below and far above it both get the target colour.
    limits->setTGTType(JXLT_FIXED);
    for (double v : {-1e9, 0.0, 1e9}) EXPECT_EQ(ColourOf(vb::Variant(v)), colours_->TargetLineColor());
}

TEST_F(ValueColorTest, FixedLimitsGiveTheBandOfTheValue) {
    auto limits = field_->Limits();
    limits->setUSLType(JXLT_FIXED);
    limits->setUSL(10);
    limits->setUCLType(JXLT_FIXED);
    limits->setUCL(8);
    limits->setUWLType(JXLT_FIXED);
    limits->setUWL(6);
    limits->setLWLType(JXLT_FIXED);
    limits->setLWL(4);
    limits->setLCLType(JXLT_FIXED);
    limits->setLCL(2);
    limits->setLSLType(JXLT_FIXED);
    limits->setLSL(0);
    struct Case {
        vb::Variant value;
        int32_t (jxChartColors::*colour)() const;
    };
    // A limit belongs to the band inside it: 10.0 is not above the USL of 10 but is above the UCL
    // of 8, so it gets the upper control colour, while 6.0 and 4.0 still count as on target. The
    // outermost limit passed decides, so 1.0, below both 4 and 2, gets the lower control colour.
    // The text "9" is judged as a number.
    const Case cases[] = {
        {vb::Variant(10.5), &jxChartColors::UpperSpecColor},
        {vb::Variant(10.0), &jxChartColors::UpperControlColor},
        {vb::Variant("9"), &jxChartColors::UpperControlColor},
        {vb::Variant(7.0), &jxChartColors::UpperWarningColor},
        {vb::Variant(6.0), &jxChartColors::TargetLineColor},
        {vb::Variant(5.0), &jxChartColors::TargetLineColor},
        {vb::Variant(4.0), &jxChartColors::TargetLineColor},
        {vb::Variant(3.0), &jxChartColors::LowerWarningColor},
        {vb::Variant(1.0), &jxChartColors::LowerControlColor},
        {vb::Variant(int16_t{-1}), &jxChartColors::LowerSpecColor},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourOf(c.value), ((*colours_).*c.colour)()) << vb::CStr(c.value);
    // Limits that cross: the upper tests run first.
    limits->setLCL(20);
    EXPECT_EQ(ColourOf(vb::Variant(30.0)), colours_->UpperSpecColor());
}

TEST_F(ValueColorTest, CalculatedKindsReadTheSelectionsCalculatedLimits) {
    // A field never given limits has five calculated kinds, all 0 before any calculation.
    EXPECT_EQ(ColourOf(vb::Variant(0.5)), colours_->UpperControlColor());
    // With all calculated limits at 0, a value off 0 passes the warning and the control limit at
    // once, and the control colour wins.
    EXPECT_EQ(ColourOf(vb::Variant(-0.5)), colours_->LowerControlColor());
    EXPECT_EQ(ColourOf(vb::Variant(0.0)), colours_->TargetLineColor());

    auto calculated = field_->Selections()->Item(vb::Variant(3))->CalculatedLimits();
    calculated->setUCL(100);
    calculated->setUWL(50);
    calculated->setLWL(-50);
    calculated->setLCL(-100);
    // The same 60 lies between 50 and 100 for selection 3, but above the untouched zeros of
    // selection 1.
    EXPECT_EQ(ColourOf(vb::Variant(60.0), 3), colours_->UpperWarningColor());
    EXPECT_EQ(ColourOf(vb::Variant(60.0), 1), colours_->UpperControlColor());
    EXPECT_EQ(RaisedBy([&] { ColourOf(vb::Variant(1.0), 5); }).Number(), vb::err::SubscriptOutOfRange);
}

TEST_F(ValueColorTest, XBarFieldsUseTheControlChartLimits) {
    field_->SetCalculationType(jxCalcTypeXBar);
    auto limits = field_->Limits();
    // This limit would put 31, 25, 15 and 5 into the upper spec band if X-bar fields took notice
    // of it; the answers below show that they don't.
    limits->setUSLType(JXLT_FIXED);
    limits->setUSL(1);
    auto control = field_->Selections()->Item(vb::Variant(2))->ControlChartLimits();
    control->setUCL(30);
    control->setUWL(20);
    control->setLWL(10);
    control->setLCL(0);
    EXPECT_EQ(ColourOf(vb::Variant(31.0), 2), colours_->UpperControlColor());
    EXPECT_EQ(ColourOf(vb::Variant(25.0), 2), colours_->UpperWarningColor());
    EXPECT_EQ(ColourOf(vb::Variant(15.0), 2), colours_->TargetLineColor());
    EXPECT_EQ(ColourOf(vb::Variant(5.0), 2), colours_->LowerWarningColor());
    EXPECT_EQ(ColourOf(vb::Variant(-5.0), 2), colours_->LowerControlColor());
}

TEST_F(ValueColorTest, BadAddressesAndMissingColoursRaise) {
    repository_->SetValue(1, 1, Cell(1.0));
    EXPECT_EQ(RaisedBy([&] { repository_->GetValueColor(1, 3, 1); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(RaisedBy([&] { repository_->GetValueColor(2, 1, 1); }).Number(), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(RaisedBy([&] { repository_->GetValueColor(0, 1, 1); }).Number(), vb::err::SubscriptOutOfRange);
    // The missing colours matter only once a band has to be coloured: the text column still
    // answers 0, the numeric one raises.
    repository_->setApplicationColors(nullptr);
    EXPECT_EQ(repository_->GetValueColor(1, 2, 1), 0);
    EXPECT_EQ(RaisedBy([&] { repository_->GetValueColor(1, 1, 1); }).Number(), vb::err::ObjectVariableNotSet);
}

}  // namespace
}  // namespace jxrep::testing
