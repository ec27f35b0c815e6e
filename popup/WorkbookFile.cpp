/*
 * Moves the popup's answers to and from workbook files: the writer saves the export array, the
 * source turns a read into a SourceState, and the import button feeds that source to RunImport.
 */
#include "popup/WorkbookFile.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "popup/ExcelImport.h"

namespace popup {

void WorkbookFileWriter::Write(const std::string& path, const ExportArray& cells) {
    std::vector<std::vector<std::string>> sheet;
    // Row 0 and each row's element 0 are skipped because the data starts at 1; each row must
    // therefore hold at least one element.
    for (size_t r = 1; r < cells.size(); ++r) sheet.emplace_back(cells[r].begin() + 1, cells[r].end());
    xlsx::WriteWorkbook(path, sheet);
}

SourceState WorkbookFileSource::Connect() {
    try {
        book_ = xlsx::ReadWorkbook(path_);
    } catch (const vb::Error&) {
        // An unreadable file becomes a state the import can report.
        return SourceState::NoWorkbook;
    }
    if (book_.sheets.empty()) return SourceState::NoWorkbook;
    return ActiveSheet().kind == xlsx::SheetKind::Worksheet ? SourceState::Ready : SourceState::NoWorksheet;
}

bool ImportFromExcel(ExcelEditor& editor, PopupClass& popup) {
    if (!ApplyDesignBeforeImport(editor)) return false;
    ui::FileDialogRequest request;
    request.filter = std::string(kWorkbookFilter);
    request.owner = editor.OwnerWindow();
    const std::optional<std::string> path = ui::GetOpenFileName(request);
    if (!path || path->empty()) return false;
    WorkbookFileSource source(*path);
    return RunImport(editor, popup, source);
}

}  // namespace popup
