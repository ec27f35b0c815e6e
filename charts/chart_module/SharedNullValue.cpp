/*
 * Keeps one number per thread, so a new thread reads 0 until it stores its own.
 */
#include "charts/chart_module/SharedNullValue.h"

namespace jxcharts {
namespace {
thread_local double cachedNullValue = 0;
}

double SharedNullValue() {
    return cachedNullValue;
}
void SetSharedNullValue(double value) {
    cachedNullValue = value;
}

}  // namespace jxcharts
