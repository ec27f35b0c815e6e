// What lies under the points: the goal zone, the bands along every record's own limits (faded
// over all records, in full colour over range 2), the fixed limits as dotted lines with their
// captions, the goal line; then the points.
#include <array>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/forecast/qt/Forecast.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kForecastBandsColorBandsError = "An error occurred while drawing color bands.";
constexpr std::string_view kForecastBandsPlotPointsError = "An error occurred while plotting points.";
constexpr std::string_view kGoalLabel = "Goal";

// Fixed limits in the order their lines and captions are drawn, with their caption numbers.
struct FixedLimit {
    LimitName name;
    jxLimitNameConstants caption;
};
// TGT stands last, so its line and caption go over those of another limit at the same height.
constexpr FixedLimit kFixedOrder[] = {{LimitName::USL, LNC_USL}, {LimitName::UCL, LNC_UCL},
                                      {LimitName::UWL, LNC_UWL}, {LimitName::LWL, LNC_LWL},
                                      {LimitName::LCL, LNC_LCL}, {LimitName::LSL, LNC_LSL},
                                      {LimitName::TGT, LNC_TGT}};

// A band between two of a record's limits, painted outer first.
struct Band {
    double DataValueLimits::*upper;
    double DataValueLimits::*lower;
    int32_t (jxChartColors::*colour)() const;
};
// Each fill covers the middle of the one before it. The first band therefore remains visible only
// between USL and UCL and between LCL and LSL, and the last one shows whole.
constexpr Band kBands[] = {
    {&DataValueLimits::USL, &DataValueLimits::LSL, &jxChartColors::UpperControlColor},
    {&DataValueLimits::UCL, &DataValueLimits::LCL, &jxChartColors::UpperWarningColor},
    {&DataValueLimits::UWL, &DataValueLimits::LWL, &jxChartColors::TargetColor},
};
}  // namespace

// Joins the limits of neighbouring records from First to Last, both included, so the bands follow
// a sloping or curved trend. The limits are read per record and must already hold the trend. The
// indexes are not checked here.
void Forecast::DrawBands(int32_t First, int32_t Last, const jxChartColors& Colors, Color TargetLine) {
    DrawingStep(DC(), kForecastSource, kForecastBandsColorBandsError, true, [&] {
        DC().SaveState();
        // Limits may lie beyond the scale; the clip keeps their polygons out of the margins and
        // the range chart.
        DC().SetClipRect({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
        // A band needs two records to span, so a range of one record draws nothing.
        if (Last - First + 1 > 1) {
            const std::array<int32_t, 3> colours = {
                (Colors.*kBands[0].colour)(), (Colors.*kBands[1].colour)(), (Colors.*kBands[2].colour)()};
            int32_t previousX = 0, previousTarget = 0;
            std::array<std::pair<int32_t, int32_t>, 3> previous{};
            for (int32_t i = First; i <= Last; ++i) {
                DataValueLimits limits;
                repository_->GetValueLimits(i, DataFieldIndex_, limits);
                const int32_t x = ToPixel(GetRecordX(i));
                const int32_t target = ToPixel(YOf(limits.TGT));
                for (size_t b = 0; b < 3; ++b) {
                    const int32_t up = ToPixel(YOf(limits.*kBands[b].upper));
                    const int32_t low = ToPixel(YOf(limits.*kBands[b].lower));
                    // The first record only supplies the left edge. Records 1 to 4 thus give three
                    // polygons for each band and three pieces of target line.
                    if (i > First)
                        DrawPolygon(DC(),
                                    {{previousX, previous[b].first},
                                     {previousX, previous[b].second},
                                     {x, low},
                                     {x, up}},
                                    4, colours[b]);
                    // Stored only after the polygon is drawn, which still needs the edge of the
                    // record before.
                    previous[b] = {up, low};
                }
                // Drawn after the three bands of this step, which would otherwise cover it.
                if (i > First) DrawLine(DC(), previousX, previousTarget, x, target, 1, TargetLine, PS_SOLID);
                previousX = x;
                previousTarget = target;
            }
        }
        DC().RestoreState();
    });
}

// fadedColors_ has to be set before this runs. Only the bands are faded; the target line has the
// same colour as over range 2.
void Forecast::DrawFadedBands() {
    DrawBands(1, repository_->RecordCount(), *fadedColors_, chartColors_->TargetLineColor());
}

// Has to be drawn after the faded bands: those run over all records, including range 2, and would
// paint over these.
void Forecast::DrawColorBands() {
    const jxTibSelection& range = Tib(2);
    DrawBands(range.StartIndex(), range.EndIndex(), *chartColors_, chartColors_->TargetLineColor());
}

void Forecast::DrawFixedLimitLines() {
    // These are the field's own limits, one value each for the whole chart, so the lines are level
    // while the bands follow each record.
    const jxChartLimits& own = *ChartField().Limits();
    DC().SaveState();
    DC().SetClipRect({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
    for (const FixedLimit& limit : kFixedOrder) {
        // Only limits of the fixed type get a line, and DrawFixedLimitLabels makes the same test,
        // so lines and captions stay paired.
        if (LimitTypeOf(own, limit.name) != JXLT_FIXED) continue;
        const int32_t y = ToPixel(YOf(LimitValue(own, limit.name)));
        DrawLine(DC(), ChartLeft(), y, ChartRight(), y, 1, kBlack, PS_DOT);
    }
    DC().RestoreState();
}

void Forecast::DrawFixedLimitLabels() {
    const jxChartLimits& own = *ChartField().Limits();
    DC().SaveState();
    // Opens only the right margin at chart height: captions cannot run into the plot, and one
    // whose limit lies off the scale is cut away with its line.
    DC().SetClipRect({ChartRight() + 1, ChartTop(), ToPixel(Scale().ScaleWidth()), ChartBottom()});
    for (const FixedLimit& limit : kFixedOrder) {
        if (LimitTypeOf(own, limit.name) != JXLT_FIXED) continue;
        DrawMarginLabel(repository_->LimitProps()->Item(limit.caption)->Caption(), ChartRight() + 1,
                        ToPixel(YOf(LimitValue(own, limit.name))));
    }
    DC().RestoreState();
}

void Forecast::DrawGoalZone() {
    const Color colour = repository_->ApplicationColors()->StatHighlightColor();
    const int32_t y = ToPixel(YOf(Goal_));
    DC().SaveState();
    DC().SetClipRect({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
    // An upper goal fills from the chart top down to the goal, any other type from the goal to the
    // bottom. That includes the type for no goal, so whether there is a goal must be settled
    // before the call. A goal off the scale is handled by the clip.
    if (GoalType_ == ForecastGoal_Upper)
        DrawRectangle(DC(), ChartLeft(), ChartTop(), ChartRight(), y, colour, true);
    else
        DrawRectangle(DC(), ChartLeft(), y, ChartRight(), ChartBottom(), colour, true);
    DC().RestoreState();
}

void Forecast::DrawGoalLine() {
    const Color colour = repository_->ApplicationColors()->StatHighlightColor();
    const int32_t y = ToPixel(YOf(Goal_));
    DC().SaveState();
    DC().SetClipRect({ChartLeft(), ChartTop(), ChartRight(), ChartBottom()});
    DrawLine(DC(), ChartLeft(), y, ChartRight(), y, 1, colour, PS_DOT);
    DC().RestoreState();
    // The label sits in the margin, outside the clip used for the line, so it is drawn after the
    // restore and needs its own range test. With a chart from 20 to 120 and a goal at 130, neither
    // line nor label appears.
    if (ChartTop() <= y && y <= ChartBottom()) DrawMarginLabel(std::string(kGoalLabel), ChartRight(), y);
}

void Forecast::PlotPoints() {
    DrawingStep(DC(), kForecastSource, kForecastBandsPlotPointsError, true, [&] {
        JxRepository& repository = *repository_;
        if (repository.RecordCount() == 0) return;
        // Records can exist without a value, such as the empty ones appended for the projection,
        // so the record count alone does not tell whether there is something to plot. The number
        // of points in selection 1 does.
        if (vb::CDbl(ChartField()
                         .Selections()
                         ->ItemRef(vb::Variant(1))
                         .Statistics()
                         ->Item(DST_NUMPOINTS)
                         ->Value()) == 0)
            return;
        // Needs scaleRatio_ and scaleMin_ from the current scale, or the points would not line up
        // with the bands. The early returns above leave pointX_ untouched.
        PlotSeries(DC(), repository, *dataSets_,
                   SeriesPlotOf(*this, scaleRatio_, scaleMin_, nullValue_, ColorRule()), pointX_);
    });
}

}  // namespace jxcharts::qt
