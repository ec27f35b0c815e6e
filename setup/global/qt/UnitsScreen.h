#pragma once
// The units screen: the frame "Units of Measure" with the units grid, its up-down arrows and the
// button row, on the UnitsEditor model.
#include <QGroupBox>

#include "platform/qt/grid/Grid.h"
#include "setup/global/UnitsEditor.h"
#include "setup/global/qt/ScreenParts.h"

namespace jxglobal::qt {

class UnitsScreen : public QGroupBox, public EditorScreen {
public:
    UnitsScreen(QWidget* parent, std::string unitsFile);

    UnitsEditor& Editor() { return editor_; }
    jxgrid::Grid& Grid() { return *grdUnits; }
    ButtonFrame& Buttons() { return *fraUnitFunction; }

    void LoadUnitsData();
    // Frame size in twips (the frame's own place is set by the window).
    void ResizeUnits();
    void ResizeScreen() override { ResizeUnits(); }
    // Save button and the File menu: validate (opening the failing cell), then write.
    bool Save() override;
    // Closing: false keeps the window open.
    bool QueryClose() override;
    void MoveUp() { Move(&UnitsEditor::MoveUp); }
    void MoveDown() { Move(&UnitsEditor::MoveDown); }

private:
    void Move(int (UnitsEditor::*move)(int row));
    void Refill();
    void UpdateButtons();
    bool Validate();
    void OnKeyDownEdit(int row, int col, int& key, int shift);

    UnitsEditor editor_;
    jxgrid::Grid* grdUnits;
    UpDownArrows* UpDownUnits;
    ButtonFrame* fraUnitFunction;
};

}  // namespace jxglobal::qt
