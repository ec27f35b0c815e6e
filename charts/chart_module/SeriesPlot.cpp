/*
 * Draws the data sets one after another into the clipped chart area and records where the main
 * field's records lie. PlotSeries passes each visible data set that has a field to one SeriesWalk,
 * whose Run steps through all records from left to right. For each record it draws the single
 * readings of a population field first and then the value itself, so the value lies on top. The
 * walk remembers the last value drawn, because lines and bars reach back to it.
 */
#include "charts/chart_module/SeriesPlot.h"

#include <cmath>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LibraryEnums.h"
#include "charts/chart_module/Scale.h"
#include "charts/control_chart/ChartEnums.h"
#include "charts/control_chart/PlotOrder.h"
#include "charts/control_chart/RangeValues.h"
#include "platform/vb/Conversions.h"

namespace jxcharts {

using namespace jxrep;

namespace {

// Holds references to the surface, repository and plot, so it must not outlive them. The previous
// point is its only changing state.
class SeriesWalk {
public:
    SeriesWalk(DrawSurface& dc, JxRepository& repository, const SeriesPlot& plot)
        : dc_(dc), repository_(repository), plot_(plot) {}

    void Run(const ChartDataSet& dataSet, std::vector<float>& positions) {
        jxDataField& field = *repository_.Fields()->Item(vb::Variant(dataSet.DataFieldIndex()));
        // Only a calculated field that has population variables gets a column range of its own;
        // otherwise the range is the field's single column.
        int32_t first = field.Index(), last = field.Index();
        if (field.CalculationType() != jxCalcTypeNone && field.PopVarsOrEmpty().Count() > 0)
            SubgroupColumns(field, first, last);
        const int32_t n = repository_.RecordCount();
        const double spacing = GetPointSpacing(static_cast<float>(plot_.chart.Left + 5),
                                               static_cast<float>(plot_.chart.Right - 5), n);
        float x = static_cast<float>(plot_.chart.Left + 5);
        // One walk serves several data sets, so without this reset a line would join the end of
        // one series to the start of the next.
        havePrevious_ = false;
        // The column's numbers read at once, as the statistics read them: a cell a point.
        std::vector<double> numbers;
        std::vector<uint8_t> numeric;
        if (n > 0) {
            // The numbers are read for this one column only, which is why record t is found at
            // index t - 1 in both vectors.
            repository_.Grid().KeepNumbers(field.Index());
            repository_.Grid().Numbers(1, n, field.Index(), field.Index(), numbers, numeric);
        }
        for (int32_t t = 1; t <= n; ++t) {
            if (field.CalculationType() == jxCalcTypePop) SingleReadings(t, x, first, last);
            const auto row = static_cast<size_t>(t - 1);
            // A record without a number draws nothing and leaves the previous point alone, so with
            // values at records 1 and 3 the line runs straight from 1 to 3.
            if (numeric[row]) Value(dataSet, t, field.Index(), x, numbers[row]);
            if (field.Index() == plot_.mainField) positions[t - 1] = x;
            // Advances for records without a number too, which keeps each record in its place.
            // From Left 0 to Right 110 with 11 records, x runs 5, 15, 25 and on to 105.
            x = static_cast<float>(x + spacing);
        }
    }

private:
    float YOf(double v) const {
        // scaleMin lands on the chart's bottom. With a ratio of -2, a value 10 above scaleMin lies
        // 20 units less than Bottom.
        return static_cast<float>(
            GetScalePosition(plot_.ratio, v, plot_.scaleMin, static_cast<float>(plot_.chart.Bottom)));
    }

    void SingleReadings(int32_t t, float x, int32_t first, int32_t last) {
        // These starting values give way to the readings only if nullValue is negative and larger
        // in size than any reading.
        double hi = plot_.nullValue, lo = std::fabs(plot_.nullValue);
        int count = 0;
        for (int32_t u = first; u <= last; ++u) {
            DataValueType cell;
            repository_.GetValue(t, u, cell);
            if (!IsNumericCell(cell.Value)) continue;
            ++count;
            const double v = vb::Val(vb::CStr(cell.Value));
            if (v > hi) hi = v;
            if (v < lo) lo = v;
            const int32_t y = ToPixel(YOf(v));
            DrawLine(dc_, ToPixel(x - 1), y, ToPixel(x + 1), y, plot_.lineWidth, plot_.popColor, PS_SOLID);
        }
        // A lone reading has no spread, so it keeps just its tick. Readings 4, 9 and 6 get a
        // vertical line from 4 to 9.
        if (count > 1)
            DrawLine(dc_, ToPixel(x), ToPixel(YOf(hi)), ToPixel(x), ToPixel(YOf(lo)), plot_.lineWidth,
                     plot_.popColor, PS_SOLID);
    }

    void Value(const ChartDataSet& dataSet, int32_t t, int32_t column, float x, double number) {
        const float y = YOf(number);
        const DataGrid& grid = repository_.Grid();
        // The style and MayHoldAttribute are tested first, so Attribute is called only for cells
        // that may hold one.
        const bool highlighted = plot_.highlight.style != DHS_NONE && grid.MayHoldAttribute(t, column) &&
                                 grid.Attribute(t, column) == jxAttribute_Highlight;
        const Color pc = plot_.colors.PointColor(t, dataSet.PointColor());
        if (!havePrevious_) {
            // The first value has no left neighbour for a bar to start from, so in bar style it
            // shows at most its highlight mark.
            if (plot_.style != CSC_BARS) DrawPoint(dc_, x, y, plot_.pointWidth, pc);
            if (highlighted) DrawHighlight(dc_, plot_.highlight, x, y);
        } else {
            const Color lc = plot_.colors.LineColor(t, dataSet.LineColor());
            if (plot_.style == CSC_BARS) {
                // A bar spans from the previous value's x to this one, so n values give n - 1
                // bars, and a bar after a gap is wider.
                const int32_t l = ToPixel(px_), r = ToPixel(x), top = ToPixel(y), bottom = plot_.chart.Bottom;
                DrawRectangle(dc_, l, bottom, r, top, lc, true);
                DrawRectangle(dc_, l, bottom, r, top, pc, false);
                // Drawn over the same corners as the pc rectangle, so it must come last to show.
                if (highlighted) DrawRectangle(dc_, l, bottom, r, top, plot_.popColor, false);
            } else {
                // The line goes first, so that the point covers its end.
                if (plot_.style == CSC_LINES)
                    DrawLine(dc_, ToPixel(px_), ToPixel(py_), ToPixel(x), ToPixel(y), plot_.lineWidth, lc,
                             PS_SOLID);
                DrawPoint(dc_, x, y, plot_.pointWidth, pc);
                if (highlighted) DrawHighlight(dc_, plot_.highlight, x, y);
            }
        }
        // Set only after drawing, since the code above needs the old point.
        havePrevious_ = true;
        px_ = x;
        py_ = y;
    }

    DrawSurface& dc_;
    JxRepository& repository_;
    const SeriesPlot& plot_;
    bool havePrevious_ = false;
    float px_ = 0, py_ = 0;
};

}  // namespace

void PlotSeries(DrawSurface& dc, JxRepository& repository, const ChartDataSets& dataSets,
                const SeriesPlot& plot, std::vector<float>& PointPositions) {
    // Positions stay 0 when no visible data set shows the main field.
    PointPositions.assign(static_cast<size_t>(repository.RecordCount()), 0.0f);
    dc.SaveState();
    dc.SetClipRect(plot.chart);
    SeriesWalk walk(dc, repository, plot);
    for (const ChartDataSetPtr& dataSet : PlotOrder(dataSets)) {
        // Run looks the field up by this index, so 0 and numbers past the last field are dropped
        // beforehand.
        if (dataSet->DataFieldIndex() == 0 || dataSet->DataFieldIndex() > repository.Fields()->Count() ||
            !dataSet->Visible())
            continue;
        walk.Run(*dataSet, PointPositions);
    }
    // Ends the clipping, which would otherwise cut off whatever is drawn next on this surface.
    dc.RestoreState();
}

}  // namespace jxcharts
