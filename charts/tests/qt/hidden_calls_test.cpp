// A chart drawn with the calls that later ones paint over left out comes out pixel for pixel as the
// chart drawn call by call, at any size and with few records or with many to a pixel column.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/control_chart/ChartEnums.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/forecast/qt/Forecast.h"
#include "charts/qt/QtSurfaces.h"
#include "charts/scatter/qt/ScatterPlot.h"
#include "repository/Enums.h"

namespace jxcharts::qt {
namespace {

struct Case {
    int width, height;
    int32_t records;
};
constexpr Case kCases[] = {{500, 400, 40}, {230, 150, 3000}, {900, 320, 3000}, {640, 360, 30000}};

// Fields "X" and "Y": a slow wave with noise, spikes beyond any limit, empty cells and highlights.
jxrep::JxRepositoryPtr Noisy(int32_t records) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
    repository->Fields()->Add("Y", jxrep::jxNumeric, 8, 2);
    uint32_t seed = 12345;
    auto noise = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 1000) / 1000.0 - 0.5;
    };
    for (int32_t r = 1; r <= records; ++r)
        for (int16_t f = 1; f <= 2; ++f) {
            jxrep::DataValueType cell;
            double v = 50 + 10 * std::sin(r / 300.0 + f) + 6 * noise();
            if (r % 211 == 0) v += f == 1 ? 40 : -40;
            if (r % 97 != 0) cell.Value = vb::Variant(std::round(v * 100) / 100);
            if (r % 13 == 0) cell.Attribute = jxrep::jxAttribute_Highlight;
            repository->SetValue(r, f, cell);
        }
    return repository;
}

QtImageSurface& SurfaceOf(ChartWidget& chart) {
    return dynamic_cast<QtImageSurface&>(chart.OwnSurface());
}

// The chart as shown after draw(), with its children (the navigation bar, the markers), leaving
// out hidden calls or painting every one.
template <class Draw>
QImage Drawn(ChartWidget& chart, bool leaveOut, Draw draw) {
    SurfaceOf(chart).SetLeaveOutHidden(leaveOut);
    draw();
    QImage image = chart.grab().toImage();
    SurfaceOf(chart).SetLeaveOutHidden(true);
    return image;
}

template <class Draw>
void ExpectSameEitherWay(ChartWidget& chart, const std::string& what, Draw draw) {
    const QImage everyCall = Drawn(chart, false, draw);
    const QImage leftOut = Drawn(chart, true, draw);
    ASSERT_EQ(everyCall.size(), leftOut.size()) << what;
    int differing = 0;
    for (int y = 0; y < everyCall.height(); ++y)
        for (int x = 0; x < everyCall.width(); ++x) differing += everyCall.pixel(x, y) != leftOut.pixel(x, y);
    EXPECT_EQ(differing, 0) << what;
}

class HiddenCallsTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        testing::App();
    }
    ControlContainer container_;
};

TEST_F(HiddenCallsTest, ControlChartInEveryStyle) {
    for (const Case& c : kCases)
        for (int32_t style : {CSC_POINTS, CSC_LINES, CSC_BARS}) {
            ControlChart chart;
            container_.Attach(chart);
            chart.InitNew();
            chart.resize(c.width, c.height);
            chart.setRepository(Noisy(c.records));
            chart.setControlChartStyle(style);
            chart.setShowRangeChart(style == CSC_LINES);
            chart.setShowTickMarks(style == CSC_POINTS);
            chart.setCurrentRecord(c.records / 3);
            const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                                     std::to_string(c.records) + " records, style " + std::to_string(style);
            ExpectSameEitherWay(chart, what, [&] { chart.Refresh(); });
            if (c.records == 30000 && style == CSC_LINES) {
                EXPECT_TRUE(chart.grab().save(testing::OutputPath("charts_hidden_calls_control.png")));
            }
            container_.Detach(chart);
        }
}

// A chart of the last records refreshed after each new one, as a viewer watching a production line
// refreshes it all day: its points move each time, and what it keeps of the shapes it drew is that
// of its last drawings. Drawn twice more on the same records, it keeps what a chart drawn once on
// them keeps.
TEST_F(HiddenCallsTest, ARefreshedChartKeepsTheShapesOfItsLastDrawingsOnly) {
    constexpr int32_t kRecords = 300;
    for (int32_t style : {CSC_POINTS, CSC_LINES, CSC_BARS}) {
        const jxrep::JxRepositoryPtr samples = Noisy(kRecords + 200);
        jxrep::JxRepositoryPtr repository = Noisy(kRecords);
        auto drawn = [&](ControlChart& chart) {
            chart.Refresh();
            chart.BackImage();
        };
        auto placed = [&](ControlChart& chart) {
            container_.Attach(chart);
            chart.InitNew();
            chart.resize(640, 360);
            chart.setRepository(repository);
            chart.setControlChartStyle(style);
            chart.setShowRangeChart(style == CSC_LINES);
        };
        ControlChart watching;
        placed(watching);
        for (int32_t refresh = 1; refresh <= 200; ++refresh) {
            for (int32_t r = 1; r <= kRecords; ++r)
                for (int16_t f = 1; f <= 2; ++f) {
                    jxrep::DataValueType cell;
                    samples->GetValue(r + refresh, f, cell);
                    repository->SetValue(r, f, cell);
                }
            drawn(watching);
        }
        drawn(watching);
        drawn(watching);
        ControlChart once;
        placed(once);
        drawn(once);
        EXPECT_GT(SurfaceOf(once).KnownShapes(), 0u);
        EXPECT_EQ(SurfaceOf(watching).KnownShapes(), SurfaceOf(once).KnownShapes()) << "style " << style;
        container_.Detach(once);
        container_.Detach(watching);
    }
}

TEST_F(HiddenCallsTest, ForecastChart) {
    for (const Case& c : kCases) {
        Forecast chart;
        container_.Attach(chart);
        chart.InitNew();
        chart.resize(c.width, c.height);
        chart.setRepository(Noisy(c.records));
        chart.setCurrentRecord(c.records / 2);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                                 std::to_string(c.records) + " records";
        ExpectSameEitherWay(chart, what, [&] { chart.Refresh(); });
        container_.Detach(chart);
    }
}

TEST_F(HiddenCallsTest, ScatterPlot) {
    for (const Case& c : kCases) {
        ScatterPlot chart;
        container_.Attach(chart);
        chart.InitNew();
        chart.resize(c.width, c.height);
        chart.setRepository(Noisy(c.records));
        chart.setxField(1);
        chart.setyField(2);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                                 std::to_string(c.records) + " records";
        ExpectSameEitherWay(chart, what, [&] { chart.Refresh(); });
        container_.Detach(chart);
    }
}

}  // namespace
}  // namespace jxcharts::qt
