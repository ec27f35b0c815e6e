#pragma once
// The hub's main window: the section bar and the folder tree on the left, the section's list on
// the right, a splitter between them and the project folder in the status bar.
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "setup/hub/EditorStart.h"
#include "setup/hub/HubState.h"
#include "setup/hub/SectionRows.h"

namespace jxappl {
class FileLockService;
}
namespace jxgrid {
class Grid;
}
namespace jxqt {
class FolderTree;
}

namespace jxsetup::qt {

class frmJXSetup : public QMainWindow {
public:
    frmJXSetup(HubState& state, std::string programFolder);
    ~frmJXSetup() override;

    HubState& State() { return state_; }
    jxgrid::Grid& OutlookBar() { return *grdOUtlookBar; }
    jxqt::FolderTree& FolderTree() { return *jxFolderTree; }
    QTreeWidget& List() { return *lstJXSETUP; }
    QWidget& SplitHandle() { return *imgSplit; }
    QLabel& StatusFolder() { return *panelFolder; }

    // Tests replace the program start and the file-lock service.
    void setRunner(std::unique_ptr<ProgramRunner> runner) { runner_ = std::move(runner); }
    void setLocks(std::unique_ptr<jxappl::FileLockService> locks);

    void ReadRegWindowInfo(bool keepHidden);
    void WriteRegWindowInfo() const;
    void LoadCurrentSection();
    void SelectSection(int section);
    void SetProjectFolder(const std::string& folder);
    // The handlers of the list, the bar and the row menus, as the user's input runs them.
    void ListDoubleClick();
    void BarDoubleClick();
    // The menu the row under the pointer gets; nullptr for none. Built anew for each click.
    std::unique_ptr<QMenu> RowMenuFor(QTreeWidgetItem* item);
    // The folder menu of a right click at a point of the tree's viewport; nullptr over empty space.
    std::unique_ptr<QMenu> FolderMenuAt(const QPoint& viewportPos);
    // A new sub-folder of the selected folder, its name open for editing in place.
    void AddFolder();
    void Resize_Form();
    void EndSplitterDrag(int handleLeftPixels);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadGrid();
    void BuildMenus();
    void ShowSection(const SectionList& list);
    void AutoSizeColumns();
    void UpdateStatusFolder();
    void UpdateClock();
    void StartEditor(const EditorCommand& command);
    void AfterEditor();
    std::string RowFile(const QTreeWidgetItem& item) const;
    bool IsFirstRow(const QTreeWidgetItem& item) const;
    void Rename(const std::string& fileName);
    void Remove(const std::string& fileName, bool dataOnly);
    void EditDirFile(const std::string& path);

    HubState& state_;
    std::string programFolder_;
    std::unique_ptr<ProgramRunner> runner_;
    std::unique_ptr<jxappl::FileLockService> locks_;
    bool settingsWidth_ = false;
    jxgrid::Grid* grdOUtlookBar;
    jxqt::FolderTree* jxFolderTree;
    QWidget* imgSplit;
    QWidget* PicSplit;
    QTreeWidget* lstJXSETUP;
    QLabel* panelFolder;
    QLabel* panelDate;
    QLabel* panelTime;
};

}  // namespace jxsetup::qt
