/*
 * Builds the hub's main window and ties its section bar, folder tree and list to one shared state.
 * Choosing a section or a folder changes state_, and LoadCurrentSection then fetches the rows for
 * that pair and hands them to ShowSection, which rebuilds the list. Double clicks and row menus
 * start an editor or a dialog and load the list again afterwards, since the files may have
 * changed. File names are appended straight to ProjectFolder, so that string has to keep its
 * trailing separator. The window placement is written before an editor starts and read back when
 * it ends.
 */
#include "setup/hub/qt/frmJXSetup.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileSystemModel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include "dialogs/qt/WebLinks.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Colors.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "setup/appl/FileLocks.h"
#include "setup/hub/FileRemoval.h"
#include "setup/hub/FileRename.h"
#include "setup/hub/RowMenus.h"
#include "setup/hub/SetupRegistry.h"
#include "setup/hub/qt/CShortcutObject.h"
#include "setup/hub/qt/frmDIR.h"
#include "setup/hub/qt/frmRename.h"
#include "setup/hub/qt/frmWarning.h"
#include "setup/hub/qt/frmfileLock.h"

namespace jxsetup::qt {
namespace {

constexpr std::string_view kFolderPanel = "Selected Project Folder:   ";
constexpr std::string_view kDriveInvalid = "Selected Drive Invalid";
constexpr std::string_view kListTip = "Right Mouse Click Item for Additional Options";
constexpr std::string_view kHelpFile = "jxsetup.hlp";
constexpr std::string_view kNewFolder = "New Folder";
constexpr uint32_t kTeal = 0x00A8A800;  // RGB(0, 168, 168) as blue-green-red
// Sizes whose names end in Twips are in 1/1440 inch and go through TwipsToPixels before they reach
// a widget: at 96 dots per inch, 300 twips are 20 pixels.
constexpr int kMarginTwips = 200;
constexpr int kHandleTwips = 80;
constexpr int kSplitLimitTwips = 300;
constexpr int kSettingsInsetTwips = 300;
constexpr int kMinimumWidth = 8800;
constexpr int kMinimumHeight = 8400;

// An image number without a case of its own falls back to the plain file icon, so no row is left
// without a picture.
QIcon RowIcon(const QStyle& style, int image) {
    switch (image) {
        case SettingsImage: return style.standardIcon(QStyle::SP_FileDialogDetailedView);
        case NewImage: return style.standardIcon(QStyle::SP_FileDialogNewFolder);
        default: return style.standardIcon(QStyle::SP_FileIcon);
    }
}

}  // namespace

// The widgets come first, then their contents, then the tree's connections, because the handlers
// use the list, the tree and the status panels. Qt parents own the child widgets, so the raw
// pointers need no delete.
frmJXSetup::frmJXSetup(HubState& state, std::string programFolder)
    : state_(state),
      programFolder_(std::move(programFolder)),
      runner_(MakeProcessRunner()),
      locks_(std::make_unique<jxappl::LocalFileLocks>()) {
    setObjectName(QStringLiteral("frmJXSetup"));
    setWindowTitle(QStringLiteral("JX Setup"));
    auto* central = new QWidget(this);
    setCentralWidget(central);
    grdOUtlookBar = new jxgrid::Grid(central);
    jxFolderTree = new jxqt::FolderTree(central);
    imgSplit = new QWidget(central);
    imgSplit->setCursor(Qt::SizeHorCursor);
    // The handle is a plain QWidget without mouse signals, so eventFilter catches its press, move
    // and release.
    imgSplit->installEventFilter(this);
    // Stands in for the handle during a drag: it follows the pointer while the real layout waits
    // for the release.
    PicSplit = new QWidget(central);
    PicSplit->setAutoFillBackground(true);
    PicSplit->setBackgroundRole(QPalette::Dark);
    PicSplit->hide();
    lstJXSETUP = new QTreeWidget(central);
    lstJXSETUP->setRootIsDecorated(false);
    lstJXSETUP->setToolTip(jxqt::FromAnsi(std::string(kListTip)));
    // In a Qt item view the viewport receives the mouse presses, not the view itself, so the
    // filter has to sit there.
    lstJXSETUP->viewport()->installEventFilter(this);
    connect(lstJXSETUP, &QTreeWidget::itemDoubleClicked, this, [this] { ListDoubleClick(); });

    panelFolder = new QLabel(this);
    panelDate = new QLabel(this);
    panelTime = new QLabel(this);
    statusBar()->addWidget(panelFolder, 1);
    statusBar()->addPermanentWidget(panelDate);
    statusBar()->addPermanentWidget(panelTime);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { UpdateClock(); });
    clock->start(1000);
    // The first timeout comes a second later; without this call the date and time panels would
    // start empty.
    UpdateClock();
    BuildMenus();

    state_.splitRatio = 0.5;
    // While this is set, LeaveCell leaves the colours alone, so the first moves of the bar's
    // cursor do not repaint a row.
    state_.loading = true;
    LoadGrid();
    // Done before FolderChange is connected, so the first folder does not run through
    // SetProjectFolder; the status panel is updated by hand instead.
    jxFolderTree->setCurrentFolder(state_.ProjectFolder);
    UpdateStatusFolder();
    connect(jxFolderTree, &jxqt::FolderTree::FolderChange, this,
            [this] { SetProjectFolder(jxFolderTree->CurrentFolder()); });
    connect(jxFolderTree, &jxqt::FolderTree::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
                if (button != Qt::RightButton) return;
                if (std::unique_ptr<QMenu> menu = FolderMenuAt(pos))
                    menu->exec(jxFolderTree->viewport()->mapToGlobal(pos));
            });
    // Names are edited only while a new folder is being named.
    connect(jxFolderTree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { jxFolderTree->Folders().Model().setReadOnly(true); });
    grdOUtlookBar->Select(0, 0, 0, 0);
    if (grdOUtlookBar->Col() != 1) grdOUtlookBar->SetCol(1);
    // The first section is coloured and loaded directly, so the opening view does not depend on
    // EnterCell being raised by the moves above.
    grdOUtlookBar->Model().SetBackColor(0, 1, jxqt::vbWindowBackground);
    SelectSection(0);
    state_.loading = false;
    resize(jxqt::TwipsToPixels(kMinimumWidth), jxqt::TwipsToPixels(kMinimumHeight));
}

frmJXSetup::~frmJXSetup() {
    // The tree closes its editor while it is destroyed, after this window's own parts are gone.
    disconnect(jxFolderTree->itemDelegate(), nullptr, this, nullptr);
}

// Defined here and not in the header, where FileLockService is only declared: replacing a
// unique_ptr deletes the old object and needs the full type.
void frmJXSetup::setLocks(std::unique_ptr<jxappl::FileLockService> locks) {
    locks_ = std::move(locks);
}

// Column 0 is a narrow margin and column 1 holds the caption. EnterCell passes the row number on
// as the section number, so the order of kSectionCaptions has to match the section constants.
void frmJXSetup::LoadGrid() {
    jxgrid::Grid& bar = *grdOUtlookBar;
    jxgrid::GridModel& model = bar.Model();
    model.SetFixedRows(0);
    model.SetFixedCols(0);
    model.SetCols(2);
    model.SetRows(0);
    // The leading tab leaves the margin cell empty and puts the caption into column 1.
    for (std::string_view caption : kSectionCaptions) bar.AddItem("\t" + std::string(caption));
    model.SetColWidth(0, kMarginTwips);
    bar.Look().backColor = kTeal;
    bar.Look().backColorFixed = kTeal;
    bar.Look().backColorSel = kTeal;
    bar.LookChanged();
    // The grid's own highlight and focus frame are off because EnterCell and LeaveCell mark the
    // current row by its background colour.
    bar.SetHighLight(jxgrid::gridHighlightNever);
    bar.SetFocusRect(jxgrid::gridFocusNone);
    bar.SetExtendLastCol(true);
    // Resize_Form reads this fixed height back and puts the tree below it. With rows of 240 twips
    // the bar is 2520 twips high.
    bar.setFixedHeight(jxqt::TwipsToPixels(static_cast<int>(model.RowHeight(0) * 10.5)));
    bar.EnterCell.Connect([this] {
        jxgrid::Grid& grid = *grdOUtlookBar;
        if (grid.Row() < 0) return;
        // A cursor in the margin is moved to the caption; colouring and loading are left to the
        // entry of that cell.
        if (grid.Col() == 0) {
            grid.SetCol(1);
            return;
        }
        grid.Model().SetBackColor(grid.Row(), 1, jxqt::vbWindowBackground);
        SelectSection(grid.Row());
    });
    // Gives the row being left its teal back, so that the current caption stands out alone. The
    // row and column are checked because the cursor may be on no row or in the margin.
    bar.LeaveCell.Connect([this] {
        jxgrid::Grid& grid = *grdOUtlookBar;
        if (!state_.loading && grid.Row() >= 0 && grid.Col() == 1)
            grid.Model().SetBackColor(grid.Row(), 1, kTeal);
    });
    bar.DblClick.Connect([this] { BarDoubleClick(); });
}

void frmJXSetup::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, [this] { close(); })
        ->setObjectName(QStringLiteral("mnuExit"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    const auto openHelp = [this](ui::HelpCommand command) {
        ui::HelpRequest request;
        request.file = files::WithTrailingSeparator(files::ProgramDirectory()) + std::string(kHelpFile);
        request.command = command;
        ui::ShowHelp(request);
    };
    // The action keeps its own copy of openHelp, since the local lambda is gone by the time the
    // user picks the command.
    help->addAction(QStringLiteral("&Contents"), this, [openHelp] { openHelp(ui::HelpCommand::contents); })
        ->setObjectName(QStringLiteral("mnuContents"));
    help->addAction(QStringLiteral("&Index"), this, [openHelp] { openHelp(ui::HelpCommand::keyword); })
        ->setObjectName(QStringLiteral("mnuIndex"));
    help->addSeparator();
    QMenu* web = help->addMenu(QStringLiteral("Tarvenic on the &Web"));
    web->menuAction()->setObjectName(QStringLiteral("mnuWeb"));
    jxdlg::qt::AddWebLinks(*web, jxdlg::qt::MakerPages());
    help->addSeparator();
    help->addAction(QStringLiteral("&About JX Setup"), this,
                    [this] {
                        jxqt::ShowAbout(
                            this, jxqt::SuiteAbout(QStringLiteral("JX Setup"), jxqt::kAboutLargeTitlePoints));
                    })
        ->setObjectName(QStringLiteral("mnuAbout"));
}

void frmJXSetup::SelectSection(int section) {
    state_.currentSection = section;
    LoadCurrentSection();
}

// Keeps no cached rows: LoadSection is asked anew on each call, which is why the rename, delete
// and edit paths end here.
void frmJXSetup::LoadCurrentSection() {
    ShowSection(LoadSection(state_.currentSection, state_.ProjectFolder));
}

// Replaces the whole list. clear() deletes the old items, so a QTreeWidgetItem pointer must not be
// used after a call.
void frmJXSetup::ShowSection(const SectionList& list) {
    QTreeWidget& view = *lstJXSETUP;
    view.clear();
    QStringList headers;
    for (const SectionColumn& column : list.columns) headers << jxqt::FromAnsi(column.header);
    view.setColumnCount(static_cast<int>(headers.size()));
    view.setHeaderLabels(headers);
    for (size_t c = 0; c < list.columns.size(); ++c)
        view.headerItem()->setTextAlignment(static_cast<int>(c), list.columns[c].rightAligned
                                                                     ? Qt::AlignRight | Qt::AlignVCenter
                                                                     : Qt::AlignLeft | Qt::AlignVCenter);
    for (const SectionRow& row : list.rows) {
        auto* item = new QTreeWidgetItem(&view);
        item->setText(0, jxqt::FromAnsi(row.text));
        item->setData(0, Qt::UserRole, jxqt::FromAnsi(row.key));
        item->setIcon(0, RowIcon(*style(), row.image));
        for (size_t c = 0; c < row.subItems.size(); ++c) {
            // Column 0 shows row.text, so sub-item 0 belongs in column 1. With three columns a row
            // may carry two sub-items; a third would ask for column 3 and at() would throw
            // std::out_of_range.
            const int column = static_cast<int>(c) + 1;
            item->setText(column, jxqt::FromAnsi(row.subItems[c]));
            if (list.columns.at(static_cast<size_t>(column)).rightAligned)
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (row.bold) {
            QFont bold = view.font();
            bold.setBold(true);
            for (int c = 0; c < view.columnCount(); ++c) item->setFont(c, bold);
        }
    }
    // A negative index means that the section names no row to select.
    if (list.selected >= 0) view.setCurrentItem(view.topLevelItem(list.selected));
    // Remembered because AutoSizeColumns also runs on later resizes, when the SectionList is gone.
    settingsWidth_ = list.settingsWidth;
    AutoSizeColumns();
}

// Either the first column takes the width of the view less an inset, or each column fits its
// contents. The lower bound of 0 matters in a very narrow view: 15 pixels less an inset of 20
// would be negative.
void frmJXSetup::AutoSizeColumns() {
    QTreeWidget& view = *lstJXSETUP;
    if (settingsWidth_) {
        view.setColumnWidth(0, std::max(view.width() - jxqt::TwipsToPixels(kSettingsInsetTwips), 0));
        return;
    }
    for (int c = 0; c < view.columnCount(); ++c) view.resizeColumnToContents(c);
}

// An empty path is ignored. Otherwise the state and the status panel take the new folder at once,
// and the list is loaded again only if the current section depends on the folder's files.
void frmJXSetup::SetProjectFolder(const std::string& folder) {
    if (folder.empty()) return;
    state_.ProjectFolder = WithOneSeparator(folder);
    UpdateStatusFolder();
    if (!ListsFolderFiles(state_.currentSection)) return;
    try {
        // Thrown to reach the handler below, so an unlistable folder and a failed load give the
        // same message. The list still shows its former rows in this case, while ProjectFolder
        // already holds the new path.
        if (!FolderListable(state_.ProjectFolder)) throw vb::Error(76, "frmJXSetup", "Path not found");
        LoadCurrentSection();
    } catch (const std::exception&) {
        ui::MsgBox(std::string(kDriveInvalid), ui::vbOKOnly);
    }
}

// The folder under the pointer becomes the current one before the menu opens, because AddFolder
// takes its parent from CurrentFolder and not from the click. The caller owns the returned menu.
std::unique_ptr<QMenu> frmJXSetup::FolderMenuAt(const QPoint& viewportPos) {
    const QModelIndex node = jxFolderTree->HitTest(viewportPos);
    if (!node.isValid()) return nullptr;
    jxFolderTree->setCurrentFolder(jxFolderTree->NodePath(node));
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("mnuRightClick"));
    QAction* rename = menu->addAction(QStringLiteral("Rename Folder"));
    rename->setObjectName(QStringLiteral("mnuRename"));
    rename->setVisible(false);
    rename->setEnabled(false);
    menu->addAction(QStringLiteral("Add Folder"), this, [this] { AddFolder(); })
        ->setObjectName(QStringLiteral("mnuAdd"));
    return menu;
}

// The folder is first created on disk under a free default name; only then is that name opened for
// editing in the tree. If creation fails, the message is shown and no editor opens.
void frmJXSetup::AddFolder() {
    const std::string parent = WithOneSeparator(jxFolderTree->CurrentFolder());
    std::string path = parent + std::string(kNewFolder);
    // Tries names until one is free: if "New Folder" and "New Folder (2)" exist, the result is
    // "New Folder (3)".
    for (int n = 2; files::exists(path); ++n)
        path = parent + std::string(kNewFolder) + " (" + std::to_string(n) + ")";
    try {
        files::createFolder(path, "frmJXSetup");
    } catch (const vb::Error& error) {
        ui::MsgBox(error.Description(), ui::vbExclamation);
        return;
    }
    QFileSystemModel& model = jxFolderTree->Folders().Model();
    const QModelIndex created = model.index(jxqt::FromAnsi(files::resolve(path)));
    // Without a valid index there is nothing to edit in the tree; the folder then stays on disk
    // under its default name.
    if (!created.isValid()) return;
    // A read-only QFileSystemModel refuses edits, so this has to come before edit(). The
    // closeEditor connection made in the constructor turns read-only on again.
    model.setReadOnly(false);
    jxFolderTree->scrollTo(created);
    jxFolderTree->edit(created);
}

// Shows the folder without its last character, the separator: "C:\Jobs\" appears as "C:\Jobs". The
// test for empty keeps size() - 1 from wrapping round.
void frmJXSetup::UpdateStatusFolder() {
    const std::string& folder = state_.ProjectFolder;
    panelFolder->setText(
        jxqt::FromAnsi(std::string(kFolderPanel) + folder.substr(0, folder.empty() ? 0 : folder.size() - 1)));
}

void frmJXSetup::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    panelDate->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    panelTime->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

// Works from left to right, since each position builds on the one before: ratio, handle, list,
// then bar and tree in the left part. A width of 1000 at ratio 0.5 puts the handle at 500 and the
// list just after it.
void frmJXSetup::Resize_Form() {
    QWidget& inner = *centralWidget();
    const int width = inner.width();
    const int height = inner.height();
    const int handleLeft = static_cast<int>(width * state_.splitRatio);
    imgSplit->setGeometry(handleLeft, 0, jxqt::TwipsToPixels(kHandleTwips), height);
    const int listLeft = handleLeft + imgSplit->width();
    lstJXSETUP->setGeometry(listLeft, 0, std::max(width - listLeft, 0), height);
    grdOUtlookBar->setGeometry(0, 0, handleLeft, grdOUtlookBar->height());
    // The bar keeps its height, so the tree gets what is left, down to 0 when the window is lower
    // than the bar.
    const int treeTop = grdOUtlookBar->y() + grdOUtlookBar->height();
    jxFolderTree->setGeometry(0, treeTop, handleLeft, std::max(height - treeTop, 0));
    // Has to follow the new geometry, because the single wide column is measured from the list's
    // width.
    AutoSizeColumns();
}

void frmJXSetup::EndSplitterDrag(int handleLeftPixels) {
    const int width = centralWidget()->width();
    const int limit = jxqt::TwipsToPixels(kSplitLimitTwips);
    // Keeps the handle at least the limit away from both edges: with a width of 800 and a limit of
    // 20, a drop at 790 becomes 780 and one at 5 becomes 20. If the width is below twice the
    // limit, the left limit wins.
    const int left = std::max(limit, std::min(handleLeftPixels, width - limit));
    // Stored as a share of the width, so later resizes keep the proportion; 780 of 800 gives
    // 0.975. A width of 0 leaves the old ratio and avoids the division.
    if (width > 0) state_.splitRatio = static_cast<double>(left) / width;
    PicSplit->hide();
    Resize_Form();
}

void frmJXSetup::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimised window is skipped, as its size says nothing about the layout wanted after it is
    // restored.
    if (!isMinimized()) Resize_Form();
}

// Serves two watched widgets: the split handle, whose drag runs through state_.dragging from press
// to release, and the list's viewport, where a press picks the row and may open its menu.
// Returning true keeps the event from the widget itself.
bool frmJXSetup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgSplit) {
        // Null for paint, enter and other events that are not mouse events, so each branch tests
        // the event type before it uses the pointer.
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            state_.dragging = true;
            PicSplit->setGeometry(imgSplit->geometry());
            PicSplit->raise();
            PicSplit->show();
        } else if (event->type() == QEvent::MouseMove && state_.dragging) {
            // The position is relative to the handle, which stays put during the drag. With the
            // handle at 400, a pointer at 60 puts the bar at 460, and one at -60 puts it at 340.
            PicSplit->move(imgSplit->x() + mouse->position().toPoint().x(), PicSplit->y());
        } else if (event->type() == QEvent::MouseButtonRelease && state_.dragging) {
            state_.dragging = false;
            EndSplitterDrag(PicSplit->x());
        }
    } else if (watched == lstJXSETUP->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QTreeWidgetItem* item = lstJXSETUP->itemAt(mouse->position().toPoint());
        // A press on empty space drops the selection, so a double click there finds nothing to
        // open in ListDoubleClick.
        if (!item) {
            lstJXSETUP->clearSelection();
            lstJXSETUP->setCurrentItem(nullptr);
            return true;
        }
        lstJXSETUP->setCurrentItem(item);
        if (mouse->button() == Qt::RightButton) {
            // A menu command may reload the list and delete this item, so item must not be used
            // after exec. A left press goes on to the view's normal handling instead.
            if (std::unique_ptr<QMenu> menu = RowMenuFor(item)) menu->exec(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Saves the placement while the window is still open, together with the last project folder.
void frmJXSetup::closeEvent(QCloseEvent* event) {
    WriteRegWindowInfo();
    SaveLastFolder(state_.ProjectFolder);
    QMainWindow::closeEvent(event);
}

void frmJXSetup::ReadRegWindowInfo(bool keepHidden) {
    const WindowValues values = ReadWindowValues(jxqt::ToAnsi(objectName()));
    // Both structures are filled by position, and their orders differ: left, top, width, height
    // here, but height, width, top, left in WriteRegWindowInfo. Swapping two values would still
    // compile.
    jxqt::WindowPlacement placement{values.left, values.top, values.width, values.height, values.state};
    jxqt::ApplyPlacement(*this, placement, {QSize(kMinimumWidth, kMinimumHeight), false});
    if (!keepHidden) {
        if (values.state == jxqt::vbMaximized)
            showMaximized();
        else
            show();
    }
}

void frmJXSetup::WriteRegWindowInfo() const {
    const jxqt::WindowPlacement placement = jxqt::PlacementOf(*this);
    WriteWindowValues(jxqt::ToAnsi(objectName()), {placement.height, placement.width, placement.top,
                                                   placement.left, placement.windowState});
}

// Column 1 holds the file name without its folder; callers put ProjectFolder in front of it.
std::string frmJXSetup::RowFile(const QTreeWidgetItem& item) const {
    return jxqt::ToAnsi(item.text(1));
}

// The first row is a special entry: ListDoubleClick gives it the folder or its own command instead
// of a file. The const_cast only satisfies Qt's signature, as the lookup changes nothing.
bool frmJXSetup::IsFirstRow(const QTreeWidgetItem& item) const {
    return lstJXSETUP->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(&item)) == 0;
}

void frmJXSetup::StartEditor(const EditorCommand& command) {
    ShellandWait(command, *runner_);
}

// Pending events are handled first, then the stored placement is applied and the window shown, and
// last the list is loaded with whatever the editor changed.
void frmJXSetup::AfterEditor() {
    ui::DoEvents();
    ReadRegWindowInfo(false);
    LoadCurrentSection();
}

// Runs the editor that fits the section and row. The placement is written before the window is
// hidden, because AfterEditor reads it back when the editor is done.
void frmJXSetup::ListDoubleClick() {
    const QList<QTreeWidgetItem*> selected = lstJXSETUP->selectedItems();
    if (selected.isEmpty()) return;
    const QTreeWidgetItem& item = *selected.front();
    const bool first = IsFirstRow(item);
    // Row position and file name are copied before DoEvents, since an event handled there could
    // rebuild the list and delete the item.
    const std::string file = RowFile(item);
    WriteRegWindowInfo();
    ui::DoEvents();
    trace::DebugPrint("frmJXSetup", "lstJXSetup_Dblclick", "Double Click List Selection");
    const int section = state_.currentSection;
    if (section == DirectoryFiles) {
        // The first row passes the bare folder, "C:\Jobs\", and another row the full path, such as
        // "C:\Jobs\a.dir".
        EditDirFile(first ? state_.ProjectFolder : state_.ProjectFolder + file);
    } else if (const std::optional<EditorCommand> command =
                   CommandForRow(section, first, state_.ProjectFolder, file, programFolder_)) {
        hide();
        // The tests stop at the first that holds, so isFileLocked is asked only for rows of
        // Applications below the first, and there a true result leads on to StartEditor.
        if (section != Applications || first ||
            isFileLocked(this, DataFileOf(state_.ProjectFolder + file), locks_.get()))
            StartEditor(*command);
        show();
    }
    AfterEditor();
}

// Needs a selected row in the list, although the command itself depends only on the section. The
// placement is saved and restored as in ListDoubleClick, with or without a command to run.
void frmJXSetup::BarDoubleClick() {
    if (lstJXSETUP->selectedItems().isEmpty()) return;
    WriteRegWindowInfo();
    ui::DoEvents();
    hide();
    if (const std::optional<EditorCommand> command = SettingsCommand(state_.currentSection, programFolder_))
        StartEditor(*command);
    show();
    AfterEditor();
}

void frmJXSetup::EditDirFile(const std::string& path) {
    frmDIR editor(this);
    DirClass dir(editor);
    // View and model need each other: dir takes the editor as its view on construction, and the
    // editor gets its pointer back here, before Load_DIR starts to work with both.
    editor.setDirClass(&dir);
    dir.Load_DIR(path);
}

// The list is loaded again whether or not the dialog renamed anything. The dialog's services get a
// bare pointer to the locks, which stay owned by this window.
void frmJXSetup::Rename(const std::string& fileName) {
    state_.RenameFile = fileName;
    frmRename dialog(this, state_.ProjectFolder, fileName, DefaultRenameServices(locks_.get()));
    jxqt::RunModal(dialog);
    LoadCurrentSection();
}

// Serves both removal commands: dataOnly is true for the clear command and false for the delete
// command. RemovalFor combines it with whether the section is Applications.
void frmJXSetup::Remove(const std::string& fileName, bool dataOnly) {
    state_.SelectedFile = state_.ProjectFolder + fileName;
    frmWarning dialog(this, state_.SelectedFile, RemovalFor(state_.currentSection == Applications, dataOnly),
                      DefaultRemovalServices(locks_.get()));
    jxqt::RunModal(dialog);
    LoadCurrentSection();
}

// Builds the menu from what MenuForRow decides for the section, the row's texts and the first
// row's text. Null comes back for no item, an empty list or a row of kind None, and the caller
// then shows nothing.
std::unique_ptr<QMenu> frmJXSetup::RowMenuFor(QTreeWidgetItem* item) {
    if (!item || lstJXSETUP->topLevelItemCount() == 0) return nullptr;
    const std::string text = jxqt::ToAnsi(item->text(0));
    const std::string file = RowFile(*item);
    const RowMenu rowMenu =
        MenuForRow(state_.currentSection, text, jxqt::ToAnsi(lstJXSETUP->topLevelItem(0)->text(0)),
                   state_.ProjectFolder, file);
    if (rowMenu.kind == MenuKind::None) return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    const std::string viewer = ViewerPath(programFolder_);
    const std::string launchList = files::WithTrailingSeparator(files::ProgramDirectory()) + "jxlaunch.ini";
    const bool dir = rowMenu.kind == MenuKind::Dir;
    // Runs only inside this function, so it may capture by reference. The actions it creates
    // outlive the call and therefore hold copies of the strings; they read ProjectFolder only when
    // they are picked.
    const auto shortcutMenu = [&, text, file, viewer, launchList, dir](QMenu& parent, const char* desktopName,
                                                                       const char* desktopText,
                                                                       const char* launchName) {
        QMenu* shortcut = parent.addMenu(QStringLiteral("Create Shortcut"));
        shortcut->setObjectName(dir ? QStringLiteral("mnuShortcutDIR") : QStringLiteral("mnuShortcutApp"));
        shortcut
            ->addAction(
                QString::fromLatin1(desktopText), this,
                [this, text, file, viewer] { CreateRowShortcut(text, viewer, state_.ProjectFolder, file); })
            ->setObjectName(QString::fromLatin1(desktopName));
        shortcut
            ->addAction(QStringLiteral("In JXLaunch"), this,
                        [this, text, file, viewer, launchList, dir] {
                            AddToLauncher(launchList, viewer, text, state_.ProjectFolder, file, dir);
                        })
            ->setObjectName(QString::fromLatin1(launchName));
        return shortcut;
    };
    // Dir rows get a short menu of their own and return early; the clear and delete submenu below
    // is for the other kinds.
    if (dir) {
        menu->setObjectName(QStringLiteral("mnuRightDir"));
        shortcutMenu(*menu, "mnuDesktopDIR", "On Destop", "mnuJXLaunchDIR");
        menu->addAction(QStringLiteral("Rename Dir File"), this, [this, file] { Rename(file); })
            ->setObjectName(QStringLiteral("mnuRenameDir"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Delete Dir File"), this,
                        [this, file] {
                            DeleteDirFile(state_.ProjectFolder, file);
                            LoadCurrentSection();
                        })
            ->setObjectName(QStringLiteral("mnuDeleteDir"));
        return menu;
    }
    menu->setObjectName(QStringLiteral("mnuRightClickList"));
    menu->addAction(jxqt::FromAnsi(rowMenu.renameCaption), this, [this, file] { Rename(file); })
        ->setObjectName(QStringLiteral("mnuRenameRight"));
    menu->addSeparator();
    QMenu* deleteClear = menu->addMenu(QStringLiteral("Delete/Clear"));
    deleteClear->setObjectName(QStringLiteral("mnuDeleteClear"));
    // The flag passed to Remove is the whole difference between the two commands of this submenu:
    // true here, false for the delete entry.
    QAction* clear = deleteClear->addAction(jxqt::FromAnsi(rowMenu.clearCaption), this,
                                            [this, file] { Remove(file, true); });
    clear->setObjectName(QStringLiteral("mnuClearData"));
    clear->setEnabled(rowMenu.clearEnabled);
    deleteClear->addSeparator();
    deleteClear->addAction(jxqt::FromAnsi(rowMenu.deleteCaption), this, [this, file] { Remove(file, false); })
        ->setObjectName(QStringLiteral("mnuDeleteAll"));
    menu->addSeparator();
    QMenu* shortcut = shortcutMenu(*menu, "mnuDesktopApp", "On Desktop", "mnuJXLaunchAPP");
    // The submenu is always built, and one flag both shows and enables it, so the two settings
    // cannot disagree.
    shortcut->menuAction()->setVisible(rowMenu.shortcutShown);
    shortcut->menuAction()->setEnabled(rowMenu.shortcutShown);
    return menu;
}

}  // namespace jxsetup::qt
