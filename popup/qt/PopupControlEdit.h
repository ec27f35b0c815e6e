#pragma once
// The popup editor control: the Design View (title, levels, fields) and the Data View (the tree of
// answers) on a tab strip, over the popup the thread has open (popup::CurrentPopup()). A host
// program places it, calls OpenPopup, later Validate and SaveChanges.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/host/ControlHost.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/qt/grid/Grid.h"
#include "popup/ExcelEditor.h"
#include "popup/NewKeys.h"
#include "popup/PopupDesign.h"
#include "popup/qt/TabStrip.h"

class QPrinter;

namespace popup::qt {

inline constexpr const char* kEditBackColorName = "EditBackColor";
inline constexpr uint32_t kButtonFace = 0x8000000F;

class PopupControlEdit : public QWidget,
                         public jxcharts::ControlHost,
                         public popup::ExcelEditor,
                         public com::BorrowedByScripts<PopupControlEdit> {
public:
    explicit PopupControlEdit(QWidget* parent = nullptr);
    ~PopupControlEdit() override;
    static const com::MemberTable<PopupControlEdit>& Members();

    // Public interface, in the order scripts know it.
    bool DataChanged() const override { return dataChanged_; }
    bool DataMode() const { return dataMode_; }
    std::string PopupTitle() const;
    void SetDataMode(bool dataMode) override { dataMode_ = dataMode; }
    const std::string& SourcePath() const { return sourcePath_; }
    void SetSourcePath(std::string path) { sourcePath_ = std::move(path); }
    const std::string& SourceFile() const { return sourceFile_; }
    void SetSourceFile(std::string file) { sourceFile_ = std::move(file); }
    void PrintPopupData();
    void LoadDesignMode() override;
    void LoadDataMode() override;
    void OpenPopup(std::optional<std::string> sourcePath = {}, std::optional<std::string> sourceFile = {});
    void Sort_Tree();
    void SaveChanges(bool saveAs);
    void SaveDesign() override;
    void ChangeFields();
    void LevelChangeKeyFormat(popup::PopupItems& items);
    // Raises the write errors; false when the design check stopped it.
    bool SaveData();
    uint32_t EditBackColor() const { return editBackColor_; }
    void SetEditBackColor(uint32_t color);
    void AddChild();
    void AddSibling();
    bool Validate();

    com::Event<> BeforeDataMode;
    com::Event<> BeforeDesignMode;

    // What the Excel commands and the save use of the control.
    bool Opening() const override { return opening_; }
    void SetDataChanged(bool changed) override { dataChanged_ = changed; }
    bool DesignViewSelected() const override { return tbsJXPopup->SelectedTab() == 1; }
    bool DataViewSelected() const override { return tbsJXPopup->SelectedTab() == 2; }
    bool ValidateDesign() override;
    void LoadDesignLists() override;
    void LoadDataTree() override;
    void FitFieldGridColumns() override;
    std::vector<uint64_t> DataViewIdentities() const override;
    uint64_t OwnerWindow() const override;

    bool Loading() const { return loading_; }
    bool FieldsChanged() const { return design_.FieldsChanged; }
    bool LevelsChanged() const { return design_.LevelsChanged; }
    const popup::PopupDesign& Design() const { return design_; }

    void ResizeControls();
    void ResizeButtonFrame();
    // Prints on the process printer, after the print dialog when `showDialog`; false when cancelled,
    // or after the failure message.
    bool PrintTo(bool showDialog);

    // The operations of the Data View's buttons, keys and menu.
    void CopyPopupItem();
    void CopyPopupItemW_Children();
    void DeletePopupItem();
    void ClickLevelButton(int level);
    // Shows the context menu for the row under a viewport point, as a right click there does.
    void RightClickDataGrid(QPoint viewportPos);

    // The controls, by their names.
    TabStrip* tbsJXPopup;
    QGroupBox* fraImportExport;
    QPushButton* cmdImport;
    QPushButton* cmdExport;
    QFrame* fraDesignMode;
    QGroupBox* fraPopupTitle;
    QLineEdit* txtTitle;
    QGroupBox* fraQuestionLevels;
    QPushButton* cmdAddLevels;
    QPushButton* cmdDeleteLevels;
    jxgrid::Grid* grdLevels;
    QGroupBox* fraPopupFields;
    QPushButton* cmdAddField;
    QPushButton* cmdDeleteField;
    QToolButton* cmdUp;
    QToolButton* cmdDown;
    jxgrid::Grid* grdFields;
    QFrame* FraDataMode;
    jxgrid::Grid* DataGrid;
    QFrame* fraButtons;
    QLabel* lblAdd;
    std::vector<QPushButton*> cmdAdd;  // entry k - 1 is level button k
    QFrame* fraStepDelete;
    QLabel* lblStep;
    QComboBox* cboStep;
    QPushButton* cmdDelete;
    QMenu* mnuPopupAction;
    QAction* mnuAddChild;
    QAction* mnuAddSibling;
    QMenu* mnucopy;
    QAction* mnuCopywithout;
    QAction* mnucopywithchildren;
    QAction* mnuPaste;
    QAction* mnuDelete;

protected:
    void InitProperties() override;
    void ReadProperties(const jxcharts::PropertyBag& bag) override;
    void WriteProperties(jxcharts::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDesignControls();
    void BuildDataControls();
    void BuildMenu();
    void ConnectDesignControls();
    void ConnectDataControls();
    void LayoutDesignFrame(double width, double height);

    // Tab strip.
    bool BeforeTabClick(int from);
    void TabClicked(int tab);

    // Design View.
    void ShowDesignFrames();
    void HideDataFrame();
    void TitleChanged();
    void AddLevel();
    void DeleteLevel();
    void LevelEdited(int row, int col);
    void AddField();
    void DeleteField();
    void MoveField(int by);
    void FieldEdited(int row, int col);
    void FieldAboutToEdit(int row);
    popup::DesignRows DesignGridRows() const;
    void FocusFailedCheck(const popup::DesignFocus& focus);

    // Data View.
    void ShowDataFrame();
    void HideDesignFrames();
    void LoadTreeItems(popup::PopupItems& items);
    int AppendItemRow(int parentRow, bool asFirstChild, popup::PopupItem& item);
    void Enable_Disable();
    void SelectRowItem(int row);
    std::shared_ptr<popup::PopupItem> RowItem(int row) const;
    void DataBeforeEdit(int row, int col, bool& cancel);
    void DataValidateEdit(int row, int col, bool& cancel);
    void DataAfterEdit(int row, int col);
    void ChangeKey(int row, popup::PopupItem& item);
    void DataEnterCell();
    void DataLeaveCell();
    void DataKeyDown(int& key);
    void DataBeforeMouseDown(int x, int y);
    void DataMouseDown(int button, int x, int y);
    void StepLostFocus();
    // The step of cboStep rounded half to even; none (after its message) for an invalid one.
    std::optional<int32_t> KeyStep(bool showMessage);

    // Adds.
    std::shared_ptr<popup::PopupItem> AddAsSibling(popup::PopupItem& item, int32_t step);
    // The sibling add that AddSibling and both copies start with: none added when there is no
    // current answer, the step is invalid or the key dialog was cancelled (only the last counts
    // as cancelled).
    struct SiblingAdd {
        std::shared_ptr<popup::PopupItem> source, added;
        bool cancelled = false;
    };
    SiblingAdd AddSiblingOfCurrent(std::string_view procedure);
    // The new answer's row (with its copied subtree) under its parent's row, in key order.
    void InsertSiblingRows(popup::PopupItem& added);
    int ParentRowOf(const popup::PopupItem& item) const;
    void SelectNewItem(const popup::PopupItem& item);
    void Add2GridCopy(int node, popup::PopupItem& item);

    popup::PopupDesign design_;
    popup::NewItemPlace newItem_;
    std::string sourcePath_;
    std::string sourceFile_;
    uint32_t editBackColor_ = kButtonFace;
    bool dataMode_ = false;
    bool dataChanged_ = false;
    bool loading_ = true;
    bool opening_ = false;
};

}  // namespace popup::qt
