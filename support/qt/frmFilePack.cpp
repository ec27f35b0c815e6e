/*
 * Joins a folder tree to a grid that shows the chosen folder's inventory. A click on a folder
 * refills inventory_, and Load_Grid then copies its rows into the grid. A click in the grid's
 * first column toggles a row in the inventory, after which only the mark pictures are renewed. The
 * inventory is the one source of these rows: its row i stands at grid row i + 1, and both
 * directions rely on that shift. Resize_Form places the controls from the surface's size and
 * ratio_, which a drag of the splitter changes.
 */
#include "support/qt/frmFilePack.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/fs/Folders.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Banner.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/Picture.h"
#include "platform/qt/WaitCursor.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"
#include "support/Package.h"
#include "support/qt/LayoutSurface.h"
#include "support/qt/SupportPictures.h"

namespace support::qt {
namespace {

constexpr const char* kTitleText = "Jexline Application File Packer";
constexpr const char* kHeaders[] = {"Description", "Filename", ""};
// Sizes here are in twips, 1440 to the inch: at 96 dots per inch a pixel is 15 twips, so 9600 by
// 7200 makes a window of 640 by 480 pixels.
constexpr int kWidth = 9600, kHeight = 7200;
constexpr int kBannerHeight = 1140, kLogoWidth = 3000, kStripHeight = 480, kTitleHeight = 400;
constexpr int kLabelWidth = 600, kLabelHeight = 240;
constexpr int kButtonWidth = 1500, kButtonHeight = 450;
constexpr int kSplitWidth = 75, kSplitMargin = 300;
constexpr double kTitlePoints = 13.5;
constexpr uint32_t kTemplateBack = 0xC0C0C0;  // RGB(192, 192, 192)
constexpr uint32_t kWhite = 0xFFFFFF;
const QColor kAccent(0, 48, 96);

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The label only looks like a link. QLabel has no clicked signal, so a label that is to react
// needs an event filter, as About gets in the constructor.
QLabel* LinkLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

}  // namespace

frmFilePack::frmFilePack(QWidget* parent) : QWidget(parent, Qt::Window) {
    trace::DebugPrint(kPackModule, "Form_Load", "Start");
    setObjectName("frmFilePack");
    setWindowTitle(kPackProgramTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The callback uses nearly every control created below. Qt holds back the resize event of a
    // widget that is not yet visible until it is shown, so the first call finds them all in place.
    surface_ = new LayoutSurface(this, [this] { Resize_Form(); });
    layout->addWidget(surface_);

    fralogo_ = new QFrame(surface_);
    fralogo_->setObjectName("fralogo");
    fralogo_->setAutoFillBackground(true);
    Paint(fralogo_, QPalette::Window, Qt::white);
    // Only the height matters here. Resize_Form sets the width but keeps this height, and measures
    // everything below the banner from it.
    fralogo_->resize(fralogo_->width(), jxqt::TwipsToPixels(kBannerHeight));
    logo_ = new QLabel(fralogo_);
    logo_->setObjectName("imgLogo");
    // Sized before the picture is made, because the banner is drawn for the label's size.
    // Resize_Form later reads the width back to find where the right strip starts.
    logo_->resize(jxqt::TwipsToPixels(kLogoWidth), jxqt::TwipsToPixels(kBannerHeight));
    logo_->setPixmap(jxqt::SuiteBanner(logo_->size()));
    fraright_ = new QFrame(fralogo_);
    fraright_->setObjectName("fraright");
    fraright_->setAutoFillBackground(true);
    Paint(fraright_, QPalette::Window, kAccent);
    title_ = new QLabel(kTitleText, fralogo_);
    title_->setObjectName("lblTitle");
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(kTitlePoints);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    // On the banner's lower edge, clear of the links above it in this platform's larger fonts.
    title_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    Paint(title_, QPalette::WindowText, kAccent);
    help_ = LinkLabel(fralogo_, "lblHelp", "Help");
    about_ = LinkLabel(fralogo_, "lblAbout", "About");
    about_->installEventFilter(this);
    picTop_ = new QFrame(surface_);
    picTop_->setObjectName("picTop");
    picTop_->setAutoFillBackground(true);
    Paint(picTop_, QPalette::Window, kAccent);

    folders_ = new jxqt::FolderTree(surface_);
    folders_->setObjectName("lstFolders");
    // Hidden is added to the model's present filter, so the kinds of entry it already lets through
    // stay.
    folders_->Folders().Model().setFilter(folders_->Folders().Model().filter() | QDir::Hidden);
    connect(folders_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { lstFolders_onClick(folders_->NodePath(index)); });
    split_ = new QFrame(surface_);
    split_->setObjectName("imgSplit");
    split_->setCursor(Qt::SplitHCursor);
    // A plain frame has no drag signals; its mouse events reach the window through this filter.
    split_->installEventFilter(this);
    dragBar_ = new QFrame(surface_);
    dragBar_->setObjectName("PicSplit");
    dragBar_->setAutoFillBackground(true);
    Paint(dragBar_, QPalette::Window, QColor(128, 128, 128));
    dragBar_->hide();

    grid_ = new jxgrid::Grid(surface_);
    grid_->setObjectName("grdfiles");
    grid_->SetTreeVisible(true);
    grid_->SetSelectionMode(jxgrid::gridSelectionByRow);
    grid_->MouseUp.Connect([this](int, int, int x, int y) { grdFiles_Mouseup(QPoint(x, y)); });
    // Each picture is made once and shared by all rows with that mark. The slot is the mark's
    // value less one, here and in ShowMarks, so the three values must stay 1 to 3 to fit the
    // array.
    for (Mark mark : {Mark::Selected, Mark::Partly, Mark::NotSelected})
        marks_[static_cast<int>(mark) - 1] = std::make_shared<jxqt::Picture>(MarkPicture(mark));

    build_ = new QPushButton("&Build Package", surface_);
    build_->setObjectName("cmdBuild");
    QFont bold = build_->font();
    bold.setBold(true);
    build_->setFont(bold);
    connect(build_, &QPushButton::clicked, this, [this] { Build_Package(inventory_, kPackProgramTitle); });
    close_ = new QPushButton("&Close", surface_);
    close_->setObjectName("cmdClose");
    connect(close_, &QPushButton::clicked, this, [this] { close(); });

    // Sets up columns and headers before any folder has been clicked.
    Load_Grid();
    folders_->setCurrentFolder(files::ProgramDirectory());
    // The tree fills itself in the background: the start folder is brought into view as its
    // branches arrive, until the user takes over.
    followStart_ = connect(&folders_->Folders().Model(), &QFileSystemModel::directoryLoaded, this,
                           [this] { folders_->scrollTo(folders_->Folders().CurrentIndex()); });
    // Any of the three signals ends the following, and they may come repeatedly. Disconnecting a
    // connection that is already gone does nothing, so no flag is needed. The handle is a member
    // because the lambda runs long after the constructor has returned.
    const auto stopFollowing = [this] { disconnect(followStart_); };
    connect(folders_, &QTreeView::expanded, this, stopFollowing);
    connect(folders_, &QTreeView::collapsed, this, stopFollowing);
    connect(folders_, &QTreeView::clicked, this, stopFollowing);
    resize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kHeight));
}

frmFilePack::~frmFilePack() = default;

void frmFilePack::lstFolders_onClick(const std::string& path) {
    // A node without a file-system path leaves the present list and its marks as they are.
    if (path.empty()) return;
    trace::DebugPrint(kPackModule, "lstFolders_onClick", "Clicked");
    jxqt::WaitCursor wait;
    // The inventory must be refilled first, since the window's own Load_Grid only copies the rows
    // it finds there.
    inventory_.Load_Grid(path);
    Load_Grid();
}

// The grid shows the inventory's rows under its header row, one node each.
void frmFilePack::Load_Grid() {
    jxgrid::GridModel& m = grid_->Model();
    const auto& rows = inventory_.Rows();
    // Redrawing stays off until rows, colours, nodes and marks are all set, so the half-filled
    // grid is not painted.
    grid_->SetRedraw(false);
    grid_->Clear();
    m.SetCols(3);
    // One row more than the inventory has, for the headers: 12 inventory rows give 13 grid rows,
    // with inventory row 0 at grid row 1. An empty inventory leaves the header row alone.
    m.SetRows(static_cast<int>(rows.size()) + 1);
    m.SetFixedRows(1);
    m.SetFixedCols(0);
    m.SetOutlineCol(0);
    for (int c = 0; c < 3; ++c) m.SetTextMatrix(0, c, kHeaders[c]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InventoryRow& row = rows[i];
        const int r = static_cast<int>(i) + 1;
        m.SetTextMatrix(r, 0, row.description);
        m.SetTextMatrix(r, 1, row.shown);
        m.SetTextMatrix(r, 2, row.path);
        m.SetRowData(r, vb::Variant(row.id));
        m.SetIsNode(r, true);
        m.SetRowOutlineLevel(r, row.level);
        // Colours and bold are set cell by cell, so each look covers the whole width of the row.
        // Looks not named here keep the grid's defaults.
        for (int c = 0; c < 3; ++c) {
            if (row.look == RowLook::Top) {
                m.SetBackColor(r, c, jxqt::vbHighlight);
                m.SetForeColor(r, c, kWhite);
            } else if (row.look == RowLook::Template) {
                m.SetBold(r, c, true);
                m.SetBackColor(r, c, kTemplateBack);
            } else if (row.look == RowLook::Group) {
                m.SetBold(r, c, true);
            }
        }
    }
    // Collapsing waits for a second pass because the outline levels of the rows below a node
    // decide what it hides, and they are complete only now. Rows without children are left alone.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].children.empty()) m.SetCollapsed(static_cast<int>(i) + 1, !rows[i].expanded);
    ShowMarks();
    grid_->SetRedraw(true);
    grid_->AutoSize(0, 2);
    // The tree's indents and the mark stand in column 0 beside the text.
    const int deepest =
        rows.empty() ? 0 : std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                               return a.level < b.level;
                           })->level;
    // Worked out in pixels: a deepest level of 2 needs three indents, for levels 0, 1 and 2, then
    // the mark's 13 pixels and the padding on both sides. An empty list still gets one indent.
    const int extra =
        jxgrid::kTreeIndent * (deepest + 1) + MarkPicture(Mark::Selected).width() + 2 * jxgrid::kCellPadding;
    // Column widths are in twips, so the pixel sum is converted before it is added to the width
    // that AutoSize found.
    m.SetColWidth(0, m.ColWidth(0) + static_cast<int>(jxqt::PixelsToTwips(extra)));
}

// Renews the picture of every row, so a toggle that also changes the marks of other rows needs no
// special case. Texts, widths and opened nodes are not touched.
void frmFilePack::ShowMarks() {
    const auto& rows = inventory_.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        grid_->Model().SetPicture(static_cast<int>(i) + 1, 0, marks_[static_cast<int>(rows[i].mark) - 1],
                                  jxgrid::gridAlignLeftCenter);
}

// Turns a mouse release into a toggle of one inventory row. The row and column come from the
// grid's own record of the mouse position; the point serves only for the test against the outline
// box.
void frmFilePack::grdFiles_Mouseup(QPoint at) {
    const int row = grid_->MouseRow(), col = grid_->MouseCol();
    // Only the first column carries marks. The row test drops the header and also any negative row
    // number.
    if (col != 0 || row < grid_->Model().FixedRows()) return;
    // A release over the outline's box opened or closed the node; the mark stays as it was.
    const QRect box = jxgrid::TreeBoxRect(grid_->Model(), row, grid_->CellRect(row, col));
    // The box is widened by two pixels on each side, so one that spans 10 to 18 also takes
    // releases from 8 to 20.
    if (grid_->Model().IsNode(row) && box.adjusted(-2, -2, 2, 2).contains(at)) return;
    grid_->Select(row, col, row, col);
    // Grid row 1 less the one fixed row is inventory row 0.
    inventory_.Toggle(row - grid_->Model().FixedRows());
    ShowMarks();
}

// Lays out from top to bottom: banner, a thin line, the panes, then the buttons. It runs on each
// resize of the surface and after a splitter drag.
void frmFilePack::Resize_Form() {
    trace::DebugPrint(kPackModule, "Resize_Form", "Start");
    if (isMinimized()) return;
    const double inner = jxqt::PixelsToTwips(surface_->width()),
                 innerHeight = jxqt::PixelsToTwips(surface_->height());
    // Must come first, since the banner's width is read back on the next line and places the
    // strip, the links and the title.
    fralogo_->setGeometry(0, 0, surface_->width(), fralogo_->height());
    const double bannerWidth = jxqt::PixelsToTwips(fralogo_->width()),
                 bannerHeight = jxqt::PixelsToTwips(fralogo_->height());
    logo_->move(0, 0);
    const double logoWidth = jxqt::PixelsToTwips(logo_->width());
    fraright_->setGeometry(jxqt::TwipsToPixels(logoWidth), 0, jxqt::TwipsToPixels(bannerWidth - logoWidth),
                           jxqt::TwipsToPixels(kStripHeight));
    const double labelsTop = kStripHeight + 100;
    // Help starts 1500 twips from the right edge. Its own 600, a gap of 150 and the 600 of About
    // leave a margin of 150.
    help_->setGeometry(jxqt::TwipsToPixels(bannerWidth - (2 * kLabelWidth + 300)),
                       jxqt::TwipsToPixels(labelsTop), jxqt::TwipsToPixels(kLabelWidth),
                       jxqt::TwipsToPixels(kLabelHeight));
    about_->setGeometry(help_->x() + help_->width() + jxqt::TwipsToPixels(150),
                        jxqt::TwipsToPixels(labelsTop), jxqt::TwipsToPixels(kLabelWidth),
                        jxqt::TwipsToPixels(kLabelHeight));
    title_->setGeometry(0, jxqt::TwipsToPixels(bannerHeight - kTitleHeight),
                        jxqt::TwipsToPixels(bannerWidth - 150), jxqt::TwipsToPixels(kTitleHeight));
    picTop_->setGeometry(0, jxqt::TwipsToPixels(bannerHeight), surface_->width(), jxqt::TwipsToPixels(25));
    const double paneTop = bannerHeight + 25;
    // The 700 twips kept free below the panes hold the buttons. With an inner height of 7200 and
    // the panes starting at 1165, they are 5335 high and end at 6500, 100 above the buttons at
    // 6600. A very low window gives 0 instead of a negative height.
    const double paneHeight = std::max(0.0, innerHeight - (paneTop + 700));
    const double splitLeft = inner * ratio_;
    split_->setGeometry(jxqt::TwipsToPixels(splitLeft), jxqt::TwipsToPixels(paneTop),
                        jxqt::TwipsToPixels(kSplitWidth), jxqt::TwipsToPixels(paneHeight));
    folders_->setGeometry(0, jxqt::TwipsToPixels(paneTop), jxqt::TwipsToPixels(splitLeft),
                          jxqt::TwipsToPixels(paneHeight));
    // Taken from the splitter's final pixel position and not converted from twips again, so
    // rounding cannot open a gap between the two.
    const int listLeft = split_->x() + split_->width();
    grid_->setGeometry(listLeft, jxqt::TwipsToPixels(paneTop), std::max(0, surface_->width() - listLeft),
                       jxqt::TwipsToPixels(paneHeight));
    // At a width of 9600, Build runs from 6300 to 7800 and Close from 7950 to 9450, which leaves
    // 150 between them and at the edge.
    build_->setGeometry(jxqt::TwipsToPixels(inner - (2 * kButtonWidth + 300)),
                        jxqt::TwipsToPixels(innerHeight - 600), jxqt::TwipsToPixels(kButtonWidth),
                        jxqt::TwipsToPixels(kButtonHeight));
    close_->setGeometry(jxqt::TwipsToPixels(inner - kButtonWidth - 150),
                        jxqt::TwipsToPixels(innerHeight - 600), jxqt::TwipsToPixels(kButtonWidth),
                        jxqt::TwipsToPixels(kButtonHeight));
}

// Serves two watched controls: a release on About opens the box, and press, move and release on
// the splitter form one drag. True means the event is used up; everything else goes on to the base
// class.
bool frmFilePack::eventFilter(QObject* watched, QEvent* event) {
    if (watched == about_ && event->type() == QEvent::MouseButtonRelease) {
        ShowAbout();
        return true;
    }
    if (watched != split_) return QWidget::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // The splitter also receives paint, enter and other events, which are no mouse events and have
    // no position.
    if (!mouse) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // The press only shows the grey bar over the splitter. Moves and the release count only
        // while this flag is set, so simply passing over the splitter changes nothing.
        dragging_ = true;
        dragBar_->setGeometry(split_->geometry());
        dragBar_->show();
        dragBar_->raise();
        return true;
    }
    if (event->type() == QEvent::MouseMove && dragging_) {
        // The position is relative to the splitter, which stays put during the drag: with the
        // splitter at 200 and the mouse at 35, the bar goes to 235.
        dragBar_->move(split_->x() + static_cast<int>(mouse->position().x()), dragBar_->y());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        const double inner = jxqt::PixelsToTwips(surface_->width());
        // Keeps 300 twips free on both sides: at a width of 9600 the range is 300 to 9300. At 500
        // the upper limit would be 200, so the inner max raises it to 300, because std::clamp
        // needs a lower bound that is not above the upper one.
        const double left = std::clamp(jxqt::PixelsToTwips(dragBar_->x()), double(kSplitMargin),
                                       std::max(double(kSplitMargin), inner - kSplitMargin));
        split_->move(jxqt::TwipsToPixels(left), split_->y());
        // Kept as a share of the width, so the split follows later resizes: 4800 of 9600 is 0.5,
        // which becomes 6000 at 12000. A surface without width keeps the old share and avoids
        // dividing by zero.
        ratio_ = inner > 0 ? left / inner : ratio_;
        dragBar_->hide();
        // The panes are laid out once, at the end of the drag; until then only the bar moves.
        Resize_Form();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmFilePack::ShowAbout() {
    jxqt::ShowAbout(this, jxqt::SuiteAbout(kPackProgramTitle, jxqt::kAboutLargeTitlePoints));
}

}  // namespace support::qt
