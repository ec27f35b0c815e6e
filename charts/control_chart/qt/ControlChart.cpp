/*
 * Ties the control to its host: it stores and restores the settings, turns mouse input into cursor
 * moves and reacts to a new size. A new control and one read from a bag both finish in
 * AfterRestore, once their fields are filled. Mouse handlers pass through MouseAction first and
 * then raise the host's event, so the host sees the cursor already moved. A resize defers the full
 * Refresh but places the child controls at once if a chart field has been chosen.
 */
#include "charts/control_chart/qt/ControlChart.h"

#include "charts/chart_module/Drawing.h"
#include "platform/qt/Colors.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

using namespace jxrep;

ControlChart::ControlChart(QWidget* parent) : ChartFamilyWidget(parent) {
    navigation_->ItemChanged.Connect(
        [this](const NavigationItemPtr& item) { ShowPickedField(item, DataFieldIndex_); });
}

ControlChart::~ControlChart() = default;

void ControlChart::setSelectionIndex(int32_t value) {
    // Selection 1 is the base set and cannot be made active. A value such as 1 or 5 raises the
    // error before anything is changed.
    if (value < 2 || value > 4) RaiseLibraryError(vb::err::InvalidPropertyValue);
    selectionIndex_ = value;
    PropertyChanged("SelectionIndex");
}

const com::PropertyTable<ControlChart>& ControlChart::Persisted() {
    using C = ControlChart;
    static const auto table = [] {
        com::PropertyTable<C> t;
        t.Add(C::ShowAnnotationTopProperty());
        AddFrameKeys(t);
        AddStyleKeys(t);
        // Kept in the bag as a 16-bit number, 2 by default, and read straight into the field, so
        // restoring raises no PropertyChanged for it.
        t.Key<int16_t>(
            "SelectionIndex", [](const C& c) { return static_cast<int16_t>(c.selectionIndex_); },
            [](C& c, int16_t v) { c.selectionIndex_ = v; }, static_cast<int16_t>(2));
        AddTailKeys(t);
        t.Add(C::ShowColorBandsProperty()).Add(C::ZoomedProperty()).Add(C::ZoomIndexProperty());
        return t;
    }();
    return table;
}

void ControlChart::InitProperties() {
    // Resets the rows of the property list. selectionIndex_ is not one of them and has to be set
    // by hand below.
    JX_CONTROL_CHART_PROPERTIES(JX_PROPERTY_RESET)
    ResetFamilyState();
    Caption_ = DisplayName();
    selectionIndex_ = 2;
    AfterRestore();
}

void ControlChart::ReadProperties(const PropertyBag& bag) {
    // Built once and shared by all controls; it gives the order in which the keys are asked for.
    static const std::vector<std::string_view> kReadOrder = [] {
        std::vector<std::string_view> order = {"ShowAnnotationTop"};
        AppendSharedReadOrder(order);
        order.insert(order.end(), {"SelectionIndex", "ShowRangeChart", "TickMarkColor", "MultiLine",
                                   "ShowColorBands", "Zoomed", "ZoomIndex", "ShowBaseValue"});
        return order;
    }();
    // If nothing could be read, neither the navigation bar nor the rest of the restored state is
    // applied.
    if (!Persisted().Read(*this, bag, kReadOrder)) return;
    navigation_->setVisible(showNavigationControl_);
    AfterRestore();
}

void ControlChart::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void ControlChart::MouseAction(int16_t button, float x, float y, bool showTip) {
    if (!repository_ || button != 1) return;
    // The five pixels cut off at each side match the inset at which MoveCursor places the first
    // and last record. A chart from 100 to 500 accepts x strictly between 105 and 495.
    auto inside = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        return left + 5 < x && x < right - 5 && top < y && y < bottom;
    };
    // Press and drag show the tip and report the record; the release moves the cursor once more
    // without either.
    auto act = [&] {
        const int32_t record = MoveCursor(x, showTip);
        if (showTip) RecordChanged.Raise(record, repository_->RecordCount());
    };
    if (inside(layout_.ChartLeft, layout_.ChartTop, layout_.ChartRight, layout_.ChartBottom)) act();
    if (ShowRangeChart_ &&
        inside(layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom))
        act();
}

void ControlChart::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, true);
    MouseDown.Raise(button, shift, x, y);
}
void ControlChart::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, true);
    MouseMove.Raise(button, shift, x, y);
}
void ControlChart::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, false);
    MouseUp.Raise(button, shift, x, y);
}

void ControlChart::OnResize() {
    // Errors end here, since no caller is waiting for the result of a deferred redraw.
    RedrawWhenSettled([this] {
        try {
            Refresh();
        } catch (const vb::Error&) {
        }
    });
    // Without a repository there is no layout to follow, so the bar takes half the control's
    // width; a width of 1 halves to 0 and is passed over.
    if (!repository_ && width() / 2 > 0) navigation_->setGeometry(0, 0, width() / 2, navigation_->height());
    // A chart drawn before places its navigation bar and markers at the new size now; its pixels
    // wait until it is seen.
    if (!repository_ || !chartField_ || printing_ || DataFieldIndex_ < 1 ||
        DataFieldIndex_ > repository_->Fields()->Count())
        return;
    // A failed placement is dropped quietly, because DrawChart places the children again at the
    // next Refresh.
    try {
        const HoldDraws layingOut(*this);
        PlaceChildren();
    } catch (const vb::Error&) {
    }
}

}  // namespace jxcharts::qt
