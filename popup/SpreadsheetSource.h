#pragma once
// Where the Excel import reads its sheet: a workbook file the user picked, or a sheet held in
// memory. Connecting reports how far it got, so the import can say what is missing.
#include <string>
#include <utility>
#include <vector>

#include "platform/xlsx/Workbook.h"

namespace popup {

enum class SourceState { NoApplication, NoWorkbook, NoWorksheet, Ready };

class SpreadsheetSource {
public:
    virtual ~SpreadsheetSource() = default;
    virtual SourceState Connect() = 0;
    // The active worksheet; read only after Connect answered Ready.
    virtual const xlsx::Sheet& ActiveSheet() const = 0;
};

// A sheet of texts by row from A1 ("" an empty cell); `hiddenRows` are 1-based.
xlsx::Sheet SheetOfTexts(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<int>& hiddenRows = {});

class MemorySheetSource : public SpreadsheetSource {
public:
    explicit MemorySheetSource(xlsx::Sheet sheet, SourceState state = SourceState::Ready)
        : sheet_(std::move(sheet)), state_(state) {}
    SourceState Connect() override { return state_; }
    const xlsx::Sheet& ActiveSheet() const override { return sheet_; }

private:
    xlsx::Sheet sheet_;
    SourceState state_;
};

}  // namespace popup
