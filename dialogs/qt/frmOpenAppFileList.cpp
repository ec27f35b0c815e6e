// The file list of the open-application window: its columns and items, sorting, the view modes of
// the toolbar, the context menu and the home directory.
#include <QAction>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>

#include "dialogs/DialogTexts.h"
#include "dialogs/FileColumns.h"
#include "dialogs/FileFacts.h"
#include "dialogs/qt/FileListView.h"
#include "dialogs/qt/OpenDialog.h"
#include "dialogs/qt/frmOpenApp.h"
#include "platform/fs/Path.h"
#include "platform/qt/FolderCombo.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Text.h"
#include "platform/vb/Strings.h"

namespace jxdlg::qt {
namespace {

QAction* ButtonOf(QToolBar& toolbar, std::string_view key) {
    for (QAction* action : toolbar.actions())
        if (files::EqualsIgnoreCase(action->objectName().toStdString(), key)) return action;
    return nullptr;
}

}  // namespace

void frmOpenApp::SetListColumns() {
    std::vector<FileListView::Column> columns;
    for (const ListColumn& column : ListColumnsFor(dialog_.ShowTemplateDetails(), SelectedTabKey()))
        columns.push_back({std::string(column.key),
                           QString::fromUtf8(column.caption.data(), column.caption.size()),
                           column.rightAligned});
    lvwFiles_->Clear();
    lvwFiles_->SetColumns(columns);
}

void frmOpenApp::AddFileItem(const RecentFile& entry, const std::string& key) {
    QStringList texts;
    for (const FileListView::Column& column : lvwFiles_->Columns())
        texts.append(jxqt::FromAnsi(ColumnText(entry, column.key)));
    int row = lvwFiles_->AddItem(key, entry.FileName(), texts, style()->standardIcon(QStyle::SP_FileIcon));
    if (files::EqualsIgnoreCase(entry.FileName(), selectedPath_)) lvwFiles_->SelectRow(row);
}

void frmOpenApp::PadNumericColumns() {
    std::vector<ListColumn> columns;
    for (const FileListView::Column& column : lvwFiles_->Columns())
        columns.push_back({column.key, "", false});
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(lvwFiles_->Count()));
    for (int r = 0; r < lvwFiles_->Count(); ++r)
        for (size_t c = 0; c < columns.size(); ++c)
            rows[r].push_back(jxqt::ToAnsi(lvwFiles_->TextAt(r, static_cast<int>(c))));
    jxdlg::PadNumericColumns(columns, rows);
    for (int r = 0; r < lvwFiles_->Count(); ++r)
        for (size_t c = 0; c < columns.size(); ++c)
            lvwFiles_->SetTextAt(r, static_cast<int>(c), jxqt::FromAnsi(rows[r][c]));
}

void frmOpenApp::ArrangeControls() {
    if (isMinimized()) return;
    picToolbar_->setVisible(vb::UCase(SelectedTabKey()) == kTabExisting);
    // Places the page now, so that pane sizes set before the window shows use its real width.
    layout()->activate();
    SSSplitter1_->Refresh();
}

void frmOpenApp::lvwFiles_ItemClick(int row) {
    Guarded(kLibraryTitle, [&] {
        selectedFile_.reset();
        std::string key = lvwFiles_->KeyAt(row);
        RecentFiles* list = ListOfTab(SelectedTabKey());
        if (!key.empty() && list) selectedFile_ = list->Item(key);
        if (selectedFile_ && dialog_.ShowVariables()) FillFieldList(selectedFile_->FileName());
    });
}

void frmOpenApp::lvwFiles_DblClick() {
    // With the field preview shown the user picks a field there instead.
    if (!dialog_.ShowVariables()) cmdOpen_Click();
}

void frmOpenApp::lvwFiles_MouseUp(Qt::MouseButton button, const QPoint& viewportPos) {
    if (button != Qt::RightButton) return;
    int row = lvwFiles_->RowAt(viewportPos);
    if (row < 0) return;
    lvwFiles_->SelectRow(row);
    selectedPath_ = lvwFiles_->TagAt(row);
    // The entry the menu acts on is the one shown selected.
    if (RecentFiles* list = ListOfTab(SelectedTabKey())) selectedFile_ = list->Item(lvwFiles_->KeyAt(row));
    mnuOpen_->setEnabled(true);
    mnuRemove_->setEnabled(vb::UCase(SelectedTabKey()) == kTabRecent);
    ShowPopupMenu(mnuOpen_);
}

void frmOpenApp::ShowPopupMenu(QAction* defaultItem) {
    mnuClearHomeDir_->setEnabled(!dialog_.HomeDirectory().empty());
    mnuSetHomeDir_->setEnabled(true);
    mnuPopup_->setDefaultAction(defaultItem);
    // Not exec(): a modal menu would hold the event loop, and nothing may wait without a display.
    mnuPopup_->popup(QCursor::pos());
}

void frmOpenApp::Toolbar1_ButtonClick(std::string_view key) {
    const std::string upper = vb::UCase(key);
    if (upper == "UPONE") {
        // The combo and the tree share their folder, so the tree's folder change lists the new one.
        ptCombo_->GoUpOneLevel();
        return;
    }
    if (upper == "HOME") {
        SetTreeFolder(dialog_.HomeDirectory());
        EnumDirectory(TreeFolder());
        return;
    }
    static const std::pair<std::string_view, FileListView::ViewMode> kViews[] = {
        {"SMALL", FileListView::lvwIcon},
        {"LARGE", FileListView::lvwSmallIcon},
        {"LIST", FileListView::lvwList},
        {"DETAILS", FileListView::lvwReport},
    };
    for (const auto& [viewKey, mode] : kViews)
        if (upper == viewKey) lvwFiles_->SetView(mode);
    if (lvwFiles_->Count() == 0) return;
    if (lvwFiles_->SelectedRow() < 0) lvwFiles_->SelectRow(0);
    lvwFiles_->EnsureSelectedVisible();
    if (RecentFiles* list = ListOfTab(SelectedTabKey()))
        selectedFile_ = list->Item(lvwFiles_->KeyAt(lvwFiles_->SelectedRow()));
}

void frmOpenApp::mnuRemove_Click() {
    if (!selectedFile_) return;
    RecentFiles& recent = *dialog_.RecentFiles();
    recent.Remove(vb::Variant(selectedFile_->CollectionKey()));
    selectedFile_.reset();
    dialog_.WriteRecentFiles();
    FillRecentList();
    if (recent.Count() == 0) {
        dialog_.setPath("");
        dialog_.setFileName("");
        SelectTab(kTabExisting);
    }
}

void frmOpenApp::SetHomeDirectory(const std::string& path) {
    dialog_.setHomeDirectory(GetFolderPart(path));
    UpdateHomeButton();
}

void frmOpenApp::UpdateHomeButton() {
    QAction* home = ButtonOf(*Toolbar1_, "Home");
    const std::string& folder = dialog_.HomeDirectory();
    home->setEnabled(!folder.empty());
    home->setToolTip(folder.empty() ? QString() : "Go to " + jxqt::FromAnsi(folder));
}

}  // namespace jxdlg::qt
