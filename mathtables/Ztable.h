#pragma once
// The standard normal upper-tail areas Q(k / 100) for k = 0 to 500, shared by the statistical
// lookup class and the repository: four decimals up to k = 219, six from 220 on.
#include <cstdint>

namespace jxmath {

inline constexpr int32_t kZtableLast = 500;

// The area for index k; 0 for any index outside 0 to 500.
double Ztable(int32_t k);

}  // namespace jxmath
