#include "mathtables/Ftable.h"

#include <algorithm>

namespace jxmath {
namespace {

constexpr double kCells[kFtableDenominators.size()][kFtableNumerators.size()] = {
#include "mathtables/FtableData.inc"
};

// Position of the largest tabulated value not above df (df >= 1).
template <size_t N>
size_t BinOf(const std::array<int32_t, N>& points, int32_t df) {
    return static_cast<size_t>(std::upper_bound(points.begin(), points.end(), df) - points.begin()) - 1;
}

}  // namespace

double Ftable(int32_t df1, int32_t df2) {
    if (df1 < 1 || df2 < 1) return 0;
    return kCells[BinOf(kFtableDenominators, df1)][BinOf(kFtableNumerators, df2)];
}

}  // namespace jxmath
