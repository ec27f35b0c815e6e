/*
 * Checks the index first, so jxmath::Ztable sees only 0 to 499.
 */
#include "repository/stats/NormalTail.h"

#include "mathtables/Ztable.h"

namespace jxrep::stats {

double GetTableZ(int16_t lpIndex) {
    return lpIndex >= 0 && lpIndex <= 499 ? jxmath::Ztable(lpIndex) : 0;
}

}  // namespace jxrep::stats
