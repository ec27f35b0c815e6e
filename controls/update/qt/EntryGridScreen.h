#pragma once
// The entry screen in the control's windows: the entry grid filled and coloured from the
// entries, the information and limits panels of the current row, and the buttons and pointer
// that the actions drive.
#include "controls/update/EntryScreen.h"

namespace jxupdate::qt {

class JXupdateControl;

class EntryGridScreen : public EntryScreen {
public:
    explicit EntryGridScreen(JXupdateControl& control) : control_(control) {}

    void ShowPanes(bool visible) override;
    void SetupGrid(EntryState& state) override;
    std::string CellText(const EntryState& state, int m) const override;
    void EditEntry(EntryState& state, int m) override;
    void SetSaveEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void FocusGrid() override;

    // The panel of the row's variable in the second pane.
    void DisplayVarInfo(const EntryState& state, int row);
    void ShowLimits(const EntryState& state, int m);

private:
    void ShowInfoFrame(const std::string& fieldType);
    void ColourValueCell(const EntryState& state, int m);

    JXupdateControl& control_;
};

}  // namespace jxupdate::qt
