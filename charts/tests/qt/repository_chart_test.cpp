// What the charts drawn from one repository do alike, whichever chart it is: a new control's size,
// colours and border (and a bag that keeps none of them), the mouse events, the redraw once the
// event loop runs after a resize, and the sample data of the design view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../ChartTestSupport.h"
#include "PlacedChartFixture.h"
#include "QtTestSupport.h"
#include "charts/chart_module/SampleData.h"
#include "charts/forecasthg/qt/ForecastHG.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "platform/trace/Trace.h"

namespace jxcharts::qt {
namespace {

// What differs between the charts: a new control's surface, what it takes to plot the sample
// repository, the right edge of the plot the last drawing laid out, and a setting that makes the
// drawing fail with the name the trace gives the chart (where the host can make it fail).
// Neither the chart nor its repository holds a colour set.
template <class C>
void WithoutColours(C& chart) {
    chart.Repository()->setApplicationColors(nullptr);
    chart.setChartColors(nullptr);
}

template <class C>
struct Expected;
template <>
struct Expected<Histogram> {
    static constexpr ChartSurface surface{236, 187, kWhite, kSystemButtonText, jxBSC_3D};
    static void Plot(Histogram&) {}
    static int32_t PlotRight(const Histogram& c) { return c.ChartRight(); }
    static void Break(Histogram& c) { WithoutColours(c); }
    static constexpr const char* traceName = "Histogram";
};
template <>
struct Expected<ForecastHG> {
    static constexpr ChartSurface surface{236, 187, kWhite, kSystemButtonText, jxBSC_3D};
    static void Plot(ForecastHG&) {}
    static int32_t PlotRight(const ForecastHG& c) { return c.ChartRight(); }
    static void Break(ForecastHG& c) { WithoutColours(c); }
    static constexpr const char* traceName = "ForecastHG";
};
template <>
struct Expected<ScatterPlot> {
    static constexpr ChartSurface surface{250, 192, kWhite, kSystemButtonText, jxBSC_NONE};
    static void Plot(ScatterPlot& c) { c.setxField(1), c.setyField(2); }
    static int32_t PlotRight(const ScatterPlot& c) { return c.ChartRight(); }
    static void Break(ScatterPlot& c) { c.setSelectionIndex(9); }
    static constexpr const char* traceName = "ScatterPlot";
};
template <>
struct Expected<HatChart> {
    static constexpr ChartSurface surface{363, 260, kWhite, kBlack, jxBSC_NONE};
    static void Plot(HatChart&) {}
    static int32_t PlotRight(const HatChart& c) { return c.PlotRectangle().Right; }
};

template <class C>
class RepositoryChartTest : public testing::PlacedChartTest<C> {
protected:
    void Send(QEvent::Type type, Qt::MouseButton button, QPointF at) {
        QMouseEvent e(type, at, QPointF(), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
        QApplication::sendEvent(&this->chart_, &e);
    }
};

using Charts = ::testing::Types<Histogram, ForecastHG, ScatterPlot, HatChart>;
TYPED_TEST_SUITE(RepositoryChartTest, Charts);

TYPED_TEST(RepositoryChartTest, NewControlTakesItsSurfaceAndItsBagKeepsNoneOfIt) {
    constexpr ChartSurface expected = Expected<TypeParam>::surface;
    EXPECT_EQ(this->chart_.width(), expected.width);
    EXPECT_EQ(this->chart_.height(), expected.height);
    this->chart_.setBackColor(0x123456);
    this->chart_.setForeColor(0x654321);
    this->chart_.setBorderStyle(expected.borderStyle == 0 ? 1 : 0);
    this->Place();
    EXPECT_EQ(this->chart_.BackColor(), expected.backColor);
    EXPECT_EQ(this->chart_.ForeColor(), expected.foreColor);
    EXPECT_EQ(this->chart_.BorderStyle(), expected.borderStyle);
    PropertyBag bag;
    this->chart_.Save(bag);
    for (const char* key : {"BackColor", "ForeColor", "BorderStyle", "Enabled", "Font"})
        EXPECT_FALSE(bag.Contains(key)) << key << " is kept though it is a new control's";
    this->chart_.setBackColor(0x123456);
    PropertyBag changed;
    this->chart_.Save(changed);
    EXPECT_TRUE(changed.Contains("BackColor"));
}

TYPED_TEST(RepositoryChartTest, EveryMouseEventIsRaisedWithItsButtonAndPosition) {
    this->Place();
    this->chart_.setBorderStyle(jxBSC_NONE);  // client pixels are the widget's
    struct Raised {
        std::string event;
        int16_t button;
        float x, y;
    };
    std::vector<Raised> raised;
    auto record = [&](std::string event) {
        return [&raised, event](int16_t& button, int16_t&, float& x, float& y) {
            raised.push_back({event, button, x, y});
        };
    };
    this->chart_.MouseDown.Connect(record("MouseDown"));
    this->chart_.MouseMove.Connect(record("MouseMove"));
    this->chart_.MouseUp.Connect(record("MouseUp"));
    // In a corner, away from any plot: no chart of its own does anything there.
    this->Send(QEvent::MouseButtonPress, Qt::RightButton, {3, 4});
    this->Send(QEvent::MouseMove, Qt::RightButton, {5, 6});
    this->Send(QEvent::MouseButtonRelease, Qt::RightButton, {7, 8});
    ASSERT_EQ(raised.size(), 3u);
    const Raised expected[] = {{"MouseDown", 2, 3, 4}, {"MouseMove", 2, 5, 6}, {"MouseUp", 2, 7, 8}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(raised[i].event, expected[i].event);
        EXPECT_EQ(raised[i].button, expected[i].button) << expected[i].event;
        EXPECT_EQ(raised[i].x, expected[i].x) << expected[i].event;
        EXPECT_EQ(raised[i].y, expected[i].y) << expected[i].event;
    }
}

TYPED_TEST(RepositoryChartTest, AResizedChartIsDrawnAnewBeforeItsRectangleIsRead) {
    this->Place();
    this->chart_.setChartColors(std::make_shared<jxrep::jxChartColors>());
    this->chart_.resize(300, 200);
    this->chart_.show();
    QApplication::processEvents();
    this->chart_.setRepository(BuildSampleRepository("Chart1", 2));
    Expected<TypeParam>::Plot(this->chart_);
    this->chart_.Refresh();
    const int32_t before = Expected<TypeParam>::PlotRight(this->chart_);
    this->chart_.resize(420, 200);
    const int32_t after = Expected<TypeParam>::PlotRight(this->chart_);
    EXPECT_GT(after, before) << "read before the event loop runs";
    QApplication::processEvents();
    EXPECT_EQ(Expected<TypeParam>::PlotRight(this->chart_), after);

    // Without a repository there is nothing to draw.
    this->chart_.setRepository(nullptr);
    this->chart_.resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(Expected<TypeParam>::PlotRight(this->chart_), after);
}

// The charts whose drawing a host can make fail.
template <class C>
class FailingRedrawTest : public RepositoryChartTest<C> {};
using Breakable = ::testing::Types<Histogram, ForecastHG, ScatterPlot>;
TYPED_TEST_SUITE(FailingRedrawTest, Breakable);

TYPED_TEST(FailingRedrawTest, AFailedRedrawAfterAResizeStaysInsideTheControl) {
    this->Place();
    this->chart_.resize(300, 200);
    this->chart_.show();
    QApplication::processEvents();
    this->chart_.setChartColors(std::make_shared<jxrep::jxChartColors>());
    this->chart_.setRepository(BuildSampleRepository("Chart1", 2));
    Expected<TypeParam>::Plot(this->chart_);
    Expected<TypeParam>::Break(this->chart_);
    EXPECT_THROW(this->chart_.Refresh(), vb::Error);
    const std::filesystem::path file = this->Folder() / "trace.txt";
    trace::ResetForTesting();
    setenv("JX_TRACE", file.c_str(), 1);
    this->chart_.resize(420, 200);
    EXPECT_NO_THROW(QApplication::processEvents());
    unsetenv("JX_TRACE");
    trace::ResetForTesting();

    // The error goes to the trace under the chart's name.
    std::ifstream in(file, std::ios::binary);
    const std::string expected = std::string("\t") + Expected<TypeParam>::traceName + "\tResize\tERROR: ";
    int traced = 0;
    for (std::string line; std::getline(in, line);) traced += line.find(expected) != std::string::npos;
    EXPECT_EQ(traced, 1);
}

TYPED_TEST(RepositoryChartTest, TheDesignViewShowsSampleDataAndRunTimeWaitsForTheHost) {
    this->Place(false);
    ASSERT_TRUE(this->chart_.Repository());
    EXPECT_GE(this->chart_.Repository()->RecordCount(), 1);
    EXPECT_GT(Expected<TypeParam>::PlotRight(this->chart_), 0) << "and it is drawn";
    this->container_.SetUserMode(true);
    this->chart_.InitNew();
    EXPECT_FALSE(this->chart_.Repository());
}

}  // namespace
}  // namespace jxcharts::qt
