#pragma once
// The forecast chart: a control chart of one numeric field that fits a linear or exponential
// trend through the selected records (range 2), carries the trend and its sigma bands through
// every record of the repository (also empty records appended for the projection), reports slope,
// intercept, correlation and significance, and, when the user picks a record, the share of values
// expected beyond a goal there. The host sets what it needs and calls Refresh; no assignment
// redraws by itself.
#include <string>
#include <vector>

#include "charts/chart_module/RecordColors.h"
#include "charts/control_chart/ChartEnums.h"
#include "charts/forecast/ForecastEnums.h"
#include "charts/forecast/ForecastTrend.h"
#include "charts/qt/ChartFamilyWidget.h"
#include "charts/qt/MousePresence.h"
#include "charts/surface/Picture.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"

namespace jxcharts::qt {

inline constexpr std::string_view kForecastSource = "JxCharts.Forecast";

// clang-format off
// The family's rows and the trend settings: type, name, value of a new control, options. The host
// redraws with Refresh.
#define JX_FORECAST_PROPERTIES(X) \
    JX_CHART_FAMILY_PROPERTIES(X) \
    X(int32_t, ForecastType, ForecastType_Linear, .Saved().Notifies()) \
    X(double, Goal, 0, .Notifies()) \
    X(int32_t, GoalType, ForecastGoal_Upper, .Notifies())
// clang-format on

class Forecast : public ChartFamilyWidget, public com::BorrowedByScripts<Forecast> {
public:
    explicit Forecast(QWidget* parent = nullptr);
    ~Forecast() override;

    // Members and events of the control as scripts reach it through Object() (ForecastMembers.cpp).
    static const com::MemberTable<Forecast>& Members();
    static const com::PropertyTable<Forecast>& Properties();

    using Self = Forecast;
    JX_PROPERTIES(JX_FORECAST_PROPERTIES)

    // The surface and the picker both take the font; Nothing is refused by the member table.
    void setFont(const StdFont& font);

    // The trend results of the last Refresh.
    double ValueM() const { return results_.ValueM; }
    double ValueB() const { return results_.ValueB; }
    double ValueR() const { return results_.ValueR; }
    double ValueRSqr() const { return results_.ValueRSqr; }
    double ValueT() const { return results_.ValueT; }
    bool ValueHighlight() const { return results_.ValueHighlight; }
    double ValueMRBar() const { return results_.ValueMRBar; }

    void Refresh() override;
    float GetRightMarginWidth();
    int32_t GetTibIndex(int16_t Index) const;
    void SetTibIndex(int32_t Index, int32_t NewTibIndex);
    void SetCursorIndex(int32_t Index);
    // Draws the chart onto a page, laid out anew in the target's pixels; Width and Height are
    // extents in the control's pixels (0 for the control's size).
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // The chart recorded at the control's size, as a metafile keeps it.
    Picture RecordPicture();
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    // The chart's own events, raised synchronously; the family's are ChartFamilyWidget's.
    com::Event<int32_t, int32_t, std::string&, std::string&> BeforeDrawAxis;
    com::Event<double> ForecastStats;

    void TibMouseDown(int index, float x) override;
    void TibMouseMove(int index, float x) override;
    void TibMouseUp(int index, float x) override;

    // What the last Refresh left, for hosts and tests.
    double ChartScaleMax() const { return scaleMax_; }
    double ChartScaleMin() const { return scaleMin_; }
    const std::vector<float>& PointPositions() const { return pointX_; }
    const std::vector<double>& RangeValues() const { return rangeValues_; }
    double RangeScaleMax() const { return rangeScaleMax_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnResize() override;
    std::string_view ErrorSource() const override { return kForecastSource; }

private:
    // Its bag keys shared with the other control of the family reach the stored values.
    friend class ChartFamilyWidget;
    static const com::PropertyTable<Forecast>& Persisted();

    // Life cycle and input (Forecast.cpp).
    void LoadSampleData() override;
    void MouseAction(int16_t button, float x, float y, bool storeRecord);
    void CalcForecastStats();

    // Refresh, scale and layout (ForecastRefresh.cpp).
    void CalculateStatistics();
    void TrendAndScale();
    void CalcChartLayout();
    void DrawMarginLabel(const std::string& Text, int32_t X, int32_t Y);
    jxrep::jxDataField& ChartField() const;
    RecordColorRule ColorRule() const;
    double YOf(double value) const;

    // Bands, limits and goal (ForecastBands.cpp).
    void DrawBands(int32_t First, int32_t Last, const jxrep::jxChartColors& Colors, Color TargetLine);
    void DrawFadedBands();
    void DrawColorBands();
    void DrawFixedLimitLines();
    void DrawFixedLimitLabels();
    void DrawGoalZone();
    void DrawGoalLine();
    void PlotPoints();

    // Markers (ForecastTibs.cpp).
    void SetTibLocations();
    int MarkerRow(int index) const;

    // Axis strip, cursor and ticks (ForecastAxis.cpp).
    int32_t StripBase() const;
    void DrawAxisBar(int32_t StartIndex, int32_t EndIndex, Color BarColor, Color TextColor);
    void DrawAxisBars();
    void DrawAxisBox(float X);
    void DrawAnnotationField(float X);
    int32_t MoveCursor(float X);
    void DrawTickMarks();
    void DrawCaption();

    // Range chart (ForecastRangeChart.cpp).
    void LoadRangeValues();
    void DrawRangeChart();
    void PlotRangePoints();

    JX_PROPERTY_FIELDS(JX_FORECAST_PROPERTIES)
    ForecastResults results_;
    jxrep::jxChartColorsPtr fadedColors_;
    double scaleMax_ = 0, scaleMin_ = 0, scaleRatio_ = 0;
    double nullValue_ = jxrep::NullValue;
    std::vector<float> pointX_;
    std::vector<double> rangeValues_;
    double rangeMax_ = jxrep::NullValue;
    double rangeScaleMax_ = 0;
    MousePresence presence_;
};

}  // namespace jxcharts::qt
