#pragma once
// The small repository behind the Prioritize and Summary screens' recent chart: one variable and
// the axis field over the (at most) 21 records that end where range 2 ends, with the variable's
// limits turned into fixed lines by the screen's policy.
#include <cstdint>
#include <memory>

namespace jxrep {
class JxRepository;
}

namespace viewer {

enum class RecentLimitPolicy {
    // Calculated limits fixed at selection 2's calculated limits; a fixed target stays only when
    // the target is based on the fixed value.
    Prioritize,
    // Calculated limits fixed at selection 2's control-chart limits for a subgroup calculation
    // (whose USL and LSL become blank, their values still copied), else at its calculated limits.
    Summary,
};

inline constexpr int32_t kRecentRecords = 21;

// Range 2 of the screens that show the recent chart: an unset start is the first record, an unset
// end the last, before anything reads them.
void CompleteWorkingRange(jxrep::JxRepository& repository);

// Field 1 is `field` of `source`, field 2 its axis field (none when the source has no axis
// field); rules, active rules, value bounds and whole value records copied; ranges 1 and 2 over
// every row with field 1's statistics computed for both.
std::shared_ptr<jxrep::JxRepository> BuildTempRepository(jxrep::JxRepository& source, int32_t field,
                                                         RecentLimitPolicy policy);

}  // namespace viewer
