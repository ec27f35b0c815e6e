#pragma once
// The export's workbook writer for real files (.xlsx).
#include "popup/ExcelExport.h"

namespace popup {

class WorkbookFileWriter : public WorkbookWriter {
public:
    void Write(const std::string& path, const ExportArray& cells) override;
};

}  // namespace popup
