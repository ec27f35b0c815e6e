#pragma once
// The scatter plot: two fields of a repository against each other, one marker per record of the
// chosen record range with a number in both, over the limit lines of both fields; when the
// correlation is significant the least-squares line in bands beneath the markers, and the
// variation explained and the covariance below the plot. The host sets what it needs and calls
// Refresh; no assignment redraws by itself.
#include <string>
#include <vector>

#include "charts/chart_module/LibraryEnums.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/qt/ChartArea.h"
#include "charts/qt/MousePresence.h"
#include "charts/qt/RepositoryChartWidget.h"
#include "charts/scatter/ScatterValues.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

enum jxFieldSourceConstants : int32_t { FieldSource_Field = 0, FieldSource_Statistic = 1 };

inline constexpr std::string_view kScatterPlotSource = "JxCharts.ScatterPlot";

// clang-format off
// Rows: type, name, value of a new control, options. ShowBandLabels is kept under a key of its own.
#define JX_SCATTER_PROPERTIES(X) \
    X(int16_t, PointWidth, 4, .Saved().Accepts([](int16_t v) { return v != 0; }).Notifies()) \
    X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies()) \
    X(bool, PrefixFieldName, false, .Saved().Notifies()) \
    X(bool, ShowBandLabels, true, .Notifies()) \
    X(int32_t, BandLabelType, BLT_NONE, .Saved().Notifies()) \
    X(std::string, Caption, "Scatter Plot", .Saved().Notifies()) \
    X(int32_t, DataHighlightStyle, DHS_Circle, .Saved().Notifies()) \
    X(int32_t, DataHighlightColor, 0xC00000, .Saved().Notifies()) \
    X(int32_t, CurrentRecord, 0, .Saved().RunTimeOnly().Notifies()) \
    X(bool, ShowCalculatedLimits, false, .Saved().Notifies()) \
    X(int16_t, SelectionIndex, 2, .Saved().Notifies()) \
    X(int32_t, FieldSource, FieldSource_Field, )
// clang-format on

class ScatterPlot : public RepositoryChartWidget,
                    public ChartArea,
                    public com::BorrowedByScripts<ScatterPlot> {
public:
    explicit ScatterPlot(QWidget* parent = nullptr);
    ~ScatterPlot() override;

    // The control as scripts reach it (ScatterMembers.cpp).
    static const com::MemberTable<ScatterPlot>& Members();
    static const com::PropertyTable<ScatterPlot>& Properties();

    using Self = ScatterPlot;
    JX_PROPERTIES(JX_SCATTER_PROPERTIES)

    // 32-bit for callers, kept in 16 bits: outside them 6, and the old value stays.
    int32_t xField() const { return xField_; }
    void setxField(int32_t value);
    int32_t yField() const { return yField_; }
    void setyField(int32_t value);

    void Refresh() override;
    // Marks one record over the picture, erasing the previous mark; never fails.
    void HighlightPoint(int32_t PointIndex);

    // Onto a printer page at (Left, Top); Width and Height are the area's edges (0: the control's).
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // Recorded at the control's size and played stretched into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    // Beside the mouse events every chart raises.
    com::Event<> MouseEnter, MouseExit;
    com::Event<float, float> CursorMove;          // declared only
    com::Event<int32_t, int32_t> PointerChanged;  // declared only
    com::Event<int32_t> Reposition;               // declared only

    // What the last drawing left beside its chart area, for hosts and tests.
    double XScaleMax() const { return xScaleMax_; }
    double XScaleMin() const { return xScaleMin_; }
    double YScaleMax() const { return yScaleMax_; }
    double YScaleMin() const { return yScaleMin_; }
    double CorrelationR() const { return dblR_; }
    bool Significant() const { return bHighlight_; }
    double Covariance() const { return covariance_; }
    float HighlightX() const { return highlightX_; }
    float HighlightY() const { return highlightY_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    // Both fields hold the same draws: the design view shows the diagonal.
    void LoadSampleData() override;

private:
    // One limit line of an axis: its value and its caption.
    struct AxisLine {
        double value;
        std::string caption;
    };

    static const com::PropertyTable<ScatterPlot>& Persisted();
    jxrep::jxDataField& Field(int32_t index) const;
    bool BothHaveValues() const;

    // Scales, rectangle and axes (ScatterAxes.cpp).
    void ChooseLimits();
    void SetChartRectangle();
    void FieldScale(int32_t fieldIndex, const jxrep::jxChartLimitsPtr& limits,
                    const jxrep::jxChartLimitsPtr& calcLimits, double& scaleMax, double& scaleMin);
    std::vector<AxisLine> AxisLines(int32_t fieldIndex, const jxrep::jxChartLimits& limits,
                                    const jxrep::jxChartLimits& calcLimits) const;
    void DrawXAxis();
    void DrawYAxis();

    // Markers, titles and the highlight (ScatterPoints.cpp).
    void PlotPoints();
    void DrawScatterPoint(float X, float Y, Color Colour, RasterOp DrawMode);
    void DrawXTitle();
    void DrawYTitle();
    std::string TitleOf(int32_t fieldIndex) const;
    // Drawing units per value unit across and up.
    struct Ratios {
        double x, y;
    };
    Ratios PointRatios() const;
    bool PointPosition(const Ratios& ratios, int32_t index, double& X, double& Y) const;

    // Correlation bands and statistics lines (ScatterCorrelation.cpp).
    double CalcCovariance();
    void DrawCorrelationLines();
    void DrawStatistics();

    JX_PROPERTY_FIELDS(JX_SCATTER_PROPERTIES)
    int16_t xField_ = 0, yField_ = 0;
    jxrep::jxChartLimitsPtr xLimits_, xCalcLimits_, yLimits_, yCalcLimits_;

    MousePresence presence_;
    double xBandWidth_ = 0, yBandWidth_ = 0;
    double xScaleMax_ = 0, xScaleMin_ = 0, yScaleMax_ = 0, yScaleMin_ = 0;
    double dblR_ = 0, dblT_ = 0, m_ = 0, b_ = 0, se_ = 0, covariance_ = 0;
    bool bHighlight_ = false;
    ScatterValueArray xValues_, yValues_;
    bool valuesRead_ = false;  // by this refresh
    float highlightX_ = 0, highlightY_ = 0;
};

}  // namespace jxcharts::qt
