// The tabs of the open-application window and the lists behind them: the directory-list file, the
// recent applications and the folder scan, with the field preview of the selected application.
#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTreeWidget>

#include "dialogs/DialogTexts.h"
#include "dialogs/DirFile.h"
#include "dialogs/FileColumns.h"
#include "dialogs/FileFacts.h"
#include "dialogs/qt/FileListView.h"
#include "dialogs/qt/OpenDialog.h"
#include "dialogs/qt/frmOpenApp.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/Splitter.h"
#include "platform/qt/Text.h"
#include "platform/vb/Strings.h"

namespace jxdlg::qt {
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

constexpr std::string_view kJournalExtension = ".jxj";
constexpr const char* kPaneTree = "Tree";
constexpr const char* kPaneFiles = "Files";
constexpr const char* kPaneFields = "Fields";

}  // namespace

void frmOpenApp::TabStrip1_Click() {
    jxqt::Splitter& panes = *SSSplitter1_;
    for (int pane = 0; pane < panes.Count(); ++pane)
        if (QWidget* control = panes.Control(pane)) {
            control->hide();
            panes.setControl(pane, nullptr);
        }
    while (panes.Count() > 1) panes.Remove(panes.PaneName(panes.Count() - 1));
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
    jxqt::Splitter& panes = *SSSplitter1_;
    SetListColumns();
    panes.setPaneName(0, kPaneFiles);
    panes.setControl(0, lvwFiles_);
    if (dialog_.ShowVariables()) {
        panes.setControl(panes.Split(0, jxqt::SplitRight, kPaneFields), lvwFields_);
        panes.setPaneWidth(0, 0.5 * panes.Width());
    }
    picToolbar_->hide();
    (this->*fill)();
    ShowPaneControls();
}

void frmOpenApp::ShowExistingTab() {
    jxqt::Splitter& panes = *SSSplitter1_;
    SetListColumns();
    panes.setPaneName(0, kPaneTree);
    const int files = panes.Split(0, jxqt::SplitRight, kPaneFiles);
    if (dialog_.ShowVariables()) {
        panes.setControl(panes.Split(files, jxqt::SplitRight, kPaneFields), lvwFields_);
        panes.setPaneWidth(0, 0.3 * panes.Width());
        panes.setPaneWidth(files, 0.3 * panes.Width());
    } else {
        panes.setPaneWidth(0, 0.3 * panes.Width());
    }
    panes.setControl(0, ptTree_);
    panes.setControl(files, lvwFiles_);
    picToolbar_->show();
    std::string folder = selectedFile_                      ? selectedFile_->PathName()
                         : !dialog_.HomeDirectory().empty() ? dialog_.HomeDirectory()
                                                            : dialog_.InitialPath();
    SetTreeFolder(folder);
    EnumDirectory(TreeFolder());
    ShowPaneControls();
}

void frmOpenApp::ShowPaneControls() {
    for (int pane = 0; pane < SSSplitter1_->Count(); ++pane)
        if (QWidget* control = SSSplitter1_->Control(pane)) control->show();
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
    // A rewrite cut short keeps its application's template aside until the exchange is finished:
    // each application's own is finished first, where the folder can be written, so that the list
    // shows the application whole. Journals of no application of the folder are left as they are.
    for (const std::string& journal : files::FindFiles(folder + "*" + std::string(kJournalExtension)))
        jxaccess::RecoverFileSetExchange(folder +
                                         journal.substr(0, journal.size() - kJournalExtension.size()));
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
    return ptTree_->CurrentFolder();
}

void frmOpenApp::SetTreeFolder(const std::string& folder) {
    // A folder that isn't there leaves the tree where it is; a tree that shows nothing yet starts
    // in the working folder.
    settingTree_ = true;
    if (!ptTree_->setCurrentFolder(folder) && ptTree_->CurrentFolder().empty())
        ptTree_->setCurrentFolder(QFile::encodeName(QDir::currentPath()).toStdString());
    settingTree_ = false;
}

void frmOpenApp::ptTree_FolderChange() {
    if (!settingTree_) EnumDirectory(TreeFolder());
}

void frmOpenApp::ptTree_MouseUp(Qt::MouseButton button, const QPoint& viewportPos) {
    if (button != Qt::RightButton) return;
    QModelIndex node = ptTree_->HitTest(viewportPos);
    if (!node.isValid()) return;
    ptTree_->setRightClickedNode(node);
    selectedPath_ = WithTrailingSeparator(ptTree_->NodePath(node));
    mnuOpen_->setEnabled(false);
    mnuRemove_->setEnabled(false);
    ShowPopupMenu(mnuSetHomeDir_);
}

}  // namespace jxdlg::qt
