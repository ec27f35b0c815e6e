/*
 * Looks up the normal tail for a z value in steps of 0.01, ignoring its sign.
 */
#include <cmath>

#include "engine/formula/RuleTests.h"
#include "mathtables/Ztable.h"
#include "platform/vb/Rounding.h"

namespace formula {

double NormalTailAt(double z) {
    const double index = vb::RoundHalfEven(std::fabs(z * 100));
    // The table is used for indexes 0 to 499: z = -1.96 reads entry 196, while 4.999 rounds to 500
    // and gives 0.
    return index < 500 ? jxmath::Ztable(static_cast<int32_t>(index)) : 0;
}

}  // namespace formula
