/*
 * Checks which zone code a value gets from the limits around it, from 101 above the USL to 109
 * below the LSL, with 0 for no zone. The fixture builds one field whose limits mix fixed,
 * calculated and blank types, and each test changes a type or the calculation before asking Zone.
 */
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "charts/cells/LimitZone.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts {
namespace {

class LimitZoneTest : public testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        repository_ = WithValues({1.0});
        field_ = repository_->Fields()->Item(vb::Variant(1));
        auto& own = *field_->Limits();
        // The limit values fall from USL to LSL. UWL and LWL have values but blank types, so they
        // do not count until a test changes the type.
        own.setUSL(10), own.setUSLType(jxrep::JXLT_FIXED);
        own.setUCLType(jxrep::JXLT_CALCULATED);
        own.setUWL(6), own.setUWLType(jxrep::JXLT_BLANK);
        own.setTGT(5), own.setTGTType(jxrep::JXLT_FIXED);
        own.setLWL(4.5), own.setLWLType(jxrep::JXLT_BLANK);
        own.setLCL(2), own.setLCLType(jxrep::JXLT_FIXED);
        own.setLSL(0), own.setLSLType(jxrep::JXLT_FIXED);
        auto& selection = field_->Selections()->ItemRef(vb::Variant(2));
        // The UCL is calculated, so it comes from selection 2: 7.5 for an ordinary field and 8 for
        // an XBar field.
        selection.CalculatedLimits()->setUCL(7.5);
        selection.ControlChartLimits()->setUCL(8);
        // A decoy in the own set: a calculated limit never takes it.
        own.setUCL(99);
    }
    int16_t Zone(const vb::Variant& value) { return GetLimitZone(repository_.get(), 2, 1, value); }

    jxrep::JxRepositoryPtr repository_;
    jxrep::jxDataFieldPtr field_;
};

TEST_F(LimitZoneTest, ClassifiesAgainstFixedAndCalculatedLimitsInOrder) {
    const struct {
        vb::Variant value;
        int16_t zone;
    } cases[] = {
        {vb::Variant(11.0), 101}, {vb::Variant(10.0), 102},  {vb::Variant(7.5), 104},
        {vb::Variant(5.0), 105},  {vb::Variant(4.0), 106},   {vb::Variant(1.9), 108},
        {vb::Variant(-0.1), 109}, {vb::Variant("abc"), 0},   {vb::Variant(), 0},
        {vb::Variant(-9E+99), 0}, {vb::Variant("7.4"), 104}, {vb::Variant(vb::NullValue{}), 0},
        {vb::Variant(0.0), 108},  {vb::Variant(2.0), 106},
    };
    // A value equal to a limit is still inside it: 10 is not above the USL and 2 is not below the
    // LCL. -9E+99 gets no zone, though it is below every limit.
    for (const auto& c : cases) EXPECT_EQ(Zone(c.value), c.zone) << vb::CStr(c.value);
}

TEST_F(LimitZoneTest, XBarFieldsUseTheControlChartLimits) {
    field_->SetCalculationType(jxrep::jxCalcTypeXBar);
    // 7.8 is above 7.5 but not above 8, so it shows which set is in use.
    EXPECT_EQ(Zone(vb::Variant(7.8)), 104);
    EXPECT_EQ(Zone(vb::Variant(9.0)), 102);
}

TEST_F(LimitZoneTest, WithoutATargetAValueInsideTheLimitsIsAtTarget) {
    field_->Limits()->setTGTType(jxrep::JXLT_BLANK);
    // With the target at 5 these two would be 106 and 104.
    EXPECT_EQ(Zone(vb::Variant(4.0)), 105);
    EXPECT_EQ(Zone(vb::Variant(7.0)), 105);
}

TEST_F(LimitZoneTest, WarningLimitsCountWhenSet) {
    field_->Limits()->setUWLType(jxrep::JXLT_FIXED);
    field_->Limits()->setLWLType(jxrep::JXLT_FIXED);
    EXPECT_EQ(Zone(vb::Variant(6.5)), 103);
    // 3 is below the LWL of 4.5 but above the LCL of 2.
    EXPECT_EQ(Zone(vb::Variant(3.0)), 107);
    EXPECT_EQ(Zone(vb::Variant(6.0)), 104);  // equal to the UWL is not above it
}

TEST_F(LimitZoneTest, NoRepositoryGivesNoZoneAndAnUnknownFieldRaises) {
    EXPECT_EQ(GetLimitZone(nullptr, 2, 1, vb::Variant(11.0)), 0);
    EXPECT_THROW(GetLimitZone(repository_.get(), 2, 7, vb::Variant(11.0)), vb::Error);
}

}  // namespace
}  // namespace jxcharts
