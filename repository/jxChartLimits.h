#pragma once
// The seven chart limits of a field or of a selection, each a value and a kind. Values and kinds
// are stored unchecked: the limits need not be in order, and any kind number is kept.
#include <memory>

#include "platform/com/MemberTable.h"
#include "repository/Enums.h"
#include "repository/ScriptMembers.h"

namespace jxrep {

// clang-format off
#define JX_CHART_LIMITS_PROPERTIES(X) \
    X(double, USL, 0, ) X(JxLimitType, USLType, JXLT_BLANK, ) \
    X(double, UCL, 0, ) X(JxLimitType, UCLType, JXLT_CALCULATED, ) \
    X(double, UWL, 0, ) X(JxLimitType, UWLType, JXLT_CALCULATED, ) \
    X(double, TGT, 0, ) X(JxLimitType, TGTType, JXLT_CALCULATED, ) \
    X(double, LWL, 0, ) X(JxLimitType, LWLType, JXLT_CALCULATED, ) \
    X(double, LCL, 0, ) X(JxLimitType, LCLType, JXLT_CALCULATED, ) \
    X(double, LSL, 0, ) X(JxLimitType, LSLType, JXLT_BLANK, )
// clang-format on

class jxChartLimits : public com::Dispatchable<jxChartLimits> {
public:
    using Self = jxChartLimits;
    static const com::MemberTable<jxChartLimits>& Members();
    JX_PROPERTIES(JX_CHART_LIMITS_PROPERTIES)

    static const com::PropertyTable<jxChartLimits>& Properties();

private:
    JX_PROPERTY_FIELDS(JX_CHART_LIMITS_PROPERTIES)
};
using jxChartLimitsPtr = std::shared_ptr<jxChartLimits>;

}  // namespace jxrep
