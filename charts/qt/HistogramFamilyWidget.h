#pragma once
// The widget under the histogram family (the histogram and the forecast histogram): the family's
// events, the classes and shares of the last count, the chart area and scale of the last drawing,
// the cursor line that follows a dragging left button over the classes, the record-range and
// frequency questions, printing, and the bag keys both keep alike. Each control counts and draws
// its own chart on it.
#include <string_view>

#include "charts/chart_module/LibraryEnums.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/histogram/HistogramClasses.h"
#include "charts/histogram/HistogramShares.h"
#include "charts/qt/ChartArea.h"
#include "charts/qt/RepositoryChartWidget.h"
#include "charts/surface/Picture.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"

namespace jxcharts::qt {

// clang-format off
// The property rows both controls of the family have alike: type, name, value of a new control,
// options. ShowBandLabels is kept under a key of its own.
#define JX_HISTOGRAM_FAMILY_PROPERTIES(X) \
    X(bool, ShowBandLabels, true, .Notifies()) \
    X(bool, ShowCalculatedLimits, false, .Saved().Notifies()) \
    X(int32_t, DataFieldIndex, 1, .Saved().Notifies()) \
    X(int32_t, MaxFrequency, 0, .Saved().Notifies()) \
    X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies())
// clang-format on

class HistogramFamilyWidget : public RepositoryChartWidget, public ChartArea {
public:
    // traceName as the trace names the control; tibIndexSource, the source of GetTibIndex's errors.
    HistogramFamilyWidget(QWidget* parent, std::string_view traceName, std::string_view tibIndexSource);
    ~HistogramFamilyWidget() override;

    // A new control's size (3540 x 2805 twips), colours and border.
    static constexpr ChartSurface kSurface{236, 187, kWhite, kSystemButtonText,
                                           static_cast<int16_t>(jxBSC_3D)};

    // Index 1 and 2: start and end of record range 2; 3 and 4: of record range 3.
    int32_t GetTibIndex(const vb::Variant& Index) const;
    int16_t BarCount() const { return classes_.BarCount; }
    double GetFrequency(int16_t BarIndex, bool bCompare = false) const;
    double PercentAbove(LimitName name) const { return shares_.AboveOf(name); }
    double PercentBelow(LimitName name) const { return shares_.BelowOf(name); }

    // Onto a printer page: Width and Height are the area's right and bottom edges, in the control's
    // pixels (0: the control's size).
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // Recorded at the control's size on its background and played stretched into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    Picture RecordPicture();

    // The events every histogram of the family raises, synchronously, beside the mouse's.
    com::Event<> MouseEnter, MouseExit;
    // Bar, its count, its lower edge, the shares above and below it, the scale's maximum and
    // minimum (a handler may change the minimum).
    com::Event<int16_t, int32_t, double, double, double, double, double&> OnCursorBarMove;
    com::Event<int32_t, int32_t> PointerChanged;  // declared only
    com::Event<int32_t> Reposition;               // declared only

    // What the last drawing left beside its chart area, for hosts and tests.
    double ScaleMax() const { return scaleMax_; }
    double ScaleMin() const { return scaleMin_; }
    const HistogramClasses& Classes() const { return classes_; }
    // The cursor line's y, 0 while none is drawn.
    float CursorY() const { return cursorY_; }

protected:
    // Over the classes with the left button down, the cursor line goes to the bar under the mouse.
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    // The y of a value on the last drawing's scale.
    double Position(double Ratio, double value) const;

    // The bag keys both controls keep first, in this order: the surface's, ShowBandValues,
    // BandLabelType, ShowCalculatedLimits, Caption, DataFieldIndex, MaxFrequency and LineWidth.
    template <class C>
    static com::PropertyTable<C> FamilyKeys();

    double scaleMax_ = 0, scaleMin_ = 0;
    HistogramClasses classes_;
    LimitShares shares_;
    float cursorY_ = 0;

private:
    void DragCursor(float Y);

    std::string_view tibIndexSource_;
};

template <class C>
com::PropertyTable<C> HistogramFamilyWidget::FamilyKeys() {
    return SurfaceKeys<C>(kSurface.backColor, kSurface.foreColor, kSurface.borderStyle)
        .template Key<bool>(
            "ShowBandValues", [](const C& c) { return c.ShowBandLabels_; },
            [](C& c, bool v) { c.ShowBandLabels_ = v; }, true)
        .Add(C::BandLabelTypeProperty())
        .Add(C::ShowCalculatedLimitsProperty())
        .Add(C::CaptionProperty())
        .Add(C::DataFieldIndexProperty())
        .Add(C::MaxFrequencyProperty())
        .Add(C::LineWidthProperty());
}

}  // namespace jxcharts::qt
