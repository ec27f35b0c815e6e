/*
 * Lists the data sets back to front: of four with the second active, the order is 4, 3, 1, 2.
 */
#include "charts/control_chart/PlotOrder.h"

namespace jxcharts {

std::vector<ChartDataSetPtr> PlotOrder(const ChartDataSets& dataSets) {
    std::vector<ChartDataSetPtr> order;
    ChartDataSetPtr active;
    for (int32_t i = dataSets.Count(); i >= 1; --i) {
        ChartDataSetPtr dataSet = dataSets.Item(vb::Variant(i));
        if (dataSet == dataSets.ActiveDataSet())
            active = dataSet;
        else
            order.push_back(dataSet);
    }
    // An active data set outside the collection was never met above and is not drawn.
    if (active) order.push_back(active);
    return order;
}

}  // namespace jxcharts
