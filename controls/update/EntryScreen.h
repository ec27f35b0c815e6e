#pragma once
// What the entry screen's window does for the actions: the actions run without a window, and
// a window overrides these to show their steps. The plain screen keeps values in the entries.
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

class EntryScreen {
public:
    virtual ~EntryScreen() = default;
    virtual void ShowPanes(bool /*visible*/) {}
    // Fills the grid from the entries and puts the cursor on the current one.
    virtual void SetupGrid(EntryState& /*state*/) {}
    // The text of entry m's value cell.
    virtual std::string CellText(const EntryState& state, int m) const { return state.EntryAt(m).Value; }
    // After a refused check: entry m current and in edit.
    virtual void EditEntry(EntryState& /*state*/, int /*m*/) {}
    virtual void SetSaveEnabled(bool /*enabled*/) {}
    virtual void SetBusyPointer(bool /*busy*/) {}
    virtual void FocusGrid() {}
};

}  // namespace jxupdate
