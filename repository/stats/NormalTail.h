#pragma once
// The standard normal upper-tail area Q(lpIndex / 100) for indexes 0 to 499; 0 for any other.
#include <cstdint>

namespace jxrep::stats {

double GetTableZ(int16_t lpIndex);

}  // namespace jxrep::stats
