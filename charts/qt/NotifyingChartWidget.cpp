/*
 * Each setter lets ChartWidget apply the value first and then reports the property by name, so
 * whoever is told can already read the new value.
 */
#include "charts/qt/NotifyingChartWidget.h"

#include "platform/vb/Strings.h"

namespace jxcharts::qt {

void NotifyingChartWidget::setBackColor(Color color) {
    ChartWidget::setBackColor(color);
    PropertyChanged("BackColor");
}
void NotifyingChartWidget::setForeColor(Color color) {
    ChartWidget::setForeColor(color);
    PropertyChanged("ForeColor");
}
void NotifyingChartWidget::setEnabled(bool enabled) {
    ChartWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}
void NotifyingChartWidget::setFont(const StdFont& font) {
    ChartWidget::setFont(font);
    PropertyChanged("Font");
}
void NotifyingChartWidget::setBorderStyle(int16_t style) {
    ChartWidget::setBorderStyle(style);
    PropertyChanged("BorderStyle");
}

int32_t NotifyingChartWidget::hwnd() const {
    return static_cast<int32_t>(winId());
}

// Calls the base setter, so a font taken from the container is not reported back as a change of
// Font. The name matches in any case.
void NotifyingChartWidget::AmbientChanged(std::string_view name) {
    if (vb::UCase(std::string(name)) == "FONT") ChartWidget::setFont(Ambient().Font);
}

}  // namespace jxcharts::qt
