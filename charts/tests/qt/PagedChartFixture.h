#pragma once
// A chart drawn from one repository under test (a histogram, a forecast histogram, a scatter
// plot): 300 x 200 client pixels without border, on a container at run time, in the tagged
// colours, with a page of the same size and fixed text metrics to print it on.
#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "TaggedColors.h"
#include "charts/chart_module/LibraryEnums.h"
#include "charts/host/ControlSite.h"

namespace jxcharts::qt::testing {

template <class C>
class PagedChartTest : public jxcharts::testing::ChartTest {
protected:
    explicit PagedChartTest(std::string displayName) : displayName_(std::move(displayName)) {}

    void SetUp() override {
        ChartTest::SetUp();
        container_.SetDisplayName(displayName_);
        container_.Attach(chart_);
        chart_.InitNew();
        chart_.setBorderStyle(jxBSC_NONE);
        chart_.resize(300, 200);
        TagColors(*colors_);
        chart_.setChartColors(colors_);
        Font font;
        font.Height = 14;
        page_.SelectFont(font);
    }
    void TearDown() override {
        container_.Detach(chart_);
        ChartTest::TearDown();
    }

    // The chart drawn onto the page (the fixed-metrics one unless told) at the control's size.
    const std::vector<DrawCall>& Print(DrawSurface* page = nullptr) {
        page_.ClearCalls();
        chart_.PrintControl(page ? *page : page_, 0, 0);
        return page_.Calls();
    }
    template <class Pred>
    std::vector<int> All(Pred pred) const {
        std::vector<int> found;
        for (size_t i = 0; i < page_.Calls().size(); ++i)
            if (pred(page_.Calls()[i])) found.push_back(static_cast<int>(i));
        return found;
    }
    static bool FilledWith(const DrawCall& c, Color colour) {
        return c.op == DrawOp::Polygon && !c.state.brush.Hollow && c.state.brush.Colour == colour;
    }
    // The mouse moved to y across the middle of the chart with the buttons down.
    void Move(Qt::MouseButtons buttons, float y) {
        const float x = (chart_.ChartLeft() + chart_.ChartRight()) / 2.0f;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&chart_, &move);
    }
    QColor Pixel(int x, int y) { return chart_.BackImage().pixelColor(x, y); }

    struct AppFirst {
        AppFirst() { App(); }
    } app_;
    ControlContainer container_;
    C chart_;
    jxrep::JxRepositoryPtr repository_;
    std::shared_ptr<jxrep::jxChartColors> colors_ = std::make_shared<jxrep::jxChartColors>();
    RecordingSurface page_{metrics_, {300, 200}};

private:
    std::string displayName_;
};

}  // namespace jxcharts::qt::testing
