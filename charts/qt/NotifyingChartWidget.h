#pragma once
// A chart control's surface properties as its container sees them: each let tells the container
// that the property changed, the ambient font follows the container's, and the keys under which a
// control keeps them in its property bag.
#include <string>

#include "charts/qt/ChartWidget.h"
#include "platform/com/Properties.h"

namespace jxcharts::qt {

class NotifyingChartWidget : public ChartWidget {
public:
    using ChartWidget::ChartWidget;

    void setBackColor(Color color);
    void setForeColor(Color color);
    void setEnabled(bool enabled);
    void setFont(const StdFont& font);
    void setBorderStyle(int16_t style);
    // The widget's window id.
    int32_t hwnd() const;

protected:
    // "FONT" (any case): the surface takes the ambient font.
    void AmbientChanged(std::string_view name) override;
};

// The bag entries of the surface properties, stored without notices (restoring is no change).
template <class C>
com::Property<C> BackColorKey(Color defaultValue) {
    com::Property<C> p;
    p.template KeepAs<int32_t>(
        "BackColor", [](const C& c) { return c.BackColor(); },
        [](C& c, int32_t v) { c.ChartWidget::setBackColor(v); },
        [defaultValue](const C&) { return defaultValue; });
    return p;
}
template <class C>
com::Property<C> ForeColorKey(Color defaultValue) {
    com::Property<C> p;
    p.template KeepAs<int32_t>(
        "ForeColor", [](const C& c) { return c.ForeColor(); },
        [](C& c, int32_t v) { c.ChartWidget::setForeColor(v); },
        [defaultValue](const C&) { return defaultValue; });
    return p;
}
template <class C>
com::Property<C> EnabledKey() {
    com::Property<C> p;
    p.template KeepAs<bool>(
        "Enabled", [](const C& c) { return c.Enabled(); }, [](C& c, bool v) { c.ChartWidget::setEnabled(v); },
        [](const C&) { return true; });
    return p;
}
// Kept unless it is the container's font.
template <class C>
com::Property<C> FontKey() {
    com::Property<C> p;
    p.template KeepAs<StdFont>(
        "Font", [](const C& c) { return c.Font(); },
        [](C& c, const StdFont& v) { c.ChartWidget::setFont(v); },
        [](const C& c) { return c.Ambient().Font; });
    return p;
}
template <class C>
com::Property<C> BorderStyleKey(int16_t defaultValue) {
    com::Property<C> p;
    p.template KeepAs<int16_t>(
        "BorderStyle", [](const C& c) { return c.BorderStyle(); },
        [](C& c, int16_t v) { c.ChartWidget::setBorderStyle(v); },
        [defaultValue](const C&) { return defaultValue; });
    return p;
}

// A property bag table that starts with the surface keys, in the order the chart controls keep them.
template <class C>
com::PropertyTable<C> SurfaceKeys(Color backColor, Color foreColor, int16_t borderStyle) {
    return com::PropertyTable<C>()
        .Add(BackColorKey<C>(backColor))
        .Add(ForeColorKey<C>(foreColor))
        .Add(EnabledKey<C>())
        .Add(FontKey<C>())
        .Add(BorderStyleKey<C>(borderStyle));
}

}  // namespace jxcharts::qt
