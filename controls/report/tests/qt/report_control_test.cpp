/*
 * Drives the report control as a live widget: it shows the four kinds of report and checks column
 * widths, printing, exports, the clipboard, tooltips and saved properties. ReportControlTest joins
 * a running Qt application with the data of ReportFixture. A test first calls Variables to fill
 * two variables and the selection, then shows a report, and only then prints, exports or copies
 * it. The printer is shared by the whole process, so the tests that redirect it to a file reset it
 * when they are done.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <thread>
#include <vector>

#include "controls/report/qt/JXreportControl.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/qt/Printer.h"
#include "platform/qt/tests/QtTestApp.h"
#include "repository/StatDefinitions.h"
#include "testing/PrintTargets.h"

namespace jxreport::testing {
namespace {

using namespace jxrep;

// Serves as the first base class of the fixture. Bases are constructed in order and before
// members, so the application exists before the control, and a QWidget cannot be made without one.
struct WithApp {
    WithApp() { qttest::App(); }
};

// Qt makes its stores of each thread's font state when text is first measured and ends them at
// exit, before the helper threads that were started ahead of them: a helper that measured text
// would then leave its state behind. A program shows text before its reports fit columns on helper
// threads; this one measures text before its first test, as the core tests start helpers.
class TextFirst : public ::testing::Environment {
public:
    void SetUp() override { QFontMetrics(qttest::App().font()).horizontalAdvance(QStringLiteral("W")); }
};
// The call runs while statics are initialised, which is before any test starts, and the constant
// exists only to make that happen. GoogleTest takes ownership of the environment, so it must not
// be deleted here.
[[maybe_unused]] const ::testing::Environment* const kTextFirst =
    ::testing::AddGlobalTestEnvironment(new TextFirst);

class ReportControlTest : public WithApp, public ReportFixture {
protected:
    // Fills what the reports below read: two variables, which get the numbers 3 and 4, four
    // records and two selected statistics. Record 1 holds 1.25 and 2.5, record 4 holds 4.25 and
    // 8.5. The statistics are set by hand and not worked out from the records, and only the first
    // variable's Cpk is highlighted.
    void Variables(const std::string& firstName = "Bore_Depth") {
        const int32_t a = AddVariable(firstName), b = AddVariable("Wall_Thickness");
        for (int32_t r = 1; r <= 4; ++r) AddRow(r, {std::to_string(r) + ".25", std::to_string(2 * r) + ".5"});
        SetRange2(1, 4);
        Select(DST_NUMPOINTS);
        Select(DST_CPK);
        SetStat(a, DST_NUMPOINTS, 4, "4");
        SetStat(a, DST_CPK, 0.8, "0.800", true);
        SetStat(b, DST_NUMPOINTS, 4, "4");
        SetStat(b, DST_CPK, 1.9, "1.900");
        select->setReportHeader("%App_Title% statistics~%View_Name%");
        select->setReportFooter("Checked by: ________");
        select->setCurrentViewName("Week 12");
    }
    // Splits the four records of Variables into two halves to compare: range 3 covers records 1 to
    // 2, range 4 covers records 3 to 4.
    void CompareRanges() {
        for (int32_t range : {3, 4}) {
            rep->TibSelections()->Item(vb::Variant(range))->setStartIndex(range == 3 ? 1 : 3);
            rep->TibSelections()->Item(vb::Variant(range))->setEndIndex(range == 3 ? 2 : 4);
        }
    }
    // Leaves a picture in the build folder for a person to look at. Only the saving is checked;
    // the picture is compared with nothing.
    void Screenshot(const std::string& name) {
        control.resize(640, 300);
        control.show();
        (void)QTest::qWaitForWindowExposed(&control);
        const QString path = QString::fromStdString(std::string(JX_BUILD_DIR) + "/" + name + ".png");
        ASSERT_TRUE(control.grab().save(path));
    }
    // Counts page objects in the raw bytes of the PDF. The line end in the pattern keeps the page
    // tree's "/Type /Pages" from being counted. A file that cannot be opened gives -1, which sets
    // "no file" apart from a file with no pages.
    int PdfPages(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        return static_cast<int>(file.readAll().count("/Type /Page\n"));
    }

    // Being a member of the derived class, the control is destroyed before the report data held by
    // the ReportFixture base.
    qt::JXreportControl control;
};

TEST_F(ReportControlTest, StatisticsReportScreenshot) {
    Variables();
    select->setReportIncludeDetails(true);
    control.ShowReport(*rep, *select);
    EXPECT_EQ(control.ReportKind(), 1);
    // The title rows and the one heading row below them stay in place while the body scrolls.
    EXPECT_EQ(control.Grid().Model().FrozenRows(), control.TitleRowCount() + 1);
    Screenshot("report_statistics");
}

TEST_F(ReportControlTest, ColumnsFitTheWidestLineInTheControlsFont) {
    Variables();
    select->setReportIncludeDetails(true);
    control.ShowReport(*rep, *select);
    auto& grid = control.Grid();
    const QFont font = grid.Look().font;
    const int heading = control.TitleRowCount();
    // The widest line of each column of the table, as a whole text measures it, in twips at 96 dpi.
    for (int c = 0; c < grid.Model().Cols(); ++c) {
        int widest = 0;
        // The title rows are left out, as a long title must not widen the columns of the table.
        for (int r = heading; r < heading + control.TableRowCount(); ++r) {
            const std::string text = grid.Model().TextMatrix(r, c);
            if (!text.empty()) widest = std::max(widest, grid.TextWidth(text, font));
        }
        // At 96 dpi a pixel is 1440 / 96 = 15 twips, and 100 twips are added as a margin. A widest
        // line of 80 pixels thus gives 1300, and a column with no text at all gives 100.
        EXPECT_EQ(grid.Model().ColWidth(c), widest * 15 + 100) << c;
    }
}

// The control's fitting on several threads (each with font metrics of its own) gives the widths of
// its fitting on one; a bound grid is fitted on one thread.
TEST_F(ReportControlTest, ALongReportFitsOnThreadsAsOnOneThread) {
    Variables();
    control.ShowReport(*rep, *select);  // the sheet follows the control's font
    const ReportSheet& sheet = control.Sheet();
    ASSERT_TRUE(sheet.measure && sheet.threadMeasure);
    jxgrid::GridModel tall;
    constexpr int kRows = 3 * 4096 + 11;
    tall.SetCols(3);
    tall.SetRows(kRows);
    for (int r = 0; r < kRows; ++r) {
        tall.SetTextMatrix(r, 0, std::to_string(r * 7 % 1013) + ".25");
        tall.SetTextMatrix(r, 1, r % 4 ? "2024-03-04" : "2024-03-04\r\n10:00:00");
        tall.SetTextMatrix(r, 2, r % 2 ? "WWWW" : "iiiiii");
    }
    // The widest texts stand in the last row, in the middle and in the last row but one. If the
    // rows of one thread were left out or their result lost, a column would come out too narrow.
    tall.SetTextMatrix(kRows - 1, 0, "MMMM.MM");
    tall.SetTextMatrix(kRows / 2, 1, "Date\r\nTime of the widest caption");
    tall.SetTextMatrix(kRows - 2, 2, "WWWWWWWW");
    // Bold text is measured with a font of its own, so bold cells are put both near the start and
    // near the end of the rows.
    tall.SetBold(kRows - 2, 2, true);
    tall.SetBold(100, 2, true);
    int made = 0;
    // Counts how often a measure for a further thread is asked for, which tells whether the
    // fitting was spread over threads at all.
    const jxgrid::TextMeasureMaker counted = [&] {
        ++made;
        return sheet.threadMeasure();
    };
    auto widths = [&](const jxgrid::GridModel& grid) {
        std::vector<int> all;
        for (int c = 0; c < grid.Cols(); ++c) all.push_back(grid.ColWidth(c));
        return all;
    };
    // Without a maker of measures the fitting stays on the calling thread, and its widths are the
    // reference for the call below.
    tall.AutoSize(0, 2, true, kFitExtraTwips, sheet.measure);
    const std::vector<int> oneThread = widths(tall);
    const QFont font = control.Grid().Look().font;
    // A text of several lines counts with its widest line, not with all of its lines put end to
    // end.
    EXPECT_EQ(oneThread[1], control.Grid().TextWidth("Time of the widest caption", font) * 15 + 100);
    tall.AutoSize(0, 2, true, kFitExtraTwips, sheet.measure, counted);
    EXPECT_EQ(widths(tall), oneThread);
    // On a machine with a single processor no helper need be started, so the count is checked only
    // where there are more.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(made, 0);
    }

    // A source as long as the grid above, so that its length alone would be enough for several
    // threads. Its widest text lies deep inside, in record 9000.
    struct Records : jxgrid::GridDataSource {
        int FieldCount() const override { return 2; }
        int RecordCount() const override { return 3 * 4096; }
        std::string FieldName(int field) const override { return "F" + std::to_string(field); }
        std::string Data(int field, int record) const override {
            return record == 9000 && field == 1 ? "the widest record" : std::to_string(record);
        }
        void SetData(int, int, const std::string&) override {}
    } records;
    // Declared after the source, so the grid is destroyed first and never outlives the records it
    // points to.
    jxgrid::GridModel bound;
    bound.SetDataSource(&records);
    made = 0;
    // Field 1 of the source is shown in column 2, as the fields start at column 1. The count must
    // stay at zero although a maker is passed.
    bound.AutoSize(1, 2, false, kFitExtraTwips, sheet.measure, counted);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(bound.ColWidth(2), control.Grid().TextWidth("the widest record", font) * 15 + 100);
}

TEST_F(ReportControlTest, OtherReportsScreenshots) {
    Variables();
    CompareRanges();
    control.ShowComparisonReport(*rep, *select, 3, 3, 3, 4);
    EXPECT_EQ(control.ReportKind(), 2);
    Screenshot("report_comparison");
    auto rule = std::make_shared<jxRule>();
    rule->setName("Beyond control limits");
    rule->setWeight(3);
    // Gives the second variable a broken rule, so the summary has a violation to list.
    rep->Fields()->Item(vb::Variant(4))->Selections()->Item(vb::Variant(2))->setRuleViolation(rule);
    control.ShowSummaryReport(*rep, *select);
    EXPECT_EQ(control.ReportKind(), 3);
    EXPECT_TRUE(control.Grid().ExtendLastCol());
    Screenshot("report_summary");
    // The relationship report sets the current variable against the others. With only two
    // variables that leaves one result, as checked below.
    rep->setCurrentField(3);
    control.ShowRelationshipReport(*rep, *select);
    EXPECT_EQ(control.ReportKind(), 4);
    EXPECT_EQ(control.RelationshipResults().size(), 1u);
    Screenshot("report_relationship");
}

TEST_F(ReportControlTest, PrintsOnePagePerKindAndNothingBeforeAReport) {
    Variables();
    const QString path = QString::fromStdString((temp / "report.pdf").string());
    std::string docName;
    auto print = [&] {
        // The old file is removed first, so the page count belongs to this print alone and a print
        // that does nothing shows up as -1.
        QFile::remove(path);
        jxqt::Printer::Current().setOutputFile(path.toStdString());
        control.PrintReport(false, 2, "");
        docName = jxqt::Printer::Current().Device().docName().toStdString();
        return PdfPages(path);
    };
    CompareRanges();
    EXPECT_EQ(print(), -1);  // nothing shown yet: no file
    control.ShowReport(*rep, *select);
    EXPECT_EQ(print(), 1);
    control.ShowComparisonReport(*rep, *select, 3, 3, 3, 4);
    EXPECT_EQ(print(), 1);
    control.ShowSummaryReport(*rep, *select);
    EXPECT_EQ(print(), 1);
    rep->setCurrentField(3);
    control.ShowRelationshipReport(*rep, *select);
    EXPECT_EQ(print(), 1);
    // The title passed to PrintReport is empty, so the document is named after today's date in the
    // system's short format.
    EXPECT_EQ(docName, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString());
    // The printer outlives this test. Without the reset, a later print in the same process would
    // still go to this file.
    jxqt::Printer::Current().Reset();
}

TEST_F(ReportControlTest, WithoutAGivenPrinterTheReportPrintsIntoTheProcessPrintersFile) {
    Variables();
    CompareRanges();
    const std::string path = (temp / "chosen.pdf").string();
    // Drops whatever an earlier test may have left set on the shared printer before the output
    // file is chosen.
    jxqt::Printer::Current().Reset();
    jxqt::Printer::Current().setOutputFile(path);
    EXPECT_FALSE(control.PrintReport(false, 1, "Line 1"));  // no report yet
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    control.ShowReport(*rep, *select);
    EXPECT_TRUE(control.PrintReport(false, 1, "Line 1"));
    EXPECT_EQ(PdfPages(QString::fromStdString(path)), 1);
    // A file in a folder that does not exist cannot be made, and the failure must come back as
    // false.
    jxqt::Printer::Current().setOutputFile((temp / "no folder" / "x.pdf").string());
    EXPECT_FALSE(control.PrintReport(false, 1, "Line 1"));
    jxqt::Printer::Current().Reset();
}

// The report printing on its own (a script's ExportReport "PRINTER") holds its file to the output
// rule and puts it in place only whole: each refused file or a full disk is told, nothing changed.
TEST_F(ReportControlTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    Variables();
    // A report has to be shown first, since without one there is nothing to print and no file
    // would be tried.
    control.ShowReport(*rep, *select);
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { control.ExportReport("", "PRINTER", "Line 1"); });
}

TEST_F(ReportControlTest, ExportTypesInAnyCaseAndItsMessages) {
    Variables();
    control.ShowReport(*rep, *select);
    control.ExportReport((temp / "a.csv").string(), "exportcsv");
    // The underscore of Bore_Depth is shown as a blank, and the Cpk text 0.800 is shortened to 0.8
    // by the number rules of the CSV output.
    EXPECT_NE(temp.Read("a.csv").find("\"V3 - Bore Depth\",4,0.8"), std::string::npos);
    control.ExportReport((temp / "b.csv").string(), "AppendCsv");
    EXPECT_EQ(temp.Read("b.csv"), temp.Read("a.csv"));
    // Exports that succeed stay silent, so the two messages read further down come from the two
    // failing calls alone, in the order of those calls.
    EXPECT_TRUE(ui::headless::Log().empty());
    control.ExportReport((temp / "c.csv").string(), "csv");
    const std::string missing = (temp / "missing" / "d.csv").string();
    control.ExportReport(missing, "EXPORTCSV");
    const auto& log = ui::headless::Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].prompt, "Error - Invalid Export File Type!");
    EXPECT_EQ(log[0].title, "JXreport");
    EXPECT_EQ(log[1].prompt, "Error Exporting to file '" + missing + "'");
}

TEST_F(ReportControlTest, CopyPutsPlainTextOnTheClipboard) {
    Variables();
    control.ShowSummaryReport(*rep, *select);
    control.CopyReport();
    const std::string text = QApplication::clipboard()->text().toStdString();
    // The title is 26 characters and its line end two more. The comparison thus also shows that no
    // tabs follow the title for the empty cells beside it.
    EXPECT_EQ(text.substr(0, 28), "Summary of Rule Violations\r\n");
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

TEST_F(ReportControlTest, TooltipChangesOncePerCell) {
    Variables();
    control.ShowReport(*rep, *select);
    control.resize(640, 300);
    control.show();
    (void)QTest::qWaitForWindowExposed(&control);
    auto& grid = control.Grid();
    // The heading is the row right after the title rows, so one further down is the first
    // variable. Its last column holds the highlighted Cpk.
    const int row = control.TitleRowCount() + 1, col = grid.Model().Cols() - 1;
    const QRect cell = grid.CellRect(row, col);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseMove(grid.viewport(), cell.center());
    EXPECT_EQ(control.LastTipCell(), std::make_pair(row, col));
    EXPECT_EQ(grid.toolTip().toStdString(), "  ");
    // A marker the control would never set itself. If moving within the same cell rebuilt the tip,
    // the marker would be gone.
    grid.setToolTip("kept");
    QTest::mouseMove(grid.viewport(), cell.center() + QPoint(1, 0));
    EXPECT_EQ(grid.toolTip().toStdString(), "kept");  // same cell: nothing happens
    QTest::mouseMove(grid.viewport(), grid.CellRect(row, 0).center());
    EXPECT_EQ(grid.toolTip().toStdString(), "");
}

// A variable's name is stored text of the ANSI code page, on the clipboard and in the cell's tip.
TEST_F(ReportControlTest, StoredTextReachesTheClipboardAndTheTipInTheAnsiCodePage) {
    // The byte FC is the letter ü in the Western Windows code page, but on its own it is not valid
    // UTF-8. Text decoded the wrong way would therefore not contain the expected name.
    Variables("M\xFCller");
    Stat(3, DST_CPK).SetHighlightReason("M\xFCller");  // the highlighted Cpk of the first variable
    control.ShowReport(*rep, *select);
    control.CopyReport();
    const QString expected = QString::fromUtf8("M\u00fcller");
    EXPECT_TRUE(QApplication::clipboard()->text().contains(expected))
        << QApplication::clipboard()->text().toStdString();
    control.resize(640, 300);
    control.show();
    (void)QTest::qWaitForWindowExposed(&control);
    auto& grid = control.Grid();
    QRect named;
    // Looks for the cell through its data text, where the highlight reason is found, and stops
    // after the first row that has it. The report was laid out and shown before this, as the
    // cell's rectangle is needed to place the mouse.
    for (int row = 0; row < grid.Model().Rows() && named.isNull(); ++row)
        for (int col = 0; col < grid.Model().Cols(); ++col)
            if (grid.Model().CellDataText(row, col).find('\xFC') != std::string::npos)
                named = grid.CellRect(row, col);
    ASSERT_FALSE(named.isEmpty());
    QTest::mouseMove(grid.viewport(), named.center());
    EXPECT_TRUE(grid.toolTip().contains(expected)) << grid.toolTip().toStdString();
}

TEST_F(ReportControlTest, FontAndEnabledPersistAndNothingIsIgnored) {
    jxcharts::ControlContainer container;
    control.SetSite(&container);
    // A new control takes its font from its container, so the site has to be set before this call.
    control.InitNew();
    EXPECT_TRUE(control.Enabled());
    EXPECT_EQ(control.Font(), container.Ambient().Font);
    jxcharts::StdFont font;
    font.Name = "DejaVu Sans";
    font.Size = 12;
    control.setFont(font);
    control.setEnabled(false);
    jxcharts::PropertyBag bag;
    control.Save(bag);
    qt::JXreportControl restored;
    restored.SetSite(&container);
    // Loading takes the place of InitNew for the second control. It sits in the same container, so
    // the saved font must win over the container's own.
    restored.Load(bag);
    EXPECT_EQ(restored.Font(), font);
    EXPECT_FALSE(restored.Enabled());
    // Checks the grid as well as the property, since the font must be applied to what is drawn and
    // not merely be stored.
    EXPECT_EQ(restored.Grid().Look().font.pointSizeF(), control.Grid().Look().font.pointSizeF());
}

}  // namespace
}  // namespace jxreport::testing
