#pragma once
// The repository's record ranges as the screens use them.
#include <cstdint>

namespace viewer {

// The charts', statistics' and log sheet's range.
inline constexpr int16_t kWorkingRange = 2;
// The Compare screen's two ranges.
inline constexpr int16_t kFirstRange = 3;
inline constexpr int16_t kSecondRange = 4;

}  // namespace viewer
