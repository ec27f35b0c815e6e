#pragma once
// The Excel import and export on workbook files (.xlsx): the export's writer, the import's source,
// and the import button that asks for the file.
#include <string>

#include "platform/xlsx/Workbook.h"
#include "popup/ExcelEditor.h"
#include "popup/ExcelExport.h"
#include "popup/SpreadsheetSource.h"

namespace popup {

class WorkbookFileWriter : public WorkbookWriter {
public:
    void Write(const std::string& path, const ExportArray& cells) override;
};

// The active sheet is the one shown when the workbook was saved.
class WorkbookFileSource : public SpreadsheetSource {
public:
    explicit WorkbookFileSource(std::string path) : path_(std::move(path)) {}
    SourceState Connect() override;
    const xlsx::Sheet& ActiveSheet() const override { return book_.sheets[book_.activeSheet]; }

private:
    std::string path_;
    xlsx::Workbook book_;
};

// The import button: a changed design is applied, the user picks the workbook (cancel ends the
// command without a message) and its active sheet is imported.
bool ImportFromExcel(ExcelEditor& editor, PopupClass& popup);

}  // namespace popup
