// What both charts of the histogram family do alike: the cursor line that follows a dragging left
// button over the classes, reported with its bar and shown on the window at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include "PagedChartFixture.h"
#include "charts/forecasthg/qt/ForecastHG.h"
#include "charts/histogram/qt/Histogram.h"

namespace jxcharts::qt {
namespace {

using namespace jxcharts::qt::testing;

// Counts the paint events of the object it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

template <class C>
class HistogramCursorTest : public PagedChartTest<C> {
protected:
    HistogramCursorTest() : PagedChartTest<C>("Chart1") {}

    // Forty rising values, counted and drawn on a window on the screen.
    void ShowRising() {
        std::vector<std::optional<double>> values;
        for (int i = 1; i <= 40; ++i) values.emplace_back(10 + 0.5 * i + (i * 7 % 5) * 0.3);
        this->repository_ = this->WithValues(values);
        this->chart_.setRepository(this->repository_);
        this->chart_.show();
        this->chart_.Refresh();
        QApplication::processEvents();
    }
    float MiddleY() const { return (this->chart_.ChartTop() + this->chart_.ChartBottom()) / 2.0f; }
};

using HistogramFamily = ::testing::Types<Histogram, ForecastHG>;
TYPED_TEST_SUITE(HistogramCursorTest, HistogramFamily);

TYPED_TEST(HistogramCursorTest, ADragOverTheClassesReportsTheBarAndShowsTheLineAtOnce) {
    this->ShowRising();
    ASSERT_GT(this->chart_.BarCount(), 0);
    std::vector<int16_t> bars;
    this->chart_.OnCursorBarMove.Connect(
        [&](int16_t bar, int32_t, double, double, double, double, double&) { bars.push_back(bar); });
    PaintCounter counter;
    this->chart_.installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;  // the window is up to date

    this->Move(Qt::LeftButton, this->MiddleY());
    QApplication::processEvents();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_GE(bars[0], 1);
    EXPECT_LE(bars[0], this->chart_.BarCount());
    EXPECT_NE(this->chart_.CursorY(), 0) << "the line is drawn";
    EXPECT_GE(counter.paints, 1) << "and the window shows it";
}

TYPED_TEST(HistogramCursorTest, OnlyTheLeftButtonOverTheChartMovesTheLine) {
    this->ShowRising();
    int reports = 0, moves = 0;
    this->chart_.OnCursorBarMove.Connect(
        [&](int16_t, int32_t, double, double, double, double, double&) { ++reports; });
    this->chart_.MouseMove.Connect([&](int16_t&, int16_t&, float&, float&) { ++moves; });
    struct Case {
        const char* what;
        Qt::MouseButtons buttons;
        float y;
    };
    const float below = static_cast<float>(this->chart_.ChartBottom() + 1);
    for (const Case& c : {Case{"no button", Qt::NoButton, this->MiddleY()},
                          Case{"right button", Qt::RightButton, this->MiddleY()},
                          Case{"both buttons", Qt::LeftButton | Qt::RightButton, this->MiddleY()},
                          Case{"below the chart", Qt::LeftButton, below}}) {
        this->Move(c.buttons, c.y);
        EXPECT_EQ(reports, 0) << c.what;
        EXPECT_EQ(this->chart_.CursorY(), 0) << c.what;
    }
    EXPECT_EQ(moves, 4) << "every move is raised";
}

// Resized, the chart answers at its new size at once: a press in the part the resize added hits
// the classes, and the rectangle read without a paint is the new one.
TYPED_TEST(HistogramCursorTest, AResizeSettlesTheRectangleForTheMouseAndItsReaders) {
    this->ShowRising();
    const int32_t oldBottom = this->chart_.ChartBottom();
    const float x = (this->chart_.ChartLeft() + this->chart_.ChartRight()) / 2.0f;
    int reports = 0;
    this->chart_.OnCursorBarMove.Connect(
        [&](int16_t, int32_t, double, double, double, double, double&) { ++reports; });
    this->chart_.resize(this->chart_.width(), this->chart_.height() + 100);
    const float added = static_cast<float>(oldBottom + 40);
    QMouseEvent move(QEvent::MouseMove, QPointF(x, added), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&this->chart_, &move);
    EXPECT_EQ(reports, 1) << "the press lies inside the resized chart";
    const int32_t bottom = this->chart_.ChartBottom();
    EXPECT_GT(bottom, oldBottom + 40);
    this->chart_.resize(this->chart_.width(), this->chart_.height() + 100);
    EXPECT_GT(this->chart_.ChartBottom(), bottom + 40) << "read before a paint";
}

}  // namespace
}  // namespace jxcharts::qt
