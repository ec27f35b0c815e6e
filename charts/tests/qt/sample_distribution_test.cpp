// The histogram and the capability chart of the sample application, read through the selection
// engine as the viewer reads it, on the offscreen platform.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <filesystem>

#include "QtTestSupport.h"
#include "charts/elevator/qt/Elevator.h"
#include "charts/hatchart/qt/HatChart.h"
#include "charts/histogram/qt/Histogram.h"
#include "charts/host/ControlSite.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"

namespace jxcharts::qt {
namespace {

// Gives each test its own copy of the sample files and a repository filled from them. SetUp()
// creates the application first, because the tests build widgets, and resets the view state so
// that an earlier test's selection does not carry over. It then looks up the number of the
// Diameter field.
class SampleDistribution : public ::testing::Test {
protected:
    void SetUp() override {
        testing::App();
        for (const char* ext : {".jxt", ".jxd", ".jxi"})
            std::filesystem::copy_file(std::string(JX_SAMPLES) + "/Line1" + ext,
                                       temp_ / (std::string("Line1") + ext));
        jxselect::ResetViewStateForTesting();
        auto select = jxselect::JXselect::Create();
        select->setFilename((temp_ / "Line1").string());
        select->Initialize(false);
        repository_ = std::make_shared<jxrep::JxRepository>();
        select->Refresh(repository_, false);
        for (int16_t i = 1; i <= repository_->Fields()->Count(); ++i)
            if (repository_->Fields()->Item(vb::Variant(i))->FieldName() == "Diameter") diameter_ = i;
    }

    // Declared first and so destroyed last, after the repository read from its files.
    jxtest::TempFolder temp_;
    jxrep::JxRepositoryPtr repository_;
    // Stays 0 when no field has the name, since fields are numbered from 1.
    int16_t diameter_ = 0;
    ControlContainer container_;
};

TEST_F(SampleDistribution, HistogramOfTheDiameterAndItsElevator) {
    ASSERT_GT(diameter_, 0);
    Histogram histogram;
    container_.Attach(histogram);
    histogram.InitNew();
    histogram.setRepository(repository_);
    histogram.setDataFieldIndex(diameter_);
    histogram.resize(320, 420);
    histogram.show();
    histogram.Refresh();
    EXPECT_GE(histogram.BarCount(), 15);
    EXPECT_GT(histogram.MaxFrequency(), 0);
    jxtesting::Screenshot(histogram, "sample_histogram.png");

    Elevator elevator;
    container_.Attach(elevator);
    elevator.InitNew();
    elevator.setRepository(repository_);
    elevator.setDataFieldIndex(diameter_);
    elevator.resize(360, 420);
    elevator.show();
    // Connected before the mouse move is sent, so the bar under the cursor reaches the elevator.
    // The handler holds a reference to the elevator, which must therefore exist whenever the
    // histogram raises the event.
    histogram.OnCursorBarMove.Connect(
        [&](int16_t bar, int32_t frequency, double position, double above, double below, double max,
            double& min) { elevator.DrawElevatorBar(bar, frequency, position, above, below, max, min); });
    // Halfway between the top and bottom of the plot, taken from the finished drawing, so
    // Refresh() has to come first.
    const float y = (histogram.ChartTop() + histogram.ChartBottom()) / 2.0f;
    // A move has no button of its own, hence NoButton; the left button is passed as the one held
    // down.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, y), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&histogram, &move);
    elevator.AddStat("USL", 0, histogram.PercentAbove(LimitName::USL),
                     histogram.PercentBelow(LimitName::USL));
    elevator.AddStat("LSL", 0, histogram.PercentAbove(LimitName::LSL),
                     histogram.PercentBelow(LimitName::LSL));
    // Called once both limit rows are in, so that the widths can take their text into account.
    elevator.AutoSizeColumns();
    jxtesting::Screenshot(elevator, "sample_elevator.png");
    // Both controls are locals of the test while the container belongs to the fixture, so they are
    // detached before they go.
    container_.Detach(elevator);
    container_.Detach(histogram);
}

// Draws the capability chart for the one field found in SetUp() and keeps a screenshot of it.
TEST_F(SampleDistribution, CapabilityOfEveryVariable) {
    HatChart chart;
    container_.Attach(chart);
    chart.InitNew();
    chart.setRepository(repository_);
    chart.setDataFieldIndex(diameter_);
    chart.resize(480, 360);
    chart.show();
    chart.Refresh();
    jxtesting::Screenshot(chart, "sample_hatchart.png");
    container_.Detach(chart);
}

}  // namespace
}  // namespace jxcharts::qt
