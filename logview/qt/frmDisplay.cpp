#include "logview/qt/frmDisplay.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "engine/MemberTargets.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/qt/cToolTip.h"
#include "platform/qt/grid/CellPainter.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/grid/GridPrinter.h"

namespace jxlogview::qt {

namespace {

constexpr const char* kFileMenu = "&File";
constexpr const char* kPrint = "&Print";
constexpr const char* kCopy = "&Copy to Clipboard";
constexpr const char* kExit = "E&xit";
constexpr double kDesignedWidth = 6015, kDesignedHeight = 4995;
constexpr int kPrintMargin = 720;
constexpr int kFrozenColumns = 3;
constexpr int32_t kTipBack = 0xC00000, kTipText = 0xFFFFFF, kTipDelay = 300, kTipVisible = -1;

}  // namespace

frmDisplay::frmDisplay(const AuditWindowContent& content)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      grid_(*content.grid),
      content_(content),
      grdLog_(new jxgrid::Grid(this)),
      toolTip_(std::make_unique<jxqt::cToolTip>()) {
    content_.grid = &grid_;
    setObjectName("frmDisplay");
    grdLog_->setObjectName("grdLog");
    setWindowTitle(QString::fromStdString(content.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(kFileMenu);
    print_ = file->addAction(kPrint, this, [this] { PrintGrid(); });
    copy_ = file->addAction(kCopy, this, [this] { CopyGridToClipboard(); });
    exit_ = file->addAction(kExit, this, [this] { close(); });
    layout->setMenuBar(menuBar);
    layout->addWidget(grdLog_);
    if (content.placed) {
        setGeometry(jxqt::TwipsToPixels(content.placement.left), jxqt::TwipsToPixels(content.placement.top),
                    jxqt::TwipsToPixels(content.placement.width),
                    jxqt::TwipsToPixels(content.placement.height));
    } else {
        resize(jxqt::TwipsToPixels(kDesignedWidth), jxqt::TwipsToPixels(kDesignedHeight));
    }
    Fill();
    mouseMove_ = grdLog_->MouseMove.Subscribe(
        [this](int, int, int, int) { ShowDetailFor(grdLog_->MouseRow(), grdLog_->MouseCol()); });
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::Fill() {
    jxgrid::Grid& g = *grdLog_;
    jxgrid::GridModel& m = g.Model();
    QFont font("Arial");
    font.setPointSizeF(11.25);
    font.setBold(true);
    g.Look().font = font;
    g.Look().backColor = kWhite;
    g.LookChanged();
    g.SetRedraw(false);
    const auto& rows = grid_.Rows();
    m.SetCols(grid_.Columns());
    m.SetRows(static_cast<int>(rows.size()));
    m.SetFixedRows(1);
    m.SetFixedCols(0);
    m.SetFrozenCols(kFrozenColumns);
    m.SetOutlineCol(0);
    for (int c = 1; c < grid_.Columns(); ++c) {
        const bool left = c < static_cast<int>(grid_.leftAligned.size()) && grid_.leftAligned[c];
        m.SetColAlignment(c, left ? jxgrid::gridAlignLeftCenter : jxgrid::gridAlignRightCenter);
    }
    m.SetColAlignment(0, jxgrid::gridAlignCenterCenter);
    m.SetRowHeight(0, m.DefaultRowHeight() * grid_.headerLines);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < grid_.Columns(); ++c) {
            m.SetTextMatrix(r, c, rows[r].cells[c].text);
            m.SetBackColor(r, c, rows[r].cells[c].back);
            if (r == 0) m.SetCellAlignment(r, c, jxgrid::gridAlignCenterCenter);
        }
        if (rows[r].level > 0) {
            m.SetIsNode(r, true);
            m.SetRowOutlineLevel(r, rows[r].level);
        }
    }
    for (int r = 1; r < static_cast<int>(rows.size()); ++r)
        if (rows[r].level == 1) m.SetCollapsed(r, rows[r].collapsed);
    g.SetTreeVisible(true);
    g.SetRedraw(true);
    g.AutoSize(0, grid_.Columns() - 1);
    // The outline's boxes and indents share column 0 with the action letter.
    const int treeTwips = static_cast<int>(jxqt::PixelsToTwips(jxgrid::kTreeIndent * 3));
    m.SetColWidth(0, m.ColWidth(0) + treeTwips);
    if (content_.selectedColumn > 0 && content_.selectedColumn < grid_.Columns()) {
        g.Select(content_.selectedRow, content_.selectedColumn, content_.selectedRow,
                 content_.selectedColumn);
        g.ShowCell(content_.selectedRow, content_.selectedColumn);
    }
}

void frmDisplay::ShowDetailFor(int row, int col) {
    if (row == mouseRow_ && col == mouseCol_) return;
    mouseRow_ = row;
    mouseCol_ = col;
    if (row >= static_cast<int>(grid_.Rows().size()) || row <= 0 || col <= 0) {
        toolTip_->DelToolTip(grdLog_, -1);
        return;
    }
    toolTip_->setBkColor(kTipBack);
    toolTip_->setTxtColor(kTipText);
    toolTip_->setDelayTime(kTipDelay);
    toolTip_->setVisibleTime(kTipVisible);
    toolTip_->setStyle(jxqt::cToolTip::BalloonStyle);
    toolTip_->DelToolTip(grdLog_, -1);
    toolTip_->SetToolTipObj(
        grdLog_, TransactionDetail(grid_, row, content_.userIdColumn, content_.autoNumberColumn), false);
    toolTip_->setAlwaysOnTop(false);
}

void frmDisplay::PrintGrid() {
    jxgrid::PrintSettings settings;
    settings.documentName = windowTitle().toStdString();
    settings.marginLeft = settings.marginTop = settings.marginRight = settings.marginBottom = kPrintMargin;
    settings.showDialog = true;
    grdLog_->PrintGrid(settings, jxaccess::RefuseOutputFile);
}

void frmDisplay::CopyGridToClipboard() {
    // The user may have opened or closed nodes since the grid was filled.
    for (int r = 1; r < static_cast<int>(grid_.Rows().size()); ++r)
        if (grid_.Rows()[r].level == 1) grid_.SetCollapsed(r, grdLog_->Model().IsCollapsed(r));
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(CopyText(grid_));
}

void frmDisplay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void InstallLogViewWindows() {
    LogViewWindows windows;
    windows.showModal = [](const AuditWindowContent& content) {
        frmDisplay window(content);
        jxqt::RunModal(window);
    };
    windows.screenSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize(1024, 768);
        return std::pair<int, int>(static_cast<int>(jxqt::PixelsToTwips(size.width())),
                                   static_cast<int>(jxqt::PixelsToTwips(size.height())));
    };
    SetLogViewWindows(std::move(windows));
}

}  // namespace jxlogview::qt
