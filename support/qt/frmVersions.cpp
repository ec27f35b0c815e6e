/*
 * Shows the version report of one product file in a grid and offers it as HTML, CSV, print and
 * clipboard text. Load_grid builds rows_ once, in the constructor; the HTML, CSV and clipboard
 * commands work from those rows, while printing goes through the grid itself. The first entry of
 * rows_ is the header, so entry n is also grid row n. Arrange stacks banner, product, build and
 * grid each time the surface changes size.
 */
#include "support/qt/frmVersions.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "engine/MemberTargets.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Banner.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Text.h"
#include "platform/qt/WaitCursor.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "support/HtmlReportObject.h"
#include "support/qt/LayoutSurface.h"
#include "support/qt/SupportPictures.h"

namespace support::qt {
namespace {

constexpr const char* kCaption = "Jexline Installed File Versions";
constexpr const char* kPrintDocument = "JXVersion File Output";
constexpr const char* kCsvFilter = "Comma Seperated File (.csv)|*.csv";
constexpr const char* kCsvExtension = "csv";
constexpr const char* kLabelFont = "MS Sans Serif";
constexpr int kFrmVersionsWidth = 9510, kFrmVersionsHeight = 5775;
constexpr int kFrmVersionsBannerWidth = 6000, kFrmVersionsBannerHeight = 960;
constexpr int kFirstColumnWidth = 2000;
constexpr double kCaptionPoints = 10, kProductPoints = 13.5, kBuildPoints = 12;
const QColor kFrmVersionsDarkBlue(0, 48, 96);
// These count from 0 and index both a report row's cells and the grid's columns, so the two must
// keep the same column order.
constexpr int kInstalledVersion = 4, kInstalledDate = 5, kMarkColumn = 3;

// Packs a colour with red in the lowest byte, the order the grid's colours use: red 255, green
// 128, blue 0 gives 0x0080FF.
uint32_t Bgr(const Rgb& colour) {
    return static_cast<uint32_t>(colour.red) | static_cast<uint32_t>(colour.green) << 8 |
           static_cast<uint32_t>(colour.blue) << 16;
}

QLabel* BlueLabel(QWidget* parent, const char* name, double points) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font(kLabelFont);
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kFrmVersionsDarkBlue);
    label->setPalette(palette);
    return label;
}

QFrame* Band(QWidget* parent, const char* name) {
    auto* band = new QFrame(parent);
    band->setObjectName(name);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, kFrmVersionsDarkBlue);
    band->setPalette(palette);
    return band;
}

}  // namespace

frmVersions::frmVersions(const ProductFile& product, VersionsWindowSetup setup, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      productFile_(product),
      setup_(std::move(setup)) {
    setObjectName("frmVersions");
    setWindowTitle(kCaption);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu("&File");
    generate_ = file->addAction("Generate Html Report", this, [this] { GenerateHtmlReport(); });
    file->addSeparator();
    saveAs_ = file->addAction("&Save As...", this, [this] { SaveCsv(); });
    print_ = file->addAction("&Print...", this, [this] { PrintGrid(); });
    file->addSeparator();
    exit_ = file->addAction("E&xit", this, [this] { close(); });
    copy_ = menuBar->addMenu("&Edit")->addAction("Copy", this, [this] { CopyGrid(); });
    about_ = menuBar->addMenu("&Help")->addAction("&About", this, [this] { ShowAbout(); });

    surface_ = new LayoutSurface(this, [this] { Arrange(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(surface_);

    fraLeft_ = Band(surface_, "fraLeft");
    banner_ = new QLabel(surface_);
    banner_->setObjectName("imgBanner");
    banner_->resize(jxqt::TwipsToPixels(kFrmVersionsBannerWidth),
                    jxqt::TwipsToPixels(kFrmVersionsBannerHeight));
    banner_->setPixmap(jxqt::SuiteBanner(banner_->size()));
    fraright_ = Band(surface_, "fraright");
    product_ = BlueLabel(surface_, "lblproduct", kProductPoints);
    build_ = BlueLabel(surface_, "lblBuild", kBuildPoints);
    ok_ = new QPushButton("OK", surface_);
    ok_->setObjectName("cmdOK");
    // Lets Enter close the window. Arrange puts this button outside the visible surface, so it
    // serves the keyboard and is not seen.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { close(); });
    grid_ = new jxgrid::Grid(surface_);
    grid_->setObjectName("grdFiles");

    Load_grid();
    product_->setText(jxqt::FromAnsi(productFile_.Product));
    build_->setText(jxqt::FromAnsi(productFile_.Build));
    // Must follow the texts: this gives both labels the heights that Arrange keeps and stacks the
    // grid under.
    product_->adjustSize();
    build_->adjustSize();
    resize(jxqt::TwipsToPixels(kFrmVersionsWidth), jxqt::TwipsToPixels(kFrmVersionsHeight));
    // Centres by the final size, so it comes after resize: 634 pixels on a screen 1920 wide start
    // at 643.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move((screen->geometry().width() - width()) / 2, (screen->geometry().height() - height()) / 2);
}

frmVersions::~frmVersions() = default;

void frmVersions::Load_grid() {
    // Kept in a member so that the exports give the same rows as the grid. At least the header row
    // must come back, since front() on an empty vector is undefined.
    rows_ = BuildReportRows(productFile_);
    jxgrid::GridModel& m = grid_->Model();
    grid_->Clear();
    m.SetCols(static_cast<int>(rows_.front().cells.size()));
    m.SetFixedCols(0);
    // Starts with the header alone. AddItem appends the rest one by one, which is what keeps entry
    // n at grid row n.
    m.SetRows(1);
    m.SetFixedRows(1);
    for (int c = 0; c < m.Cols(); ++c) {
        m.SetTextMatrix(0, c, rows_.front().cells[static_cast<std::size_t>(c)]);
        m.SetCellAlignment(0, c, jxgrid::gridAlignCenterCenter);
        m.SetBold(0, c, true);
    }
    m.SetColAlignment(kMarkColumn, jxgrid::gridAlignCenterCenter);
    QFont font = grid_->Look().font;
    font.setPointSizeF(kCaptionPoints);
    grid_->Look().font = font;
    grid_->LookChanged();
    grid_->AutoSize(0, m.Cols() - 1);
    // Doubles the height the header has at this point, with its larger font already in force.
    m.SetRowHeight(0, m.RowHeight(0) * 2);
    for (std::size_t n = 1; n < rows_.size(); ++n) {
        const ReportRow& item = rows_[n];
        // A tab moves on to the next column, so this fills columns 0 to 2. FormatGridITem adds the
        // other three and therefore needs the row to exist already.
        grid_->AddItem(item.cells[0] + "\t" + item.cells[1] + "\t" + item.cells[2]);
        FormatGridITem(item, static_cast<int>(n));
    }
    // The first column gets a fixed width in place of its measured one. The others are measured
    // again, because the first AutoSize saw only the headers.
    m.SetColWidth(0, kFirstColumnWidth);
    grid_->AutoSize(1, m.Cols() - 1);
}

// Fills columns 3 to 5 of a row that is already in the grid; the item must have at least six
// cells.
void frmVersions::FormatGridITem(const ReportRow& item, int row) {
    jxgrid::GridModel& m = grid_->Model();
    for (int c = kMarkColumn; c <= kInstalledDate; ++c)
        m.SetTextMatrix(row, c, item.cells[static_cast<std::size_t>(c)]);
    // Only the installed version and date are coloured. Each colour is optional, and a missing one
    // leaves the grid's default.
    for (int c : {kInstalledVersion, kInstalledDate}) {
        if (item.back) m.SetBackColor(row, c, Bgr(*item.back));
        if (item.fore) m.SetForeColor(row, c, Bgr(*item.fore));
    }
    m.SetBold(row, 0, true);
}

// Each step stands alone: a control that cannot take its place keeps the one it had.
void frmVersions::Arrange() {
    if (isMinimized()) return;
    const double inner = jxqt::PixelsToTwips(surface_->width()),
                 innerHeight = jxqt::PixelsToTwips(surface_->height());
    const double bannerWidth = jxqt::PixelsToTwips(banner_->width()),
                 bannerHeight = jxqt::PixelsToTwips(banner_->height());
    // Centres the banner between two bands: a width of 9510 gives (9510 - 6000) / 2 = 1755 for the
    // left one.
    double b = std::round((inner - bannerWidth) / 2);
    // In a window narrower than the banner, the banner starts at the left edge and is cut off on
    // the right.
    if (b < 0) b = 1;
    fraLeft_->setGeometry(0, 0, jxqt::TwipsToPixels(b), banner_->height());
    banner_->move(jxqt::TwipsToPixels(b), 0);
    // Starts 15 twips inside the banner's end and runs 10 past the surface, so rounding to pixels
    // leaves no white line. With b at 1755 it spans 7740 to 9520.
    fraright_->setGeometry(jxqt::TwipsToPixels(inner - (b + 15)), 0, jxqt::TwipsToPixels(b + 25),
                           banner_->height());
    product_->setGeometry(0, jxqt::TwipsToPixels(bannerHeight), surface_->width(), product_->height());
    // QRect's bottom() is the last row inside the rectangle, so the next control starts one
    // further down; the grid's top is found the same way.
    build_->setGeometry(0, product_->geometry().bottom() + 1, surface_->width(), build_->height());
    // From -50 with a width of 20 the button ends at -30, left of the surface. It is not hidden,
    // so it can still act as the default button.
    ok_->setGeometry(jxqt::TwipsToPixels(-50),
                     jxqt::TwipsToPixels(innerHeight - (jxqt::PixelsToTwips(ok_->height()) + 100)),
                     jxqt::TwipsToPixels(20), jxqt::TwipsToPixels(20));
    const int top = build_->geometry().bottom() + 1;
    // Takes all the height that is left, and none when the labels already fill the surface.
    grid_->setGeometry(0, top, surface_->width(), std::max(0, surface_->height() - top));
}

void frmVersions::GenerateHtmlReport() {
    jxqt::WaitCursor wait;
    ReportHeader header{productFile_.Product, productFile_.Build, setup_.people.user, setup_.people.company,
                        setup_.programFolder};
    OpenHtmlReport(rows_, header, kVersionProgramTitle);
}

void frmVersions::SaveCsv() {
    ui::FileDialogRequest request;
    request.filter = kCsvFilter;
    request.defaultExt = kCsvExtension;
    request.initialDir = setup_.programFolder;
    request.mustExist = false;
    request.overwritePrompt = true;
    // Gives the dialog this window's native handle as its owner.
    request.owner = effectiveWinId();
    const auto chosen = ui::GetSaveFileName(request);
    // A cancelled dialog and an empty name both end here, before anything is written.
    if (!chosen || chosen->empty()) return;
    WriteCsv(rows_, *chosen);
}

void frmVersions::PrintGrid() {
    jxqt::Printer& printer = jxqt::Printer::Current();
    // The dialog opens with the current printer's settings, and the choice is written back to that
    // same printer, so the next print starts from it.
    const auto chosen =
        ui::ShowPrinterDialog({{printer.Orientation(), printer.OutputFile()}, false, effectiveWinId()});
    if (!chosen) return;
    printer.setOrientation(chosen->orientation);
    // An empty name does not clear an output file set earlier.
    if (!chosen->outputFile.empty()) printer.setOutputFile(chosen->outputFile);
    jxqt::WaitCursor wait;
    jxgrid::PrintSettings settings;
    settings.documentName = kPrintDocument;
    settings.orientation = printer.Orientation();
    // The lambda holds the local settings by reference, so it may run only during this call.
    jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {settings.documentName, this, false},
        [&](QPrinter& device) { return grid_->PrintGrid(settings, device); }, kVersionProgramTitle);
}

// Copies the whole report from rows_, whatever is selected in the grid.
void frmVersions::CopyGrid() {
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(CopyText(rows_));
}

void frmVersions::ShowAbout() {
    jxqt::ShowAbout(this, jxqt::SuiteAbout(kVersionProgramTitle));
}

}  // namespace support::qt
