#pragma once
// What the Excel import and export need of the popup editor that hosts their buttons. The editor
// control implements it; tests use a recording one.
#include <cstdint>
#include <vector>

namespace popup {

class ExcelEditor {
public:
    virtual ~ExcelEditor() = default;
    virtual bool Opening() const = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The tab strip: "Popup Design View" (tab 1) or "Popup Data View" (tab 2) selected.
    virtual bool DesignViewSelected() const = 0;
    virtual bool DataViewSelected() const = 0;
    virtual bool ValidateDesign() = 0;
    virtual void SaveDesign() = 0;
    virtual void LoadDesignLists() = 0;
    virtual void LoadDesignMode() = 0;
    virtual void LoadDataMode() = 0;
    virtual void LoadDataTree() = 0;
    virtual void SetDataMode(bool dataMode) = 0;
    // The field grid's columns: the name at 85 % of the grid, the length fitted to its contents.
    virtual void FitFieldGridColumns() = 0;
    // The identity numbers kept with the Data View's item rows, in row order (0: a row without one).
    virtual std::vector<uint64_t> DataViewIdentities() const = 0;
    // The native id of the window that owns the editor's dialogs (0: none).
    virtual uint64_t OwnerWindow() const { return 0; }
};

}  // namespace popup
