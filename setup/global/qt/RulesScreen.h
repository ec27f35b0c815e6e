#pragma once
// The rules screen: the rules list with its arrows and buttons, and the detail frame of the
// current rule, on the RulesEditor model.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <memory>

#include "setup/global/RulesEditor.h"
#include "setup/global/qt/ScreenParts.h"

namespace jxglobal::qt {

class RulesScreen : public QGroupBox, public EditorScreen {
public:
    RulesScreen(QWidget* parent, std::unique_ptr<RulesEditor> editor);

    RulesEditor& Editor() { return *editor_; }
    QTreeWidget& List() { return *lstRulesList; }
    ButtonFrame& Buttons() { return *fraRulesFunction; }
    UpDownArrows& Arrows() { return *cmdUpDown; }
    QLineEdit& Code() { return *txtCode; }
    QLineEdit& Min() { return *txtMin; }
    QLineEdit& Max() { return *txtMax; }
    QPlainTextEdit& Description() { return *txtDescription; }
    QComboBox& Condition() { return *cboCondition; }
    QComboBox& Zone() { return *cboZone; }

    void LoadRulesListMode();
    void ResizeRuleTab();
    void ResizeScreen() override { ResizeRuleTab(); }
    // A click or an Up/Down key on a row: the pending edit, then that rule in the frame.
    void PickRow(int row);
    bool Save() override;
    bool QueryClose() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResizeRuleDetails();
    void ResizeRuleList();
    void RefreshList();
    // The list's selected row into the model, for the operations that act on it (keys move it).
    void TakeSelection();
    void ShowDetails();
    void FrameEdited();
    void FocusFailedField();
    // Shows what a model operation left: list, selection, frame and buttons.
    void Sync(bool succeeded);

    std::unique_ptr<RulesEditor> editor_;
    bool showing_ = false;
    QGroupBox* fraRulesList;
    QTreeWidget* lstRulesList;
    UpDownArrows* cmdUpDown;
    ButtonFrame* fraRulesFunction;
    QGroupBox* FraRuleDetails;
    QLabel* lblCode;
    QLabel* lblMin;
    QLabel* lblMax;
    QLabel* lblDescription;
    QLabel* lblCondition;
    QLabel* lblZone;
    QLineEdit* txtCode;
    QLineEdit* txtMin;
    QLineEdit* txtMax;
    QPlainTextEdit* txtDescription;
    QComboBox* cboCondition;
    QComboBox* cboZone;
};

}  // namespace jxglobal::qt
