#pragma once
// The control chart: one numeric field of a repository over the record index, with its limit
// bands and labels, extra data sets, four draggable selection markers, an axis bar, a cursor, an
// optional range chart and a navigation list of fields. The host sets what it needs and calls
// Refresh; no assignment redraws by itself.
#include <array>
#include <string>
#include <vector>

#include "charts/chart_module/RecordColors.h"
#include "charts/control_chart/ChartDataSets.h"
#include "charts/control_chart/ChartEnums.h"
#include "charts/control_chart/ChartLayout.h"
#include "charts/qt/ChartFamilyWidget.h"
#include "charts/surface/Picture.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

inline constexpr std::string_view kControlChartSource = "JxCharts.ControlChart";

// clang-format off
// The family's rows and the chart's own: type, name, value of a new control, options. The host
// redraws with Refresh.
#define JX_CONTROL_CHART_PROPERTIES(X) \
    JX_CHART_FAMILY_PROPERTIES(X) \
    X(bool, ShowColorBands, true, .Saved().Notifies()) \
    X(bool, Zoomed, false, .Saved().Notifies()) \
    X(int16_t, ZoomIndex, 1, .Saved().Notifies()) \
    X(bool, ShowAnnotationTop, true, .Saved().Notifies())
// clang-format on

class ControlChart : public ChartFamilyWidget, public com::BorrowedByScripts<ControlChart> {
public:
    explicit ControlChart(QWidget* parent = nullptr);
    ~ControlChart() override;

    // Members and events of the control as scripts reach it through Object() (ControlChartMembers.cpp).
    static const com::MemberTable<ControlChart>& Members();
    // Its value properties in interface order, for the member table.
    static const com::PropertyTable<ControlChart>& Properties();

    using Self = ControlChart;
    JX_PROPERTIES(JX_CONTROL_CHART_PROPERTIES)

    int32_t SelectionIndex() const { return selectionIndex_; }
    void setSelectionIndex(int32_t value);

    void Refresh() override;
    float GetRightMarginWidth();
    int32_t GetTibIndex(int16_t Index) const;
    void SetTibIndex(int32_t Index, int32_t NewTibIndex);
    void SetCursorIndex(int32_t Index, bool IncludeTip = false);
    // Draws the chart onto a printer page: laid out anew in the target's pixels, the area given in
    // the control's pixels (0 for the control's width or height).
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // The chart recorded at the control's size, as a metafile keeps it.
    Picture RecordPicture();
    // Records the chart at the control's size and plays the recording stretched into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    // Record positions: x of a record, and the record nearest to an x.
    float GetPointPosition(int32_t Index) const { return GetRecordX(Index); }
    int32_t GetPointIndexAt(float X) const { return GetRecordAtX(X); }

    // The chart's own events, raised synchronously; the family's are ChartFamilyWidget's.
    com::Event<int16_t, int32_t, int32_t, bool&> BeforeSelectionChange;
    com::Event<int32_t, int32_t, std::string&, std::string&, int32_t&, int32_t&> BeforeDrawAxis;

    // The markers' mouse events: marker 0..3, x relative to the marker's left edge.
    void TibMouseDown(int index, float x) override;
    void TibMouseMove(int index, float x) override;
    void TibMouseUp(int index, float x) override;

    // What the last Refresh and cursor move left, for hosts and tests.
    // Each draws what is due first.
    bool CursorVisible() const {
        DrawIfDue();
        return cursorVisible_;
    }
    double ScaleMax() const {
        DrawIfDue();
        return scaleMax_;
    }
    double ScaleMin() const {
        DrawIfDue();
        return scaleMin_;
    }
    const std::vector<float>& PointX() const {
        DrawIfDue();
        return pointX_;
    }
    const std::vector<double>& RangeValues() const {
        DrawIfDue();
        return rangeValues_;
    }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnResize() override;
    std::string_view ErrorSource() const override { return kControlChartSource; }

private:
    // Its bag keys shared with the other control of the family reach the stored values.
    friend class ChartFamilyWidget;
    static const com::PropertyTable<ControlChart>& Persisted();

    // Properties, life cycle and input (ControlChart.cpp).
    void MouseAction(int16_t button, float x, float y, bool showTip);

    // Refresh (ChartRefresh.cpp): what to show (the field, the marker indexes, the statistics, the
    // limit sets; false when there is nothing to draw), then the drawing steps in their order.
    bool PrepareChart();
    void DrawChart();
    // The layout at the control's size, the navigation bar and the markers placed by it.
    void PlaceChildren();
    void SetChartLayout();
    void CalculateStatistics();
    void ChooseLimitSets();
    void ComputeScale();
    jxrep::jxChartLimitsPtr SelectionLimitSet(int32_t selection) const;

    // Limit bands (LimitBands.cpp).
    void DrawFadedBands(double ScaleRatio, int32_t StartIndex, int32_t EndIndex, double ScaleMin,
                        const jxrep::jxChartColors& Colors, const jxrep::jxChartLimits& CalcLimits);
    void DrawColorBands(int16_t SelectionIndex, double ScaleRatio, double ScaleMin,
                        const jxrep::jxChartColors& Colors, const jxrep::jxChartLimits& CalcLimits);
    void DrawBandValues(double ScaleRatio, double ScaleMin, const jxrep::jxChartLimits& CalcLimits);
    void DrawBandLabel(const std::string& Text, int32_t X, int32_t Y, int32_t AreaTop, int32_t AreaBottom);
    void ClipTo(const Rect& rect);

    // Selection markers (Tibs.cpp).
    void SetTibLocations();
    int MarkerRow(int index) const;

    // Axis bar, box and annotation (AxisBar.cpp).
    void DrawAxisBar(int32_t StartIndex, int32_t EndIndex, int32_t BackColor, int32_t ForeColor);
    // Clears the strip and draws the bars: tibs 3 and 4 in compare mode, else tib singleTib.
    void DrawAxisBars(int32_t singleTib);
    void DrawAxisBox(float X);
    void DrawAnnotationField(float X);

    // Points, cursor, labels and caption (DataPoints.cpp).
    void PlotPoints();
    RecordColorRule ColorRule() const;
    Color GetPointColor(int32_t Index, Color Colour) const;
    Color GetLineColor(int32_t Index, Color Colour) const;
    int32_t MoveCursor(float X, bool ShowTip);
    void DrawCursorBar();
    void DrawTickMarks();
    void DrawCaption();
    // The caption, and "X-Bar" for a subgroup-average field: the last steps of Refresh.
    void DrawLabels();
    void LoadSampleData() override;

    // Range chart (RangeChart.cpp).
    void LoadRangeValues();
    void DrawRangeChart();
    void PlotRangePoints();

    JX_PROPERTY_FIELDS(JX_CONTROL_CHART_PROPERTIES)
    int32_t selectionIndex_ = 2;
    // Drawing state of the last Refresh.
    jxrep::jxDataFieldPtr chartField_;
    jxrep::jxChartLimitsPtr fieldLimits_, baseLimits_, selectionLimits_, compareLimits_;
    jxrep::jxChartColorsPtr fadedColors_;
    double scaleMax_ = 0, scaleMin_ = 0, scaleRatio_ = 0;
    double nullValue_ = jxrep::NullValue;
    bool cursorVisible_ = false;
    std::vector<float> pointX_;
    std::vector<double> rangeValues_;
    double rangeMax_ = jxrep::NullValue;
    double rangeScaleMax_ = 0, rangeScaleMin_ = 0;
};

}  // namespace jxcharts::qt
