#pragma once
// The control chart: one numeric field of a repository over the record index, with its limit
// bands and labels, extra data sets, four draggable selection markers, an axis bar, a cursor, an
// optional range chart and a navigation list of fields. The host sets what it needs and calls
// Refresh; no assignment redraws by itself.
#include <array>
#include <string>
#include <vector>

#include "charts/control_chart/ChartDataSets.h"
#include "charts/control_chart/ChartEnums.h"
#include "charts/control_chart/ChartLayout.h"
#include "charts/navigation/qt/Navigation.h"
#include "charts/qt/ChartPrinting.h"
#include "charts/qt/ChartWidget.h"
#include "charts/surface/Picture.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

class TibPicture;

inline constexpr std::string_view kControlChartSource = "JxCharts.ControlChart";

// clang-format off
// Rows: type, name, value of a new control, options. Every setter tells the container except
// MultiLine's; the host redraws with Refresh.
#define JX_CONTROL_CHART_PROPERTIES(X) \
    X(int32_t, ControlChartStyle, CSC_LINES, .Saved().Accepts([](int32_t v) { return v >= CSC_POINTS && v <= CSC_BARS; }).Notifies()) \
    X(int32_t, RangeChartStyle, CSC_LINES, .Saved().Accepts([](int32_t v) { return v >= CSC_POINTS && v <= CSC_BARS; }).Notifies()) \
    X(int32_t, BandLabelType, BLT_STRINGS, .Saved().Accepts([](int32_t v) { return v >= BLT_NONE && v <= BLT_VALUES; }).Notifies()) \
    X(int32_t, DataFieldIndex, 1, .Saved().Notifies()) \
    X(bool, ShowTickMarks, false, .Saved().Notifies()) \
    X(int32_t, DataHighlightStyle, DHS_Circle, .Saved().Accepts([](int32_t v) { return v >= DHS_NONE && v <= DHS_Filled_Triangle; }).Notifies()) \
    X(Color, DataHighlightColor, 0x00C00000, .Saved().Notifies()) \
    X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies()) \
    X(int16_t, PointWidth, 2, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies()) \
    X(int16_t, HighlightWidth, 4, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies()) \
    X(bool, ShowAxisBar, true, .Saved().Notifies()) \
    X(bool, TibsEnabled, true, .Notifies()) \
    X(bool, ShowCalculatedLimits, false, .Saved().Notifies()) \
    X(bool, ShowRangeChart, false, .Saved().Notifies()) \
    X(std::string, Caption, "", .Notifies()) \
    X(Color, TickMarkColor, 0, .Saved().Notifies()) \
    X(int32_t, RightMarginType, JxMargin_Auto, .Saved().Accepts([](int32_t v) { return v == JxMargin_Auto || v == JxMargin_Custom; }).Notifies()) \
    X(float, RightMarginWidth, 0, .Saved().Notifies()) \
    X(bool, MultiLine, false, .Saved()) \
    X(bool, ShowColorBands, true, .Saved().Notifies()) \
    X(bool, Zoomed, false, .Saved().Notifies()) \
    X(int16_t, ZoomIndex, 1, .Saved().Notifies()) \
    X(bool, ShowAnnotationTop, true, .Saved().Notifies())
// clang-format on

class ControlChart : public ChartWidget, public com::BorrowedByScripts<ControlChart> {
public:
    explicit ControlChart(QWidget* parent = nullptr);
    ~ControlChart() override;

    // Members and events of the control as scripts reach it through Object() (ControlChartMembers.cpp).
    static const com::MemberTable<ControlChart>& Members();
    // Its value properties in interface order, for the member table.
    static const com::PropertyTable<ControlChart>& Properties();
    // The widget's window id.
    int32_t hwnd() const;

    using Self = ControlChart;
    JX_PROPERTIES(JX_CONTROL_CHART_PROPERTIES)

    // Surface properties that notify the container.
    void setBackColor(Color color);
    void setForeColor(Color color);
    void setEnabled(bool enabled);
    void setFont(const StdFont& font);
    void setBorderStyle(int16_t style);

    bool TibsVisible() const { return tibsVisible_; }
    void setTibsVisible(bool value);
    int32_t SelectionIndex() const { return selectionIndex_; }
    void setSelectionIndex(int32_t value);
    int32_t CurrentRecord() const { return currentRecord_; }
    void setCurrentRecord(int32_t value);
    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    bool ShowVariableNumber() const { return navigation_->ShowVariableNumber(); }
    void setShowVariableNumber(bool value);
    bool ShowBaseValue() const { return navigation_->ShowBaseValue(); }
    void setShowBaseValue(bool value);
    const NavigationItemsPtr& NavigationItems() { return navigation_->NavigationItems(); }
    void setNavigationItems(NavigationItemsPtr items);
    bool ShowNavigationControl() const { return !navigation_->isHidden(); }
    bool KeptShowNavigationControl() const { return showNavigationControl_; }
    void setShowNavigationControl(bool value);
    float NavigationControlWidth() const { return static_cast<float>(navigation_->width()); }
    const jxrep::jxChartColorsPtr& ChartColors() const { return chartColors_; }
    void setChartColors(jxrep::jxChartColorsPtr value) { chartColors_ = std::move(value); }
    // Created empty when read while none is held.
    const ChartDataSetsPtr& DataSets();
    void setDataSets(ChartDataSetsPtr value) { dataSets_ = std::move(value); }

    int32_t ChartTop() const { return layout_.ChartTop; }
    int32_t ChartLeft() const { return layout_.ChartLeft; }
    int32_t ChartBottom() const { return layout_.ChartBottom; }
    int32_t ChartRight() const { return layout_.ChartRight; }
    int32_t RangeTop() const { return layout_.RangeTop; }
    int32_t RangeBottom() const { return layout_.RangeBottom; }
    // The drawing frame's left and top; the inner width and height are ChartWidget's.
    int32_t ClientLeft() const;
    int32_t ClientTop() const;

    void Refresh();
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
    float GetPointPosition(int32_t Index) const;
    int32_t GetPointIndexAt(float X) const;

    // Events, raised synchronously.
    com::Event<int16_t&, int16_t&, float&, float&> MouseDown, MouseMove, MouseUp;
    com::Event<> MouseEnter, MouseExit;  // declared only
    com::Event<> SelectionChanged;
    com::Event<int16_t, int32_t, int32_t, bool&> BeforeSelectionChange;
    com::Event<int32_t> DataPointClick;  // declared only
    com::Event<int32_t, std::string&> CursorBarMove;
    com::Event<int32_t, int32_t, std::string&, std::string&, int32_t&, int32_t&> BeforeDrawAxis;
    com::Event<int16_t, int16_t> FieldChanged;
    com::Event<int32_t, int32_t> RecordChanged;
    com::Event<int16_t&, int16_t&> KeyDown, KeyUp;
    com::Event<int16_t&> KeyPress;

    // The markers' mouse events: marker 0..3, x relative to the marker's left edge.
    void TibMouseDown(int index, float x);
    void TibMouseMove(int index, float x);
    void TibMouseUp(int index, float x);

    // What the last Refresh and cursor move left, for hosts and tests.
    Navigation& Navigation1() { return *navigation_; }
    const TibPicture& VisibleTib(int index) const { return *visTibs_.at(index); }
    const TibPicture& DragTib(int index) const { return *dragTibs_.at(index); }
    float CursorX() const { return cursorX_; }
    bool CursorVisible() const { return cursorVisible_; }
    double ScaleMax() const { return scaleMax_; }
    double ScaleMin() const { return scaleMin_; }
    const std::vector<float>& PointX() const { return pointX_; }
    const std::vector<double>& RangeValues() const { return rangeValues_; }
    const ChartLayout& Layout() const { return layout_; }
    bool Printing() const { return printing_; }

    static constexpr int16_t kTibWidth = 12;
    static constexpr int16_t kTibHeight = 9;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnKeyDown(int16_t key, int16_t shift) override;
    void OnKeyPress(int16_t key) override;
    void OnKeyUp(int16_t key, int16_t shift) override;
    void OnResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static const com::PropertyTable<ControlChart>& Persisted();

    // Properties, life cycle and input (ControlChart.cpp).
    void AfterRestore();
    void MouseAction(int16_t button, float x, float y, bool showTip);
    void OnItemChanged(const NavigationItemPtr& item);

    // Refresh (ChartRefresh.cpp).
    void SetChartLayout();
    void CalculateStatistics();
    void ChooseLimitSets();
    void ComputeScale();
    jxrep::jxChartLimitsPtr SelectionLimitSet(int32_t selection) const;
    jxrep::jxTibSelection& Tib(int32_t n) const;
    DrawSurface& DC() const { return *drawDC_; }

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
    void DrawTibTicks();
    int MarkerRow(int index) const;
    float ClampedDragX(int index, float x) const;

    // Axis bar, box and annotation (AxisBar.cpp).
    int32_t AxisStripHeight() const;
    void ClearAxisBar();
    void DrawAxisBar(int32_t StartIndex, int32_t EndIndex, int32_t BackColor, int32_t ForeColor);
    // Clears the strip and draws the bars: tibs 3 and 4 in compare mode, else tib singleTib.
    void DrawAxisBars(int32_t singleTib);
    void DrawAxisBox(float X);
    void DrawAnnotationField(float X);
    bool FieldCounts(int32_t field) const;

    // Points, cursor, labels and caption (DataPoints.cpp).
    void PlotPoints();
    Color GetPointColor(int32_t Index, Color Colour) const;
    Color GetLineColor(int32_t Index, Color Colour) const;
    void DrawHighlightMarker(float X, float Y);
    void SetFadedColors();
    int32_t MoveCursor(float X, bool ShowTip);
    void DrawCursorBar();
    void DrawDragLine(float X, float& PrevX);
    void DrawTickMarks();
    void DrawCaption();
    void LoadSampleData();
    void LoadNavigationItems();

    // Range chart (RangeChart.cpp).
    void LoadRangeValues();
    void DrawRangeChart();
    void PlotRangePoints();
    void DrawXBarLabel();

    JX_PROPERTY_FIELDS(JX_CONTROL_CHART_PROPERTIES)
    bool tibsVisible_ = true;
    bool showNavigationControl_ = true;
    int32_t selectionIndex_ = 2;
    int32_t currentRecord_ = 0;
    int32_t annotateField1_ = 0;
    int32_t annotateField2_ = 0;
    jxrep::JxRepositoryPtr repository_;
    jxrep::jxChartColorsPtr chartColors_;
    ChartDataSetsPtr dataSets_;
    // The data set the chart made for its own field; it follows the chart's field.
    std::weak_ptr<ChartDataSet> ownDataSet_;

    jxcharts::qt::Navigation* navigation_;
    std::array<TibPicture*, 4> visTibs_{};
    std::array<TibPicture*, 4> dragTibs_{};
    std::array<float, 4> dragLineX_{};  // 0: no drag line drawn

    // Drawing state of the last Refresh.
    jxrep::jxDataFieldPtr chartField_;
    jxrep::jxChartLimitsPtr fieldLimits_, baseLimits_, selectionLimits_, compareLimits_;
    jxrep::jxChartColorsPtr fadedColors_;
    DrawSurface* drawDC_ = nullptr;
    bool printing_ = false;
    ChartPrinting printer_{*this, printing_, drawDC_};
    ChartLayout layout_;
    double scaleMax_ = 0, scaleMin_ = 0, scaleRatio_ = 0;
    double nullValue_ = jxrep::NullValue;
    float cursorX_ = -1;
    bool cursorVisible_ = false;
    std::vector<float> pointX_;
    std::vector<double> rangeValues_;
    double rangeMax_ = jxrep::NullValue;
    double rangeScaleMax_ = 0, rangeScaleMin_ = 0;
    bool tibDragging_ = false;
    float tibDragMin_ = 0, tibDragMax_ = 0;
};

// A selection marker: a small picture the user grabs (or its drag image).
class TibPicture : public QWidget {
public:
    TibPicture(QWidget* parent, ControlChart* owner, int index, bool grabbable);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ControlChart* owner_;
    int index_;
    bool grabbable_;
};

}  // namespace jxcharts::qt
