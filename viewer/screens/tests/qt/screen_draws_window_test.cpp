// The chart screens draw their charts once when shown, and printing draws none of them again: the
// page shows the pictures the charts kept without the cursor bar, as a print that redrew them
// without it did, and the screen keeps its cursor.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "charts/control_chart/qt/ControlChart.h"
#include "charts/qt/ChartWidget.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Splitter.h"
#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"
#include "viewer/screens/tests/qt/ScreenWindowFixture.h"
#include "viewer/shell/PrintJob.h"
#include "viewer/shell/qt/ScreenHelpers.h"

namespace viewer {
namespace {

struct ScreenCase {
    const char* name;
    jxselect::jxScreenTypes screen;
    std::vector<const char*> charts;  // the screen's charts
    int cursored;                     // ControlChart1 .. ControlChart<cursored> lose the cursor on the page
};

const ScreenCase kScreens[] = {
    {"Control", jxselect::scrControl, {"ControlChart1"}, 1},
    {"Compare", jxselect::scrCompare, {"ControlChart1"}, 1},
    {"Relate", jxselect::scrRelate, {"ControlChart1", "ControlChart2", "ScatterPlot1"}, 2},
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

// The page as an image at a low resolution; null when it could not be read.
QImage PageImage(const std::filesystem::path& pdf) {
    const std::string stem = pdf.string() + ".page";
    const std::string command = "pdftoppm -r 40 -png -singlefile '" + pdf.string() + "' '" + stem + "'";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

// The page above the footer, which names the time of the print.
QImage AboveFooter(const QImage& page) {
    return page.copy(0, 0, page.width(), page.height() * 96 / 100);
}

class ScreenDrawsTest : public testing::ScreenWindowFixture,
                        public ::testing::WithParamInterface<ScreenCase> {
protected:
    std::map<std::string, int64_t> Passes() {
        std::map<std::string, int64_t> passes;
        for (auto* chart : window->findChildren<jxcharts::qt::ChartWidget*>())
            passes[chart->objectName().toStdString()] = chart->DrawPasses();
        return passes;
    }
    int64_t DrawsSince(const std::map<std::string, int64_t>& before, const std::string& chart) {
        const auto now = Passes();
        const auto was = before.find(chart);
        return now.at(chart) - (was == before.end() ? 0 : was->second);
    }
    void Settle() {
        QTest::qWait(30);
        QApplication::processEvents();
    }
    // The cursored charts on one record, as the screens keep them, drawn.
    void PlaceCursors(int cursored, int32_t record) {
        for (int n = 1; n <= cursored; ++n) {
            window->ControlChart(n).setCurrentRecord(record);
            window->ControlChart(n).Refresh();
        }
        Settle();
    }
    // The page as printing made it before the charts kept their pictures: the cursored charts drawn
    // again without the cursor, the splitter copied and printed, the cursors drawn back.
    QImage PrintRedrawing(int cursored, const std::filesystem::path& pdf) {
        std::vector<int32_t> records;
        for (int n = 1; n <= cursored; ++n) {
            records.push_back(window->ControlChart(n).CurrentRecord());
            window->ControlChart(n).setCurrentRecord(0);
            window->ControlChart(n).Refresh();
            withoutCursor.push_back(window->ControlChart(n).BackImage().copy());
        }
        Settle();
        const QImage picture = window->ssSplit().grab().toImage();
        jxqt::Printer::Current().setOutputFile(pdf.string());
        const std::string name = PrintDocumentName(TheViewerState());
        const int16_t orientation = jxqt::Printer::Current().OrientationFor(window->ssSplit().size());
        EXPECT_TRUE(qt::PrintWindow(window->ssSplit(), orientation,
                                    ScreenHeading(TheViewerState().currentScreen), name, name));
        for (int n = 1; n <= cursored; ++n) {
            window->ControlChart(n).setCurrentRecord(records[static_cast<size_t>(n - 1)]);
            window->ControlChart(n).Refresh();
        }
        Settle();
        return picture;
    }

    jxtest::TempFolder temp;
    std::vector<QImage> withoutCursor;  // each cursored chart as PrintRedrawing drew it
};

TEST_P(ScreenDrawsTest, AShownScreenDrawsEachChartOnce) {
    const ScreenCase& c = GetParam();
    Open();
    window->show();
    Settle();
    // The first visit builds the charts before the panes are placed; they draw at the size shown.
    const auto first = Passes();
    Show(c.screen);
    Settle();
    for (const char* chart : c.charts) EXPECT_EQ(DrawsSince(first, chart), 1) << chart;
    // The screen comes back to the same panes.
    Show(jxselect::scrLogSheet);
    Settle();
    const auto before = Passes();
    Show(c.screen);
    Settle();
    for (const char* chart : c.charts) EXPECT_EQ(DrawsSince(before, chart), 1) << chart;
    // The statistics box sizes its pane to its columns after the histogram is drawn, so the
    // histogram may draw once more at its final size; never more.
    if (c.screen != jxselect::scrRelate) {
        EXPECT_LE(DrawsSince(before, "Histogram1"), 2);
    }
    // Resized, each chart draws once at the size it is then seen at.
    const auto resized = Passes();
    window->resize(window->width() - 40, window->height() - 30);
    window->resize(window->width() - 40, window->height() - 30);
    Settle();
    window->ssSplit().grab();
    for (const char* chart : c.charts) EXPECT_EQ(DrawsSince(resized, chart), 1) << chart;
}

// Opening lays the bars out anew (the toolbar's captions and the status bar's texts come with the
// application); a screen switched to before the window has laid them out still draws its charts
// once, at the size they keep.
TEST_P(ScreenDrawsTest, AScreenSwitchedToRightAfterTheOpenDrawsAtTheSizeItKeeps) {
    const ScreenCase& c = GetParam();
    Open();
    ASSERT_TRUE(window->isVisible());
    std::vector<QSize> drawnAt;
    window->ControlChart(1).BeforeDrawAxis.Connect(
        [&](int32_t, int32_t, std::string&, std::string&, int32_t&, int32_t&) {
            drawnAt.push_back(window->ControlChart(1).size());
        });
    const auto before = Passes();
    Show(c.screen);
    Settle();
    for (const char* chart : c.charts) EXPECT_EQ(DrawsSince(before, chart), 1) << chart;
    ASSERT_FALSE(drawnAt.empty());
    for (const QSize& size : drawnAt) EXPECT_EQ(size, window->ControlChart(1).size());
}

TEST_P(ScreenDrawsTest, PrintingDrawsNoChartAndThePageLeavesTheCursorsOut) {
    const ScreenCase& c = GetParam();
    Open();
    window->show();
    Show(c.screen);
    Settle();
    constexpr int32_t kRecord = 7;
    PlaceCursors(c.cursored, kRecord);
    const QImage referencePicture = PrintRedrawing(c.cursored, temp / "redrawn.pdf");

    std::vector<QImage> shown;
    for (int n = 1; n <= c.cursored; ++n) shown.push_back(window->ControlChart(n).BackImage().copy());
    const auto before = Passes();
    jxqt::Printer::Current().setOutputFile((temp / "printed.pdf").string());
    ASSERT_TRUE(window->PrintCurrentScreen());
    QApplication::processEvents();
    for (const auto& [chart, passes] : Passes()) EXPECT_EQ(passes, before.at(chart)) << chart;

    // The picture printed, as the clipboard keeps it, is the one drawn without the cursors.
    const QImage copied = jxqt::ClipboardImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, referencePicture.convertToFormat(QImage::Format_RGB32));
    const QImage redrawn = PageImage(temp / "redrawn.pdf"), printed = PageImage(temp / "printed.pdf");
    ASSERT_FALSE(redrawn.isNull());
    EXPECT_EQ(AboveFooter(printed), AboveFooter(redrawn));
    printed.save(QString::fromStdString(std::string(JX_SCREENSHOTS) + "/screens_printed_" + c.name + ".png"));

    // The screen still shows each cursor where it was.
    for (int n = 1; n <= c.cursored; ++n) {
        jxcharts::qt::ControlChart& chart = window->ControlChart(n);
        EXPECT_EQ(chart.CurrentRecord(), kRecord) << n;
        EXPECT_TRUE(chart.CursorVisible()) << n;
        EXPECT_EQ(chart.BackImage(), shown[static_cast<size_t>(n - 1)]) << n;
        EXPECT_NE(chart.BackImage(), withoutCursor[static_cast<size_t>(n - 1)]) << n;
    }
    // Relate: a second chart on another record comes back on the first chart's.
    if (c.cursored < 2) return;
    jxcharts::qt::ControlChart& second = window->ControlChart(2);
    second.setCurrentRecord(kRecord + 2);
    second.Refresh();
    ASSERT_TRUE(window->PrintCurrentScreen());
    EXPECT_EQ(second.CurrentRecord(), kRecord);
    EXPECT_FLOAT_EQ(second.CursorX(), second.GetPointPosition(kRecord));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenDrawsTest, ::testing::ValuesIn(kScreens));

}  // namespace
}  // namespace viewer
