/*
 * Puts the report grid into a Qt widget and joins it to the report builders and the outputs. Each
 * report method calls BeginReport, lets a builder fill the sheet and the state, and calls
 * EndReport to carry the sheet's look over to the grid. The sheet works on the grid's own model,
 * so printing, CSV, HTML and the clipboard use whatever report was built last. Property changes
 * made through the public setters are announced, while loading and initialising go past them.
 */
#include "controls/report/qt/JXreportControl.h"

#include <QDate>
#include <QFontMetrics>
#include <QLocale>
#include <QPrinter>
#include <QToolTip>

#include "charts/qt/QtPainting.h"
#include "controls/report/ComparisonReport.h"
#include "controls/report/ReportText.h"
#include "controls/report/StatisticsReport.h"
#include "controls/report/SummaryReport.h"
#include "engine/MemberTargets.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxreport::qt {

namespace {
constexpr const char* kTitle = "JXreport";
constexpr const char* kInvalidExportType = "Error - Invalid Export File Type!";
// Half an inch, at 1440 twips to the inch.
constexpr int kPrintMarginTwips = 720;
}  // namespace

// The sheet refers to the grid's model, so grid_ must be declared before sheet_. The grid is a
// child of this widget, and Qt deletes it along with the parent.
JXreportControl::JXreportControl(QWidget* parent)
    : QWidget(parent), grid_(new jxgrid::Grid(this)), sheet_(grid_->Model()) {
    resize(jxqt::TwipsToPixels(kDesignWidthTwips), jxqt::TwipsToPixels(kDesignHeightTwips));
    grid_->setGeometry(rect());
    grid_->SetHighLight(jxgrid::gridHighlightNever);
    grid_->SetFocusRect(jxgrid::gridFocusNone);
    // The grid always draws its lines; in the back colour they stay out of sight, so the report's
    // own borders are the only lines that show.
    grid_->Look().gridColor = kNearWhite;
    grid_->Look().gridColorFixed = kNearWhite;
    grid_->MouseMove.Connect([this](int, int, int x, int y) { ShowTip(grid_->HitTest(QPoint(x, y))); });
    ApplyFont(font_);
}

JXreportControl::~JXreportControl() = default;

const com::PropertyTable<JXreportControl>& JXreportControl::Persisted() {
    // Built on the first call and shared by all controls. The setters here avoid setEnabled and
    // setFont of this class, so reading saved properties announces no change. The default font is
    // the container's ambient font, asked for through the control at hand and not fixed in the
    // table.
    static const auto table = [] {
        com::PropertyTable<JXreportControl> t;
        t.Key<bool>(
             "Enabled", [](const Self& c) { return c.Enabled(); },
             [](Self& c, bool v) { c.QWidget::setEnabled(v); }, true)
            .KeyWithDefault<jxcharts::StdFont>(
                "Font", [](const Self& c) { return c.font_; },
                [](Self& c, jxcharts::StdFont f) { c.ApplyFont(f); },
                [](const Self& c) { return c.Ambient().Font; });
        return t;
    }();
    return table;
}

// Takes the same quiet path as loading: the values are set without PropertyChanged.
void JXreportControl::InitProperties() {
    QWidget::setEnabled(true);
    ApplyFont(Ambient().Font);
}

void JXreportControl::ReadProperties(const jxcharts::PropertyBag& bag) {
    Persisted().Read(*this, bag);
}

void JXreportControl::WriteProperties(jxcharts::PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void JXreportControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid_->setGeometry(rect());
}

void JXreportControl::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}

void JXreportControl::setFont(const jxcharts::StdFont& font) {
    ApplyFont(font);
    PropertyChanged("Font");
}

// Shared by the constructor, loading and setFont. The widget and the grid get the same font, and
// LookChanged must follow the change to the look. Row heights and column widths of a report are
// measured from this font in BeginReport, so a new font reaches them with the next report.
void JXreportControl::ApplyFont(const jxcharts::StdFont& font) {
    font_ = font;
    const QFont qfont = jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(font, 96));
    QWidget::setFont(qfont);
    grid_->Look().font = qfont;
    grid_->LookChanged();
}

void JXreportControl::BeginReport() {
    const QFontMetrics metrics(grid_->Look().font);
    // The height of a capital W stands for the text height in the sheet, in whole twips.
    sheet_.textHeight = jxqt::PixelsToWholeTwips(metrics.boundingRect(QStringLiteral("W")).height());
    // Fitting hands single lines, all measured in the regular face; the grid keeps their widths, and
    // a long report's other threads measure the same widths with font metrics of their own (and the
    // screen's dpi read here, on the window's thread).
    auto inTwips = [dpi = jxqt::ScreenDpi()](std::function<int(const std::string&, bool)> pixels) {
        return jxgrid::TextMeasure([pixels = std::move(pixels), dpi](const std::string& line, bool) {
            return jxqt::PixelsToTwips(pixels(line, false), dpi);
        });
    };
    sheet_.measure =
        inTwips([this](const std::string& line, bool bold) { return grid_->LineWidthPixels(line, bold); });
    // Each call makes a new measure, so threads do not have to share one. inTwips is captured by
    // value because the function outlives this scope.
    sheet_.threadMeasure = [this, inTwips] { return inTwips(grid_->ThreadLinePixels()); };
    // Drawing stays off while the cells are written; EndReport sets it again from the sheet.
    grid_->SetRedraw(false);
}

void JXreportControl::EndReport() {
    auto& look = grid_->Look();
    look.backColor = sheet_.backColor;
    look.backColorAlternate = sheet_.backColorAlternate;
    // A zero colour means the report chose none, and the grid keeps the one it has.
    if (sheet_.backColorFixed) look.backColorFixed = sheet_.backColorFixed;
    grid_->LookChanged();
    grid_->SetTextSpill(sheet_.textSpill);
    grid_->SetExtendLastCol(sheet_.extendLastCol);
    // Comes last, so the grid has its new look and settings before drawing can resume.
    grid_->SetRedraw(sheet_.redraw);
}

std::string JXreportControl::GenerateHTML() const {
    return jxreport::GenerateHTML(sheet_, state_);
}

void JXreportControl::ShowReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) {
    BeginReport();
    // The namespace is needed: inside the class the plain name would find this method and not the
    // builder.
    jxreport::ShowReport(sheet_, state_, JXrep, JXselect);
    EndReport();
}

void JXreportControl::ShowComparisonReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect,
                                           int32_t PrimaryField, int32_t PrimarySelection,
                                           int32_t SecondaryField, int32_t SecondarySelection) {
    BeginReport();
    jxreport::ShowComparisonReport(sheet_, state_, JXrep, JXselect, PrimaryField, PrimarySelection,
                                   SecondaryField, SecondarySelection);
    EndReport();
}

void JXreportControl::ShowSummaryReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) {
    BeginReport();
    jxreport::ShowSummaryReport(sheet_, state_, JXrep, JXselect);
    EndReport();
}

void JXreportControl::ShowRelationshipReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect) {
    BeginReport();
    // The results are kept in the control, where RelationshipResults gives access to them after
    // the report is done.
    jxreport::ShowRelationshipReport(sheet_, state_, relationshipResults_, JXrep, JXselect);
    EndReport();
}

bool JXreportControl::PrintReport(bool Setup, int32_t Orientation, const std::string& DocName) {
    // Only kinds 1 to 4 can be printed; any other value returns false before a setting or a dialog
    // is touched.
    if (state_.ReportKind < 1 || state_.ReportKind > 4) return false;
    grid_->SetExtendLastCol(state_.ReportKind == 3);
    jxgrid::PrintSettings settings;
    // Without a name the document is called by today's date, in the short format of the system's
    // locale.
    settings.documentName =
        DocName.empty() ? QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()
                        : DocName;
    settings.orientation = Orientation;
    settings.marginLeft = settings.marginRight = settings.marginTop = settings.marginBottom =
        kPrintMarginTwips;
    return jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {DocName, this, Setup},
        [&](QPrinter& printer) { return grid_->PrintGrid(settings, printer); }, kTitle);
}

void JXreportControl::ExportReport(const std::string& Filename, const std::string& ExportType,
                                   const std::string& DocName) {
    // The type is compared in capitals, so "exportcsv" works as well. Printing skips the setup,
    // uses orientation 1 and ignores the file name; the CSV types ignore the document name.
    const std::string type = vb::UCase(ExportType);
    if (type == "PRINTER")
        PrintReport(false, 1, DocName);
    else if (type == "EXPORTCSV")
        WriteCSV(Filename, ExportOpenOutput);
    else if (type == "APPENDCSV")
        WriteCSV(Filename, ExportOpenAppend);
    else
        ui::MsgBox(kInvalidExportType, ui::vbExclamation, kTitle);
}

void JXreportControl::WriteCSV(const std::string& Path, ExportOpenType Mode) {
    // A failed write is told to the user in a message box; the caller gets no result.
    if (!WriteCsvFile(sheet_.grid, Path, Mode))
        ui::MsgBox("Error Exporting to file '" + Path + "'", ui::vbExclamation, kTitle);
}

void JXreportControl::CopyReport() {
    // The text is complete before the clipboard is cleared, so a failure while building it leaves
    // the old contents alone.
    const std::string text = CopyText(sheet_.grid);
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(text);
}

int32_t JXreportControl::GetGridWindow() const {
    // Asking for the id makes Qt create a native window for the grid if it has none yet.
    return static_cast<int32_t>(grid_->winId());
}

std::string JXreportControl::UcaseReplace(const std::string& Istr, const std::string& FromStr,
                                          const std::string& ToStr) const {
    return jxreport::UcaseReplace(Istr, FromStr, ToStr);
}

void JXreportControl::ShowTip(jxgrid::Grid::Hit hit) {
    const std::pair<int, int> cell{hit.row, hit.col};
    // Mouse moves within one cell end here, so the cell text is fetched and converted only when
    // the cell changes.
    if (cell == lastTipCell_) return;
    lastTipCell_ = cell;
    const bool inside = cell.first >= 0 && cell.second >= 0;
    // A negative row or column means the mouse is outside the cells; the empty text then removes
    // the tip.
    const QString tip =
        inside ? jxqt::FromAnsi(grid_->Model().CellDataText(cell.first, cell.second)) : QString();
    grid_->setToolTip(tip);
}

}  // namespace jxreport::qt
