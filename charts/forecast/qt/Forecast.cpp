/*
 * Sets up the forecast control, saves and restores its properties, and turns resizing, mouse input
 * and printing into work for the drawing code. Drawing for the screen, a recorded picture or a
 * printed page goes through Refresh, which the print methods hand on as a callback. A left click
 * or drag takes another path: MouseAction moves the cursor, CalcForecastStats works out the share
 * beyond the goal for the current record, and the events follow. That share uses the mean moving
 * range in results_, so it rests on the trend of the last Refresh. Without a repository, mouse
 * input still raises the plain mouse events but moves no cursor.
 */
#include "charts/forecast/qt/Forecast.h"

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/NavigationFields.h"
#include "charts/chart_module/SampleData.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// Width and Height are extents; the area keeps its fractional printer pixels.
constexpr PagePrintLayout kForecastPageLayout{false, false, true};
}  // namespace

Forecast::Forecast(QWidget* parent)
    : ChartFamilyWidget(parent),
      presence_(
          *this, [this] { return UserMode(); }, [this] { MouseEnter.Raise(); },
          [this] { MouseExit.Raise(); }) {
    resize(409, 148);
    // DataFieldIndex_ is read through this when the event arrives, so ShowPickedField gets the
    // field index of that moment, not the one at construction.
    navigation_->ItemChanged.Connect(
        [this](const NavigationItemPtr& item) { ShowPickedField(item, DataFieldIndex_); });
}

Forecast::~Forecast() = default;

void Forecast::setFont(const StdFont& font) {
    NotifyingChartWidget::setFont(font);
    navigation_->setFont(font);
}

const com::PropertyTable<Forecast>& Forecast::Persisted() {
    using C = Forecast;
    static const auto table = [] {
        // A new control's upper goal is saved: the bag's default is no goal.
        com::PropertyTable<C> t;
        t.Key<int32_t>(
             "GoalType", [](const C& c) { return c.GoalType_; }, [](C& c, int32_t v) { c.GoalType_ = v; },
             ForecastGoal_None)
            .Add(C::ForecastTypeProperty());
        AddFrameKeys(t);
        AddStyleKeys(t);
        AddTailKeys(t);
        return t;
    }();
    return table;
}

void Forecast::InitProperties() {
    // An error skips the steps after it but undoes nothing: if AfterRestore throws, the reset
    // values and the caption stay.
    try {
        JX_FORECAST_PROPERTIES(JX_PROPERTY_RESET)
        ResetFamilyState();
        Caption_ = DisplayName();
        AfterRestore();
    } catch (const vb::Error&) {
        // A new control is placed whatever its sample data does.
    }
}

void Forecast::ReadProperties(const PropertyBag& bag) {
    // The order decides what survives a load that fails midway: with an error at TickMarkColor,
    // GoalType, the shared keys and ShowRangeChart are already in place, while MultiLine and
    // ShowBaseValue are not.
    static const std::vector<std::string_view> kReadOrder = [] {
        std::vector<std::string_view> order = {"GoalType", "ForecastType"};
        AppendSharedReadOrder(order);
        order.insert(order.end(), {"ShowRangeChart", "TickMarkColor", "MultiLine", "ShowBaseValue"});
        return order;
    }();
    try {
        if (!Persisted().Read(*this, bag, kReadOrder)) return;
        // Reading fills only the stored flag; the picker is a widget of its own and has to be
        // told.
        navigation_->setVisible(showNavigationControl_);
        AfterRestore();
    } catch (const vb::Error&) {
        // Loading stops where it failed; what was read stays.
    }
}

void Forecast::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void Forecast::LoadSampleData() {
    repository_ = BuildSampleRepository(DisplayName());
    DataFieldIndex_ = 1;
    LoadNavigationItems(*navigation_->NavigationItems(), *repository_);
    navigation_->Refresh();
    // Added after the picker's items, so the picker lists the first field only.
    repository_->Fields()->Add(DisplayName(), jxNumeric, 8, 0);
    Refresh();
}

void Forecast::MouseAction(int16_t button, float x, float y, bool storeRecord) {
    if (!repository_ || button != 1) return;
    // The sides are drawn in by 5 pixels but top and bottom are not, and all bounds are exclusive:
    // a chart from 40 to 300 takes x between 45 and 295.
    auto inside = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        return static_cast<float>(left + 5) < x && x < static_cast<float>(right - 5) && top < y && y < bottom;
    };
    auto act = [&] {
        const int32_t record = MoveCursor(x);
        // While the axis bar is shown, MoveCursor has already set currentRecord_ through
        // DrawAxisBox, so a plain click selects the record too.
        if (storeRecord) currentRecord_ = record;
        // Must follow MoveCursor, since it reads currentRecord_. Hosts therefore get ForecastStats
        // before RecordChanged.
        CalcForecastStats();
        RecordChanged.Raise(record, repository_->RecordCount());
    };
    if (inside(layout_.ChartLeft, layout_.ChartTop, layout_.ChartRight, layout_.ChartBottom)) act();
    if (ShowRangeChart_ &&
        inside(layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom))
        act();
}

void Forecast::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    setFocus(Qt::MouseFocusReason);
    MouseAction(button, x, y, false);
    // Raised last, so a handler finds the cursor and the current record already moved.
    MouseDown.Raise(button, shift, x, y);
}
void Forecast::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, true);
    MouseMove.Raise(button, shift, x, y);
}
void Forecast::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseUp.Raise(button, shift, x, y);
}

void Forecast::CalcForecastStats() {
    if (!repository_) return;
    const std::optional<double> share =
        GoalPercentage(*repository_, currentRecord_, DataFieldIndex_, GoalType_, Goal_, results_.ValueMRBar);
    // Without a share no event is raised, so a host keeps showing its last figure unless it clears
    // it on RecordChanged.
    if (share) ForecastStats.Raise(*share);
}

void Forecast::OnResize() {
    if (repository_) {
        RedrawWhenSettled([this] {
            try {
                Refresh();
            } catch (const vb::Error&) {
                // A resize has no caller to tell; the next Refresh reports it.
            }
        });
    } else if (ToPixel(Scale().ScaleWidth() / 2) > 0) {
        // With no data there is nothing to redraw, and only the picker is placed over the left
        // half at its present height. The test above keeps it from getting a width of zero.
        navigation_->setGeometry(ToPixel(Scale().ScaleLeft()), ToPixel(Scale().ScaleTop()),
                                 ToPixel(Scale().ScaleWidth() / 2), navigation_->height());
    }
}

Picture Forecast::RecordPicture() {
    return printer_.Record(false, [this] { Refresh(); });
}

void Forecast::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PlayRecorded(DestHDC, Left, Top, Width, Height, false, [this] { Refresh(); });
}

void Forecast::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    printer_.PrintOnPage(hDC, Left, Top, Width, Height, kForecastPageLayout, [this] { Refresh(); });
}

}  // namespace jxcharts::qt
