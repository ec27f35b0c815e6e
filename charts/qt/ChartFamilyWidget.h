#pragma once
// The widget under the control-chart family (the control chart and the forecast chart): the
// variable picker, the four record-range markers with their drag copies, the layout of the last
// Refresh, the drawing target and printing state, record positions, the XOR cursor and drag
// lines, and the members both controls keep alike. Each control draws its own chart on it.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "charts/chart_module/SeriesPlot.h"
#include "charts/control_chart/ChartDataSets.h"
#include "charts/control_chart/ChartEnums.h"
#include "charts/control_chart/ChartLayout.h"
#include "charts/navigation/qt/Navigation.h"
#include "charts/qt/ChartPrinting.h"
#include "charts/qt/NotifyingChartWidget.h"
#include "platform/com/Event.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
// The property rows both controls of the family have alike: type, name, value of a new control,
// options. MultiLine tells the container nothing.
#define JX_CHART_FAMILY_PROPERTIES(X) \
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
    X(bool, MultiLine, false, .Saved())
// clang-format on

// What a marker picture asks of the control it sits on.
class TibOwner {
public:
    virtual ~TibOwner() = default;
    // Marker 0..3, x relative to the marker's left edge.
    virtual void TibMouseDown(int index, float x) = 0;
    virtual void TibMouseMove(int index, float x) = 0;
    virtual void TibMouseUp(int index, float x) = 0;
    virtual Color TibBackColor() const = 0;
};

// A record-range marker: a small picture the user grabs (or its drag image).
class TibPicture : public QWidget {
public:
    TibPicture(QWidget* parent, TibOwner* owner, int index, bool grabbable);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TibOwner* owner_;
    int index_;
    bool grabbable_;
};

// How a control draws the bands of its range chart.
struct RangeBandStyle {
    int32_t selection = 2;  // the full-colour bands' selection and record range
    int32_t bandLabelType = 1;
    int16_t lineWidth = 1;
    int32_t (jxrep::jxChartColors::*lowerControl)() const = &jxrep::jxChartColors::LowerControlColor;
    std::function<void(const std::string&, int32_t)> label;  // text and y at the range chart's right edge
};

// What a control plots in its range chart.
struct RangePlot {
    const std::vector<double>& values;  // index 0 is record 1
    double scaleMax = 0;
    int32_t style = 1;  // JxChartStyleConstants
    int16_t lineWidth = 1, pointWidth = 2;
    RecordColorRule colors;
    Color lineColor = 0, pointColor = 0;
};

class ChartFamilyWidget : public NotifyingChartWidget, public TibOwner {
public:
    explicit ChartFamilyWidget(QWidget* parent = nullptr);
    ~ChartFamilyWidget() override;

    static constexpr int16_t kTibWidth = 12;
    static constexpr int16_t kTibHeight = 9;

    bool TibsVisible() const { return tibsVisible_; }
    void setTibsVisible(bool value);
    int32_t CurrentRecord() const { return currentRecord_; }
    // Refused in design mode.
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

    int32_t ChartTop() const {
        DrawIfDue();
        return layout_.ChartTop;
    }
    int32_t ChartLeft() const {
        DrawIfDue();
        return layout_.ChartLeft;
    }
    int32_t ChartBottom() const {
        DrawIfDue();
        return layout_.ChartBottom;
    }
    int32_t ChartRight() const {
        DrawIfDue();
        return layout_.ChartRight;
    }
    int32_t RangeTop() const { return layout_.RangeTop; }
    int32_t RangeBottom() const { return layout_.RangeBottom; }
    // The drawing frame's left and top; the inner width and height are ChartWidget's.
    int32_t ClientLeft() const;
    int32_t ClientTop() const;

    // Draws the chart anew; no assignment redraws by itself.
    virtual void Refresh() = 0;

    // Record positions: x of a record, and the record nearest to an x (1 when the chart has no
    // inner width, 0 without repository).
    float GetRecordX(int32_t Index) const;
    int32_t GetRecordAtX(float X) const;

    // The events every chart of the family raises, synchronously.
    com::Event<int16_t&, int16_t&, float&, float&> MouseDown, MouseMove, MouseUp;
    com::Event<> MouseEnter, MouseExit;
    com::Event<> SelectionChanged;
    com::Event<int32_t> DataPointClick;  // declared only
    com::Event<int32_t, std::string&> CursorBarMove;
    com::Event<int16_t, int16_t> FieldChanged;
    com::Event<int32_t, int32_t> RecordChanged;
    com::Event<int16_t&, int16_t&> KeyDown, KeyUp;
    com::Event<int16_t&> KeyPress;

    // What the last Refresh and cursor move left, for hosts and tests.
    Navigation& Navigation1() { return *navigation_; }
    const TibPicture& VisibleTib(int index) const {
        DrawIfDue();
        return *visTibs_.at(index);
    }
    const TibPicture& DragTib(int index) const {
        DrawIfDue();
        return *dragTibs_.at(index);
    }
    float CursorX() const {
        DrawIfDue();
        return cursorX_;
    }
    const ChartLayout& Layout() const {
        DrawIfDue();
        return layout_;
    }
    bool Printing() const { return printing_; }
    float DragMinX() const { return tibDragMin_; }
    float DragMaxX() const { return tibDragMax_; }

    Color TibBackColor() const override { return BackColor(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The source of the drawing steps' errors.
    virtual std::string_view ErrorSource() const = 0;
    // Each raises its event.
    void OnKeyDown(int16_t key, int16_t shift) override;
    void OnKeyPress(int16_t key) override;
    void OnKeyUp(int16_t key, int16_t shift) override;
    // A new or restored control: the markers' backgrounds follow BackColor; in design mode the
    // sample data, drawn; at run time no repository until the host sets one.
    void AfterRestore();
    virtual void LoadSampleData() = 0;
    // The picker's item chosen: unless the chart shows its field already, shownField (the chart's
    // DataFieldIndex, set without a notice) takes it, FieldChanged tells the host and the chart is
    // drawn anew.
    void ShowPickedField(const NavigationItemPtr& item, int32_t& shownField);

    DrawSurface& DC() const { return *drawDC_; }
    jxrep::jxTibSelection& Tib(int32_t n) const;
    // Shows the picker's item of the field, after rebuilding its list.
    void RefreshNavigation(int32_t fieldIndex);
    // One data set for the field in an empty DataSets; the one made so follows the field.
    void EnsureOwnDataSet(int32_t fieldIndex);
    // The markers' backgrounds follow BackColor.
    void RepaintTibs();
    // A new control's state of the family: colours, caption row, markers, picker, drawing target.
    void ResetFamilyState();
    // The layout of the frame, the picker or caption row and the marker rows; the caller adds the
    // margins. KeepLayout lays out and leaves the values the family shares within the thread.
    LayoutInput FrameLayoutInput(bool showNavigation, bool captionRow) const;
    void KeepLayout(const LayoutInput& in);
    bool FieldCounts(int32_t field) const;
    // The height of the strip under the lower chart, and its clearing to BackColor.
    int32_t AxisStripHeight() const;
    void ClearAxisBar(bool underRange);
    // The axis box's left and right: centred on X, kept 1 % of the chart's width inside its edges.
    std::pair<int32_t, int32_t> AxisBoxSpan(float X, const std::string& text);
    // The box in the tooltip colour with the text, outlined in black.
    void DrawAxisBoxText(const std::string& text, const Rect& box);
    // The light grey ruler above the chart with one tick per record.
    void DrawTibTicks(int16_t lineWidth);
    // The width the band labels or values of the field need in the right margin, 0 for BLT_NONE.
    float BandMarginWidth(int32_t bandLabelType, int32_t fieldIndex, bool showRangeChart);
    // The settings of the data sets' plotting as control c has them.
    template <class C>
    SeriesPlot SeriesPlotOf(const C& c, double ratio, double scaleMin, double nullValue,
                            RecordColorRule colors) const;
    // The range chart's steps, each passing its errors on with its own text (ChartFamilyRange.cpp).
    // The ranges of the field's records, and the largest.
    void LoadRangeStep(jxrep::jxDataField& field, std::vector<double>& values, double& max);
    // The range chart's scale (returned: its top value) and bands.
    double DrawRangeBands(jxrep::jxDataField& field, const RangeBandStyle& style, double rangeMax,
                          const jxrep::jxChartColors& faded);
    // The ranges as points, lines or bars; nothing when the field has no values.
    void PlotRangeValues(jxrep::jxDataField& field, const RangePlot& plot);
    // "X-Bar" on the highlight colour, centred in the right margin above the markers.
    void DrawXBarLabel(Color highlight);
    // The top of marker row 1 or 2 as the last layout placed it.
    int TibRowTop(int row) const;
    // The white XOR line through the chart (and the range chart) at x on the own surface: drawn
    // twice it is gone.
    void DrawCursorLine(float x, bool withRange);
    // The dotted XOR line of a marker drag: the one at PrevX (unless 0) goes, one at X comes.
    void DrawDragLine(float X, float& PrevX, bool withRange);
    // A drag may reach the positions of records low to high.
    void SetDragBounds(int32_t low, int32_t high);
    // x on marker index, in the control's pixels, kept within the drag bounds.
    float ClampedDragX(int index, float x) const;
    // The plotted x of a record; one never plotted goes to its record position.
    float SnappedX(int32_t record, const std::vector<float>& plotted) const;
    // Starts and ends a marker drag: the drag copy shows, and goes on the drop.
    void BeginTibDrag(int index);
    void EndTibDrag(int index, bool placeMarker);

    // Bag keys both controls keep in the same order: RightMarginWidth to BorderStyle,
    // ControlChartStyle to DataFieldIndex, and ShowRangeChart to MultiLine.
    template <class C>
    static void AddFrameKeys(com::PropertyTable<C>& table);
    template <class C>
    static void AddStyleKeys(com::PropertyTable<C>& table);
    template <class C>
    static void AddTailKeys(com::PropertyTable<C>& table);

private:
    double RangeBandsOf(jxrep::jxDataField& field, const RangeBandStyle& style, double rangeMax,
                        const jxrep::jxChartColors& faded);
    void PlotRanges(jxrep::jxDataField& field, const RangePlot& plot);

protected:
    // The bag keys both controls read in the same order, RightMarginWidth to DataFieldIndex.
    static void AppendSharedReadOrder(std::vector<std::string_view>& order);

    bool tibsVisible_ = true;
    bool showNavigationControl_ = true;
    int32_t currentRecord_ = 0;
    // Kept in the bag, read by nothing.
    int32_t annotateField1_ = 0;
    int32_t annotateField2_ = 0;
    jxrep::JxRepositoryPtr repository_;
    jxrep::jxChartColorsPtr chartColors_;
    ChartDataSetsPtr dataSets_;
    std::weak_ptr<ChartDataSet> ownDataSet_;

    Navigation* navigation_;
    std::array<TibPicture*, 4> visTibs_{};
    std::array<TibPicture*, 4> dragTibs_{};
    std::array<float, 4> dragLineX_{};  // 0: no drag line drawn

    DrawSurface* drawDC_ = nullptr;
    bool printing_ = false;
    ChartPrinting printer_{*this, printing_, drawDC_};
    ChartLayout layout_;
    float cursorX_ = -1;
    bool tibDragging_ = false;
    float tibDragMin_ = 0, tibDragMax_ = 0;
};

template <class C>
SeriesPlot ChartFamilyWidget::SeriesPlotOf(const C& c, double ratio, double scaleMin, double nullValue,
                                           RecordColorRule colors) const {
    SeriesPlot plot;
    plot.chart = {ChartLeft(), ChartTop(), ChartRight(), ChartBottom()};
    plot.ratio = ratio;
    plot.scaleMin = scaleMin;
    plot.style = c.ControlChartStyle();
    plot.lineWidth = c.LineWidth();
    plot.pointWidth = c.PointWidth();
    plot.highlight = {c.DataHighlightStyle(), c.HighlightWidth(), chartColors_->ChartPointColor(),
                      c.DataHighlightColor()};
    plot.popColor = chartColors_->PopHighlightColor();
    plot.nullValue = nullValue;
    plot.mainField = c.DataFieldIndex();
    plot.colors = std::move(colors);
    return plot;
}

template <class C>
void ChartFamilyWidget::AddFrameKeys(com::PropertyTable<C>& table) {
    table.Add(C::RightMarginWidthProperty())
        .Add(C::RightMarginTypeProperty())
        .template Key<bool>(
            "ShowNavigationControl", [](const C& c) { return c.showNavigationControl_; },
            [](C& c, bool v) { c.showNavigationControl_ = v; }, true)
        .template KeyWithDefault<std::string>(
            "Caption", [](const C& c) { return c.Caption_; }, [](C& c, std::string v) { c.Caption_ = v; },
            [](const C& c) { return c.DisplayName(); })
        .Add(BackColorKey<C>(kWhite))
        .Add(ForeColorKey<C>(kBlack))
        .Add(EnabledKey<C>())
        .Add(FontKey<C>())
        .Add(BorderStyleKey<C>(static_cast<int16_t>(jxBSC_3D)));
}

template <class C>
void ChartFamilyWidget::AddStyleKeys(com::PropertyTable<C>& table) {
    table.Add(C::ControlChartStyleProperty())
        .Add(C::RangeChartStyleProperty())
        .template Key<bool>(
            "TibsVisible", [](const C& c) { return c.tibsVisible_; },
            [](C& c, bool v) { c.setTibsVisible(v); }, true)
        .Add(C::BandLabelTypeProperty())
        .template Key<int32_t>(
            "AnnotateField1", [](const C& c) { return c.annotateField1_; },
            [](C& c, int32_t v) { c.annotateField1_ = v; }, 0)
        .template Key<int32_t>(
            "AnnotateField2", [](const C& c) { return c.annotateField2_; },
            [](C& c, int32_t v) { c.annotateField2_ = v; }, 0)
        .Add(C::ShowTickMarksProperty())
        .Add(C::DataHighlightStyleProperty())
        .Add(C::DataHighlightColorProperty())
        .Add(C::LineWidthProperty())
        .Add(C::PointWidthProperty())
        .Add(C::HighlightWidthProperty())
        .Add(C::ShowAxisBarProperty())
        .template Key<bool>(
            "TibsEnabled", [](const C& c) { return c.TibsEnabled_; },
            [](C& c, bool v) { c.setTibsEnabled(v); }, true)
        .Add(C::ShowCalculatedLimitsProperty())
        .template Key<int32_t>(
            "CurrentRecord", [](const C& c) { return c.currentRecord_; },
            [](C& c, int32_t v) { c.currentRecord_ = v; }, 0)
        .Add(C::DataFieldIndexProperty());
}

template <class C>
void ChartFamilyWidget::AddTailKeys(com::PropertyTable<C>& table) {
    table.Add(C::ShowRangeChartProperty())
        .Add(C::TickMarkColorProperty())
        .template Key<bool>(
            "ShowBaseValue", [](const C& c) { return c.navigation_->ShowBaseValue(); },
            [](C& c, bool v) { c.navigation_->setShowBaseValue(v); }, false)
        .Add(C::MultiLineProperty());
}

}  // namespace jxcharts::qt
