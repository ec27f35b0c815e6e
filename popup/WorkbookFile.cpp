#include "popup/WorkbookFile.h"

#include "platform/xlsx/Workbook.h"

namespace popup {

void WorkbookFileWriter::Write(const std::string& path, const ExportArray& cells) {
    std::vector<std::vector<std::string>> sheet;
    for (size_t r = 1; r < cells.size(); ++r) sheet.emplace_back(cells[r].begin() + 1, cells[r].end());
    xlsx::WriteWorkbook(path, sheet);
}

}  // namespace popup
