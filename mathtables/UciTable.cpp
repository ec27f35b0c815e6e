/*
 * Serves confidence bounds from a process-wide cache whose rows are allocated on first use and
 * whose entries are computed one at a time.
 */
#include "mathtables/UciTable.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>

#include "mathtables/ConfidenceBound.h"

namespace jxmath {
namespace {

using Row = std::array<double, kUciLastIndex + 1>;
constexpr size_t kRows = kUciLastSize - kUciFirstSize + 1;

// Fourteen decimals after the leading digit make fifteen significant digits.
double RoundToFifteenDigits(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", x);
    return std::strtod(text, nullptr);
}

struct Cache {
    std::mutex lock;
    std::array<std::unique_ptr<Row>, kRows> rows;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

double UciEntry(int32_t n, int32_t index) {
    Cache& cache = TheCache();
    // Held during the computation too, so a second thread waits for an entry instead of computing
    // it again.
    std::lock_guard guard(cache.lock);
    std::unique_ptr<Row>& row = cache.rows[static_cast<size_t>(n - kUciFirstSize)];
    if (!row) {
        row = std::make_unique<Row>();
        // NaN marks an entry not yet computed, which lets a row fill in any order.
        row->fill(std::numeric_limits<double>::quiet_NaN());
    }
    double& entry = (*row)[static_cast<size_t>(index)];
    if (std::isnan(entry)) entry = RoundToFifteenDigits(UpperConfidenceFraction(n, index / 100.0));
    return entry;
}

}  // namespace jxmath
