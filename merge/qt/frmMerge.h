#pragma once
// The merge's main window: the source applications and their variables on the left, the target
// variables on the right, the file commands in the menus and the toolbar.
#include <QMainWindow>
#include <string>

#include "merge/MergeWindow.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace jxqt {
class KeyedNode;
class KeyedTree;
class SplitterBar;
}  // namespace jxqt

namespace jxmerge::qt {

class frmMerge : public QMainWindow, public MergeWindow {
    Q_OBJECT
public:
    explicit frmMerge(QWidget* parent = nullptr);
    ~frmMerge() override;

    jxqt::KeyedTree& tvSources() { return *sources_; }
    jxqt::KeyedTree& tvTarget() { return *target_; }
    QPushButton& cmdAdd() { return *add_; }
    QPushButton& cmdRemove() { return *remove_; }
    QPushButton& cmdOrderUp() { return *orderUp_; }
    QPushButton& cmdOrderDown() { return *orderDown_; }
    QAction& mnuPreview() { return *preview_; }
    QAction& mnuSave() { return *save_; }
    QAction& mnuSaveData() { return *saveData_; }
    QAction& mnuSource() { return *source_; }
    QAction& mnuAutoPRefix() { return *autoPrefix_; }
    QAction& mnuProperties() { return *properties_; }
    QAction& mnuRemoveApp() { return *removeApp_; }
    QAction& mnuVarDetailsSource() { return *varDetailsSource_; }
    QAction& mnuRenameTarget() { return *renameTarget_; }
    QAction& mnuEditDetails() { return *editDetails_; }
    QAction& mnuCopyAllSame() { return *copyAllSame_; }
    QAction& mnuRemoveTarget() { return *removeTarget_; }
    QMenu& mnuRightClickSource() { return *sourcePopup_; }
    QMenu& mnuRightClickTarget() { return *targetPopup_; }
    QToolButton& ToolbarButton(int index) { return *buttons_[index - 1]; }
    QString RecordCountText() const;
    jxqt::SplitterBar& imgSplit() { return *imgSplit_; }
    double SplitRatio() const { return ratio_; }
    // Places every control from the inner size and the split ratio.
    void ResizeForm();
    // A splitter dropped at `position` (pixels of the panes' parent) moves the panes' border there.
    void SplitterDropped(int position);
    void CenterFormOnScreen();
    bool Busy() const { return busy_; }

    void ResetForm();
    // Places the window as it was left (a first start creates the values) and reads the settings;
    // false when the installation is incomplete.
    bool LoadPlacementAndSettings();
    void WriteRegWindowInfo();
    void ResetSources();
    void ResetTarget();
    void ShowRecordCount();
    void Enable_Save();
    void Disable_Save();
    // The Add command: the application and its view chosen, then added under a unique alias.
    void ShowNewTemplate();
    // Adds the source under an alias the user confirms; false when it did not load or the user
    // cancelled the alias, which leaves the merge as it was.
    bool AddTemplate(const std::string& fileName, const std::string& viewName);
    void RemoveApp();
    void RemoveTemplate(int16_t index);
    void openMRGApp();
    // The source tree's press, drag over the target tree and drop, as the trees report them.
    void SourceNodePressed(jxqt::KeyedNode* node, Qt::MouseButton button);
    void DragOverTarget(jxqt::KeyedNode* node);
    void DropOnTarget();
    // The target tree's press, Delete key and label edit, and the order buttons.
    void TargetNodePressed(jxqt::KeyedNode* node, Qt::MouseButton button);
    void TargetKeyUp(int key);
    void TargetLabelEdited(jxqt::KeyedNode& node, bool& cancel, QString& newText);
    void cmdOrderUp_Click();
    void cmdOrderDown_Click();
    // The commands of the popup menus and of Options, on the node pressed last.
    void mnuRenameTarget_Click();
    void mnuEditDetails_Click();
    void LoadCopyLikeVars();
    void mnuRemoveTarget_Click();
    void mnuVarDetailsSource_Click();
    void mnuProperties_Click();
    void mnuSource_Click();
    // The file dialog for an existing merge file; true when one was chosen.
    bool OpenMergeDialog();
    // The file dialog for the merge file with its overwrite questions; true when the user may go on.
    bool SaveDialog();
    // Both answer true once the merge was written.
    bool SaveTemplateOnly();
    bool SaveMergeAndData();
    // The unsaved-changes question; false when the command is to stop (Cancel, or a save that did
    // not happen after Yes).
    bool AskToSave();

    // MergeWindow
    void ResetTrees() override;
    void FillTrees() override;
    void Remove_Field(const std::string& item, const std::string& parentKey) override;
    void ShowProperties(const PropertiesFill& fill) override;
    void CreateNewApplication() override;
    void Unload() override;
    void HideForPreview() override;
    void ShowAfterPreview() override;
    void Disable() override;
    void EnableAndFocus() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // New without the unsaved-changes question.
    void StartNewMerge();
    bool MayReplace(const std::string& templatePath);
    // False, after a message naming both, when the template would be one of the merge's sources.
    bool MayBeTarget(const std::string& templatePath);
    void BuildMenus();
    void BuildToolbar();
    void BuildPanes();
    void DisableOrderButtons();
    void ShowHelp(const char* command);
    void ShowAbout();
    void ToggleAutoPrefix();
    bool AliasTaken(const std::string& alias) const;
    void AddSourceNodes(int16_t sourceNo);
    void BuildPopupMenus();
    void ConnectTargetTree();
    // The commands of a pressed or moved-to target node, with its sources in red.
    void ApplyTargetCommands(const jxqt::KeyedNode* node);
    void DisableSourceButtons();
    // Asks "Do you wish to remove this field?" and removes the selected target node on Yes.
    void RemoveSelectedTarget();
    // The shared input dialog over the middle of the window, as the rename and alias prompts show.
    void ShowInputDialog();
    void RenameTitle();
    void RenameVariable(jxqt::KeyedNode& node);

    jxqt::KeyedTree* sources_ = nullptr;
    jxqt::KeyedTree* target_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* orderUp_ = nullptr;
    QPushButton* orderDown_ = nullptr;
    QAction* preview_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveData_ = nullptr;
    QAction* source_ = nullptr;
    QAction* autoPrefix_ = nullptr;
    QAction* properties_ = nullptr;
    QAction* removeApp_ = nullptr;
    QAction* varDetailsSource_ = nullptr;
    QAction* renameTarget_ = nullptr;
    QAction* editDetails_ = nullptr;
    QAction* copyAllSame_ = nullptr;
    QAction* removeTarget_ = nullptr;
    QMenu* sourcePopup_ = nullptr;
    QGroupBox* fraSource_ = nullptr;
    QGroupBox* fraTarget_ = nullptr;
    QLabel* lblOrder_ = nullptr;
    jxqt::SplitterBar* imgSplit_ = nullptr;
    double ratio_ = 0;
    QMenu* targetPopup_ = nullptr;
    QToolButton* buttons_[5] = {};
    QLabel* panels_[3] = {};
    bool busy_ = false;
    std::string dragNode_;  // the source node pressed last
    bool dragLeft_ = false;
};

}  // namespace jxmerge::qt
