/*
 * Hands out a reference to one instance per thread, all zeros until somebody writes to it.
 */
#include "charts/chart_module/ChartLayoutValues.h"

namespace jxcharts {

ChartLayoutValues& SharedLayoutValues() {
    thread_local ChartLayoutValues values;
    return values;
}

}  // namespace jxcharts
