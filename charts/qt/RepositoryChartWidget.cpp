/*
 * Keeps a chart widget supplied with a drawing target, a starting appearance and either sample
 * data or an empty repository, and leaves the picture itself to the derived Refresh. The mouse
 * overrides pass input on as events at once. A resize instead queues a redraw, which runs later
 * and catches its own errors.
 */
#include "charts/qt/RepositoryChartWidget.h"

#include "charts/chart_module/ChartTrace.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/SampleData.h"

namespace jxcharts::qt {

RepositoryChartWidget::RepositoryChartWidget(QWidget* parent, const ChartSurface& surface,
                                             std::string_view traceName)
    : NotifyingChartWidget(parent), surface_(surface), traceName_(traceName) {
    resize(surface_.width, surface_.height);
    // DC() dereferences this pointer without a test, so it has to be set before anything draws.
    drawDC_ = &OwnSurface();
}

RepositoryChartWidget::~RepositoryChartWidget() = default;

int32_t RepositoryChartWidget::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t RepositoryChartWidget::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}
int32_t RepositoryChartWidget::ClientWidth() const {
    return ToPixel(Scale().ScaleWidth());
}
int32_t RepositoryChartWidget::ClientHeight() const {
    return ToPixel(Scale().ScaleHeight());
}

void RepositoryChartWidget::ResetSurface() {
    // The qualified calls pick ChartWidget's own setters, so setting the defaults sends no notice.
    ChartWidget::setBackColor(surface_.backColor);
    ChartWidget::setForeColor(surface_.foreColor);
    ChartWidget::setBorderStyle(surface_.borderStyle);
}

void RepositoryChartWidget::TakeSampleUnlessRunning() {
    if (UserMode())
        repository_.reset();
    else
        LoadSampleData();
}

void RepositoryChartWidget::LoadSampleData() {
    repository_ = BuildSampleRepository(DisplayName());
    Refresh();
}

void RepositoryChartWidget::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    MouseDown.Raise(button, shift, x, y);
}

void RepositoryChartWidget::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    MouseMove.Raise(button, shift, x, y);
}

void RepositoryChartWidget::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseUp.Raise(button, shift, x, y);
}

void RepositoryChartWidget::OnResize() {
    if (!repository_) return;
    RedrawWhenSettled([this] {
        // The host may clear the repository between the resize and this deferred run, so the test
        // made above no longer holds here.
        if (!repository_) return;
        try {
            Refresh();
        } catch (const vb::Error& e) {
            // A resize has no caller to hand the error to.
            DebugPrint(traceName_, "Resize", vb::Variant("ERROR: " + e.Description()));
        }
    });
}

}  // namespace jxcharts::qt
