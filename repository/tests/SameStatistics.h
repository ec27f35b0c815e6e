#pragma once
// Whether two sets of statistics are the same: every value (a double to the bit) and its text,
// highlight and reason, so that statistics worked out another way show any difference at all.
#include <gtest/gtest.h>

#include <string>

#include "repository/jxStatistics.h"
#include "testing/SameValue.h"

namespace jxrep::testing {

inline void ExpectSameStatistics(const jxStatistics& a, const jxStatistics& b, const std::string& what) {
    ASSERT_EQ(a.Count(), b.Count()) << what;
    auto other = b.begin();
    for (const jxStatisticPtr& statistic : a) {
        const std::string which = what + ", " + statistic->Key();
        jxtesting::ExpectSameValue(statistic->Value(), (*other)->Value(), which);
        jxtesting::ExpectSameValue(statistic->FormattedValue(), (*other)->FormattedValue(), which + " text");
        EXPECT_EQ(statistic->Highlighted(), (*other)->Highlighted()) << which;
        EXPECT_EQ(statistic->HighlightReason(), (*other)->HighlightReason()) << which;
        ++other;
    }
}

}  // namespace jxrep::testing
