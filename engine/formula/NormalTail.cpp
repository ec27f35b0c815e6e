#include <cmath>

#include "engine/formula/RuleTests.h"
#include "platform/vb/Rounding.h"

namespace formula {

const std::array<double, 501>& NormalTail() {
    static const std::array<double, 501> table = [] {
        std::array<double, 501> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            const double z = static_cast<double>(i) / 100;
            const double tail = 0.5 * std::erfc(z / std::sqrt(2.0));
            const double scale = i < 220 ? 1e4 : 1e6;
            t[i] = std::round(tail * scale) / scale;
        }
        return t;
    }();
    return table;
}

double NormalTailAt(double z) {
    const double index = vb::RoundHalfEven(std::fabs(z * 100));
    return index < 500 ? NormalTail()[static_cast<size_t>(index)] : 0;
}

}  // namespace formula
