#pragma once
// The widget under the chart controls that draw one chart from the repository their host hands
// them (the histogram, the forecast histogram, the scatter plot and the capability chart): the
// repository and colour set, the drawing target and printing state, the mouse events, a new
// control's size, colours and border, the design view's sample data and the redraw after a resize.
#include <string_view>

#include "charts/qt/ChartPrinting.h"
#include "charts/qt/NotifyingChartWidget.h"
#include "platform/com/Event.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// A new control's size in pixels, its colours and its border; the colours and border are also
// the defaults of their bag keys.
struct ChartSurface {
    int width = 0, height = 0;
    Color backColor = kWhite;
    Color foreColor = kSystemButtonText;
    int16_t borderStyle = 0;
};

class RepositoryChartWidget : public NotifyingChartWidget {
public:
    // traceName: the control's name in the trace, for the errors a redraw after a resize cannot
    // hand to a caller.
    RepositoryChartWidget(QWidget* parent, const ChartSurface& surface, std::string_view traceName);
    ~RepositoryChartWidget() override;

    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    const jxrep::jxChartColorsPtr& ChartColors() const { return chartColors_; }
    void setChartColors(jxrep::jxChartColorsPtr value) { chartColors_ = std::move(value); }

    // Draws the chart anew; no assignment redraws by itself.
    virtual void Refresh() = 0;

    // The client area as the pixel scale has it.
    int32_t ClientLeft() const;
    int32_t ClientTop() const;
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

    // Raised synchronously, with the button, shift state and position in client pixels.
    com::Event<int16_t&, int16_t&, float&, float&> MouseDown, MouseMove, MouseUp;

    // True while a print or recording pass draws the chart.
    bool Printing() const { return printing_; }

protected:
    // A new control's colours and border, without notices.
    void ResetSurface();
    // In design mode the sample data, drawn; at run time no repository until the host sets one.
    void TakeSampleUnlessRunning();
    // A sample repository named after the control, drawn.
    virtual void LoadSampleData();
    // Each raises its event; a control that does more calls these or raises the event itself.
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    // A chart with a repository is drawn anew once the event loop runs; an error goes to the trace.
    void OnResize() override;

    DrawSurface& DC() const { return *drawDC_; }

    jxrep::JxRepositoryPtr repository_;
    jxrep::jxChartColorsPtr chartColors_;
    DrawSurface* drawDC_ = nullptr;
    bool printing_ = false;
    ChartPrinting printer_{*this, printing_, drawDC_};

private:
    ChartSurface surface_;
    std::string_view traceName_;
};

}  // namespace jxcharts::qt
