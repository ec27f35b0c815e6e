/*
 * Holds the upper-tail areas as a compiled-in constant array and reads it with a bounds check.
 */
#include "mathtables/Ztable.h"

namespace jxmath {
namespace {

constexpr double kAreas[kZtableLast + 1] = {
#include "mathtables/ZtableData.inc"
};

}  // namespace

double Ztable(int32_t k) {
    return k >= 0 && k <= kZtableLast ? kAreas[k] : 0;
}

}  // namespace jxmath
