#pragma once
// The two variable pages of the main window: the Variable View (list, editor control, order
// buttons, pop-up menu) and the Grid View (one row per variable, edited as text).
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "setup/appl/GridCells.h"
#include "setup/appl/GridEditing.h"
#include "setup/appl/GridEngine.h"
#include "setup/appl/ShellCalls.h"
#include "setup/appl/VariableView.h"
#include "setup/appl/qt/frmJXApplications.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace jxgrid {
class Grid;
}
namespace jxvarinfo::qt {
class ucVarInfo;
}

namespace jxappl::qt {

// grdVariables as the grid engine and row validation see it.
class GridViewCells : public GridCells {
public:
    explicit GridViewCells(jxgrid::Grid& grid) : grid_(grid) {}
    int Rows() const override;
    std::string TextMatrix(int row, int col) const override;
    void SetTextMatrix(int row, int col, const std::string& text) override;
    void SetCellBackColor(int row, int col, uint32_t color) override;
    void SetCurrentCell(int row, int col) override;

private:
    jxgrid::Grid& grid_;
};

class ApplPages : public QObject, public VariablePages, private VariableViewHost {
    Q_OBJECT
public:
    // Builds the pages' controls into the window's Variable View and Grid View frames.
    void SetWindow(frmJXApplications& window);

    void Load_Array() override;
    void Load_Variables() override { view_->Load_Variables(); }
    void Display_Variable(int index) override { view_->Display_Variable(static_cast<int16_t>(index)); }
    void Enable_JXSETUP() override;
    void Disable_JXSETUP() override;
    void Setup_Grid() override;
    bool Save_Grid() override;
    void Print_Grid() override;
    bool HoldsSourceField() const override;
    bool Validate() override;
    void SelectVariableRow(int row) override;

    VariableView& View() { return *view_; }
    GridEngine& Engine() { return *gridEngine_; }
    GridEditing& Editing() { return *editing_; }
    // The Grid View's commands on the grid's selection and the clipboard.
    void Copy_Grid();
    void Cut_Grid();
    void Paste_Grid();
    void Revert_Cell();
    void FillSelection();
    void ShowReplace();
    void SelectAllGrid();
    // "Variable Details": the current row in the Variable Information dialog.
    void Load_VarInfo();
    QCheckBox& chkMultipleVars() { return *multipleVars_; }
    jxvarinfo::qt::ucVarInfo& varjxsetup() { return *varInfo_; }
    QPushButton& cmdOrderUp() { return *orderUp_; }
    QPushButton& cmdOrderDown() { return *orderDown_; }
    QMenu& mnuRightClick() { return *rightClick_; }
    QAction& mnuAction(int index) { return *menuActions_.at(static_cast<size_t>(index)); }
    QTimer& tmrRepeat() { return *repeat_; }
    // Places the page's controls; the window calls it after its own layout.
    void Arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildVariableView();
    void BuildGridView();
    void SyncTimer();
    void FitListColumn();
    void GridKeyDown(int& key, int shift);
    void ConnectGridMenu();
    void ConnectEditMenu();
    GridRect SelectionRect() const;
    void SelectRect(const GridRect& rect);
    void GridKeyUp(int key, int shift);

    // VariableViewHost
    void ShowInControl() override;
    void FillList(const std::vector<std::string>& rows) override;
    int CurrentRow() const override;
    void SelectRow(int row) override;
    std::string RowText(int row) const override;
    void SetRowText(int row, const std::string& text) override;
    void SetCommandStates(const VarCommandStates& states) override;
    void SetDirty(bool dirty) override { window_->SetDirty(dirty); }
    void ShowMultipleDialog() override;
    void SetMultipleChecked(bool checked) override;

    frmJXApplications* window_ = nullptr;
    std::unique_ptr<VariableView> view_;
    std::unique_ptr<GridViewCells> cells_;
    std::unique_ptr<GridEngine> gridEngine_;
    std::unique_ptr<GridEditing> editing_;
    jxvarinfo::qt::ucVarInfo* varInfo_ = nullptr;
    QPushButton* orderUp_ = nullptr;
    QPushButton* orderDown_ = nullptr;
    QLabel* orderLabel_ = nullptr;
    QCheckBox* multipleVars_ = nullptr;
    QMenu* rightClick_ = nullptr;
    QMenu* rightClickGrid_ = nullptr;
    std::vector<QAction*> menuActions_;
    QTimer* repeat_ = nullptr;
    int16_t displayIndex_ = 0;
    int16_t GridDetailsRow = 0;
};

}  // namespace jxappl::qt
