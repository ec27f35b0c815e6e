#pragma once
// The open-application window: tabs of recent applications, the applications of a folder chosen in
// a folder tree, or the entries of one directory-list file; the file list with its columns, view
// modes and context menu; and the field preview of the selected application.
#include <QDialog>
#include <functional>
#include <string>
#include <string_view>

#include "dialogs/RecentFiles.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace jxqt {
class FolderCombo;
class FolderModel;
class FolderTree;
class Splitter;
}  // namespace jxqt

namespace jxdlg::qt {

class FileListView;
class OpenDialog;

class frmOpenApp : public QDialog {
    Q_OBJECT
public:
    explicit frmOpenApp(OpenDialog& dialog, QWidget* parent = nullptr);
    ~frmOpenApp() override;

    // The load steps: placement, caption, tabs (selecting one fills it), toolbar, size limits.
    void Load();

    // Window state, for the handlers and for tests.
    const RecentFilePtr& SelectedFile() const { return selectedFile_; }
    const std::string& SelectedPath() const { return selectedPath_; }
    bool DirListMode() const { return dirListMode_; }
    // The key of the selected tab ("DIR", "RECENT", "EXISTING"), "" when none.
    std::string SelectedTabKey() const;
    void SelectTab(std::string_view key);

    // The folder the tree shows, as a path of this machine ("" when none).
    std::string TreeFolder() const;
    void SetTreeFolder(const std::string& folder);

    // Handlers of the window's controls.
    void cmdOpen_Click();
    void cmdCancel_Click();
    void chkShowDetails_Click();
    void Toolbar1_ButtonClick(std::string_view key);
    void mnuRemove_Click();
    void SetHomeDirectory(const std::string& path);

protected:
    void done(int result) override;
    void reject() override;

private:
    void BuildControls();
    QWidget* BuildBanner();
    QWidget* BuildToolbar();
    QWidget* BuildButtons();
    void BuildMenu();

    // Tabs and lists.
    void TabStrip1_Click();
    void ShowDirTab();
    void ShowRecentTab();
    void ShowExistingTab();
    void ShowFileTab(void (frmOpenApp::*fill)());
    void ShowPaneControls();
    void ReadDirFile();
    void FillRecentList();
    void EnumDirectory(const std::string& folder);
    void ScanFolder(const std::string& folder);
    void FinishFill(RecentFiles& list);
    void FillFieldList(const std::string& fileName);
    void FillCurrentTab();
    RecentFiles* ListOfTab(std::string_view key);

    // The file list.
    void SetListColumns();
    void AddFileItem(const RecentFile& entry, const std::string& key);
    void PadNumericColumns();
    void ArrangeControls();
    void lvwFiles_ItemClick(int row);
    void lvwFiles_DblClick();
    void lvwFiles_MouseUp(Qt::MouseButton button, const QPoint& viewportPos);
    void ptTree_MouseUp(Qt::MouseButton button, const QPoint& viewportPos);
    void ptTree_FolderChange();
    void lvwFields_ItemClick(QTreeWidgetItem* item);
    void ShowPopupMenu(QAction* defaultItem);
    void UpdateHomeButton();

    void OpenSingle();
    void OpenSelected();
    // Runs a handler, reporting an error it raises in a message box instead of ending the program.
    void Guarded(std::string_view title, const std::function<void()>& handler);

    OpenDialog& dialog_;
    RecentFilePtr selectedFile_;
    std::string selectedPath_;
    std::string dirListFile_;
    bool dirListMode_ = false;
    bool unloaded_ = false;
    bool settingTree_ = false;
    bool fillingFields_ = false;

    QLabel* picBanner_ = nullptr;
    QLabel* lblAppTitle_ = nullptr;
    QTabBar* TabStrip1_ = nullptr;
    QWidget* picToolbar_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    jxqt::Splitter* SSSplitter1_ = nullptr;
    jxqt::FolderModel* folders_ = nullptr;
    jxqt::FolderTree* ptTree_ = nullptr;
    jxqt::FolderCombo* ptCombo_ = nullptr;
    FileListView* lvwFiles_ = nullptr;
    QTreeWidget* lvwFields_ = nullptr;
    QCheckBox* chkShowDetails_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuRemove_ = nullptr;
    QAction* mnuSetHomeDir_ = nullptr;
    QAction* mnuClearHomeDir_ = nullptr;
};

}  // namespace jxdlg::qt
