// Printing the main window's current screen, and the printer dialogs before it.
#include <array>
#include <utility>
#include <vector>

#include "charts/control_chart/qt/ControlChart.h"
#include "engine/MemberTargets.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/WaitCursor.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "viewer/shell/PrintJob.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/ScreenHelpers.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

constexpr int kMarginTwips = 720;
constexpr int kGridOrientation = 0;
constexpr int32_t kTrietoIntervalHidden = 1;

// While the page is made, the charts paint their pictures for printing; a chart whose picture no
// longer fits its size draws anew first, which keeps one.
class PrintPictures {
public:
    explicit PrintPictures(std::vector<jxcharts::qt::ControlChart*> charts) : charts_(std::move(charts)) {
        for (jxcharts::qt::ControlChart* chart : charts_) {
            if (!chart->HasPrintPicture()) chart->Refresh();
            chart->setPaintsPrintPicture(true);
        }
    }
    ~PrintPictures() {
        for (jxcharts::qt::ControlChart* chart : charts_) chart->setPaintsPrintPicture(false);
    }
    PrintPictures(const PrintPictures&) = delete;
    PrintPictures& operator=(const PrintPictures&) = delete;

private:
    std::vector<jxcharts::qt::ControlChart*> charts_;
};

}  // namespace

int frmMain::ChoosePrinter() {
    jxqt::Printer& printer = jxqt::Printer::Current();
    const auto chosen =
        ui::ShowPrinterDialog({{printer.Orientation(), printer.OutputFile()}, false, effectiveWinId()});
    if (!chosen) return 0;
    printer.setOrientation(chosen->orientation);
    if (!chosen->outputFile.empty()) printer.setOutputFile(chosen->outputFile);
    return 1;
}

void frmMain::ShowPrintSetup() {
    jxqt::Printer& printer = jxqt::Printer::Current();
    ui::ShowPrinterDialog({{printer.Orientation(), printer.OutputFile()}, true, effectiveWinId()});
}

bool frmMain::PrintCurrentScreen() {
    ui::DoEvents();
    const std::string name = frame_.viewer.currentScreen == jxselect::scrLogSheet
                                 ? frame_.viewer.appTitle
                                 : PrintDocumentName(frame_.viewer);
    // The print's road: the output rule on the name, the pages placed only whole, a failure told.
    // The screen's pages join the print under way whatever device they begin.
    return jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {name, this, false}, [&](QPrinter&) { return PrintScreenPages(name); },
        jxqt::kPrintTitle);
}

bool frmMain::PrintScreenPages(const std::string& documentName) {
    jxqt::Printer& printer = jxqt::Printer::Current();
    const int16_t orientation = printer.Orientation();
    if (frame_.viewer.currentScreen == jxselect::scrLogSheet) {
        jxqt::WaitCursor wait;
        jxgrid::PrintSettings settings;
        settings.documentName = documentName;
        settings.orientation = kGridOrientation;
        settings.marginLeft = settings.marginTop = settings.marginRight = settings.marginBottom =
            kMarginTwips;
        return VSFlexGrid1_->PrintGrid(settings, printer.Begin(settings.documentName));
    }
    if (frame_.viewer.currentScreen == jxselect::scrReport) {
        jxqt::WaitCursor wait;
        return frame_.screens.printReport && frame_.screens.printReport(false, orientation, documentName);
    }
    if (frame_.viewer.currentScreen == jxselect::scrTrieto &&
        frame_.viewer.hideTrietoInterval == kTrietoIntervalHidden) {
        jxqt::WaitCursor wait;
        return frame_.screens.printTrieto && frame_.screens.printTrieto(false, orientation, documentName);
    }
    return PrintScreenPicture();
}

bool frmMain::PrintScreenPicture() {
    const int32_t screen = frame_.viewer.currentScreen;
    const std::string name = PrintDocumentName(frame_.viewer);
    // The cursor bar stays off the printed charts: they paint the picture their last Refresh kept
    // without it, and the screen keeps its cursor. Relate shows both on the first chart's record.
    std::vector<jxcharts::qt::ControlChart*> cursored;
    if (screen == jxselect::scrControl || screen == jxselect::scrCompare) cursored = {ControlCharts_[0]};
    if (screen == jxselect::scrRelate) cursored = {ControlCharts_[0], ControlCharts_[1]};
    const int32_t record = cursored.empty() ? 0 : ControlCharts_[0]->CurrentRecord();
    ui::DoEvents();
    bool printed = false;
    {
        const PrintPictures pictures(cursored);
        jxqt::WaitCursor wait;
        CopyWindowToClipboard(*ssSplit_);
        const int16_t orientation = jxqt::Printer::Current().OrientationFor(ssSplit_->size());
        printed = PrintWindow(*ssSplit_, orientation, ScreenHeading(screen), name, name).has_value();
    }
    ui::DoEvents();
    for (jxcharts::qt::ControlChart* chart : cursored) {
        if (chart->CurrentRecord() == record) continue;
        chart->setCurrentRecord(record);
        chart->Refresh();
    }
    return printed;
}

}  // namespace viewer::qt
