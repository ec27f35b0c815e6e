// The tabs of the open-application window and the lists behind them: the directory-list file, the
// recent applications and the folder scan, with the field preview of the selected application.
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>

#include "dialogs/DialogTexts.h"
#include "dialogs/DirFile.h"
#include "dialogs/FileColumns.h"
#include "dialogs/FileFacts.h"
#include "dialogs/window/FileListView.h"
#include "dialogs/window/OpenDialog.h"
#include "dialogs/window/frmOpenApp.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/qt/Text.h"

namespace jxdlg {
namespace {

// The hourglass while a folder is scanned, restored however the scan ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::string_view PatternOf(int flags) {
    switch (flags) {
        case JxDlg_DataFiles: return "*.jxd";
        case JxDlg_PopupFiles: return "*.ypt";
        default: return "*.jxt";
    }
}

// Pane widths as fractions of the splitter's width.
void SetPaneWidths(QSplitter& splitter, std::initializer_list<double> fractions) {
    int total = std::max(splitter.width(), 1000);
    QList<int> sizes;
    for (double f : fractions) sizes.append(static_cast<int>(total * f));
    splitter.setSizes(sizes);
}

}  // namespace

void frmOpenApp::TabStrip1_Click() {
    ptTree_->hide();
    lvwFiles_->hide();
    lvwFields_->hide();
    ArrangeControls();
    std::string key = vb::UCase(SelectedTabKey());
    Guarded(kLibraryTitle, [&] {
        if (key == kTabDir)
            ShowDirTab();
        else if (key == kTabRecent)
            ShowRecentTab();
        else if (key == kTabExisting)
            ShowExistingTab();
    });
}

void frmOpenApp::ShowDirTab() {
    ShowFileTab(&frmOpenApp::ReadDirFile);
}
void frmOpenApp::ShowRecentTab() {
    ShowFileTab(&frmOpenApp::FillRecentList);
}

void frmOpenApp::ShowFileTab(void (frmOpenApp::*fill)()) {
    SetListColumns();
    // Tree, Files, Fields: the splitter's panes in their order; a hidden one takes no room.
    if (dialog_.ShowVariables()) SetPaneWidths(*SSSplitter1_, {0, 0.5, 0.5});
    picToolbar_->hide();
    (this->*fill)();
    lvwFiles_->show();
    lvwFields_->setVisible(dialog_.ShowVariables());
}

void frmOpenApp::ShowExistingTab() {
    SetListColumns();
    if (dialog_.ShowVariables())
        SetPaneWidths(*SSSplitter1_, {0.3, 0.3, 0.4});
    else
        SetPaneWidths(*SSSplitter1_, {0.3, 0.7, 0});
    picToolbar_->show();
    std::string folder = selectedFile_                      ? selectedFile_->PathName()
                         : !dialog_.HomeDirectory().empty() ? dialog_.HomeDirectory()
                                                            : dialog_.InitialPath();
    SetTreeFolder(folder);
    EnumDirectory(TreeFolder());
    ptTree_->show();
    lvwFiles_->show();
    lvwFields_->setVisible(dialog_.ShowVariables());
}

RecentFiles* frmOpenApp::ListOfTab(std::string_view key) {
    std::string upper = vb::UCase(key);
    if (upper == kTabDir) return dialog_.DirFiles().get();
    if (upper == kTabRecent) return dialog_.RecentFiles().get();
    if (upper == kTabExisting) return dialog_.ExistingFiles().get();
    return nullptr;
}

void frmOpenApp::FillCurrentTab() {
    std::string key = vb::UCase(SelectedTabKey());
    if (key == kTabDir)
        ReadDirFile();
    else if (key == kTabRecent)
        FillRecentList();
    else if (key == kTabExisting)
        EnumDirectory(TreeFolder());
}

void frmOpenApp::ReadDirFile() {
    lvwFiles_->Clear();
    lvwFiles_->SetSorted(false);
    DirListing listing = ReadDirListing(dirListFile_);
    if (listing.caption) TabStrip1_->setTabText(TabStrip1_->currentIndex(), jxqt::FromAnsi(*listing.caption));
    RecentFiles& dirFiles = *dialog_.DirFiles();
    ExpandDirListing(listing, dirFiles);
    const bool details = dialog_.ShowTemplateDetails();
    for (const RecentFilePtr& entry : dirFiles) {
        RefreshFacts(*entry, details, details);
        AddFileItem(*entry, entry->Key());
    }
    PadNumericColumns();
    selectedFile_.reset();
    FinishFill(dirFiles);
}

void frmOpenApp::FillRecentList() {
    lvwFiles_->Clear();
    lvwFiles_->SetSorted(false);
    RecentFiles& recent = *dialog_.RecentFiles();
    for (const RecentFilePtr& entry : recent) {
        RefreshFacts(*entry, true, dialog_.ShowTemplateDetails());
        AddFileItem(*entry, entry->Key());
    }
    PadNumericColumns();
    selectedFile_.reset();
    FinishFill(recent);
}

void frmOpenApp::FinishFill(RecentFiles& list) {
    if (lvwFiles_->Count() == 0) return;
    // The entry the caller named is shown selected when the list has it, else the first one.
    int row = std::max(lvwFiles_->SelectedRow(), 0);
    lvwFiles_->SelectRow(row);
    selectedFile_ = list.Item(lvwFiles_->KeyAt(row));
    const std::string& fileName = selectedFile_->FileName();
    dialog_.setPath(GetFolderPart(fileName));
    dialog_.setFileName(fileName.substr(std::min(dialog_.Path().size(), fileName.size())));
    lvwFiles_->AutoSizeColumns();
    if (dialog_.ShowVariables()) FillFieldList(fileName);
}

void frmOpenApp::EnumDirectory(const std::string& folder) {
    WaitCursor wait;
    Guarded("EnumDirectory", [&] { ScanFolder(folder); });
}

void frmOpenApp::ScanFolder(const std::string& folderPath) {
    const std::string folder = WithTrailingSeparator(folderPath);
    lvwFiles_->Clear();
    lvwFiles_->SetSorted(false);
    RecentFiles& existing = *dialog_.ExistingFiles();
    existing.Clear();
    for (const std::string& name : files::FindFiles(folder + std::string(PatternOf(dialog_.flags()))))
        existing.Add(folder + name, folder, "", 0, "", 0);
    for (const RecentFilePtr& entry : existing) {
        RefreshFacts(*entry, true, dialog_.ShowTemplateDetails());
        AddFileItem(*entry, entry->Key());
    }
    PadNumericColumns();
    lvwFiles_->SetSorted(true);
    if (lvwFiles_->Count() == 0) return;
    lvwFiles_->AutoSizeColumns();
    if (lvwFiles_->SelectedRow() < 0) lvwFiles_->SelectRow(0);
    int row = lvwFiles_->SelectedRow();
    if (dialog_.ShowVariables()) FillFieldList(lvwFiles_->TagAt(row));
    lvwFiles_->EnsureSelectedVisible();
    selectedFile_ = existing.Item(lvwFiles_->KeyAt(row));
}

void frmOpenApp::FillFieldList(const std::string& fileName) {
    if (fileName.empty()) return;
    jxaccess::JXaccess application;
    application.OpenFile(vb::Variant(fileName));
    fillingFields_ = true;
    lvwFields_->clear();
    int position = 0;
    for (const auto& field : *application.Fields()) {
        ++position;
        auto* item = new QTreeWidgetItem(lvwFields_);
        item->setText(0, jxqt::FromAnsi(FieldItemText(position, field->FieldType(), field->Name())));
        item->setData(0, Qt::UserRole, QString("v%1").arg(position));
    }
    if (lvwFields_->topLevelItemCount() > 0) lvwFields_->setCurrentItem(lvwFields_->topLevelItem(0));
    lvwFields_->resizeColumnToContents(0);
    fillingFields_ = false;
    application.CloseFile();
}

std::string frmOpenApp::TreeFolder() const {
    QModelIndex current = ptTree_->currentIndex();
    return current.isValid() ? QFile::encodeName(folders_->filePath(current)).toStdString() : "";
}

void frmOpenApp::SetTreeFolder(const std::string& folder) {
    std::string native = folder.empty() ? "" : files::resolve(folder);
    if (native.empty() || !files::isFolder(native)) {
        // A folder that isn't there leaves the tree where it is; a tree that shows nothing yet
        // starts in the working folder.
        if (ptTree_->currentIndex().isValid()) return;
        native = QFile::encodeName(QDir::currentPath()).toStdString();
    }
    QModelIndex index =
        folders_->index(QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(native))));
    if (!index.isValid()) return;
    settingTree_ = true;
    ptTree_->setCurrentIndex(index);
    ptTree_->scrollTo(index);
    settingTree_ = false;
}

void frmOpenApp::MoveTreeTo(const QModelIndex& folder) {
    if (folder.isValid()) ptTree_->setCurrentIndex(folder);
}

void frmOpenApp::ptTree_MouseUp(Qt::MouseButton button, const QPoint& viewportPos) {
    if (button != Qt::RightButton) return;
    QModelIndex node = ptTree_->indexAt(viewportPos);
    if (!node.isValid()) return;
    selectedPath_ = WithTrailingSeparator(QFile::encodeName(folders_->filePath(node)).toStdString());
    mnuOpen_->setEnabled(false);
    mnuRemove_->setEnabled(false);
    ShowPopupMenu(mnuSetHomeDir_);
}

bool frmOpenApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ptTree_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        ptTree_MouseUp(mouse->button(), mouse->position().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace jxdlg
