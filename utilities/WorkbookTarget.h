#pragma once
// The workbook target: one worksheet of an .xlsx workbook, whatever the file is named. Create
// New streams a new workbook of that sheet; Append adds rows to the matching sheet of an existing
// one and copies every other part of the package unchanged. Both write beside the file and
// rename over it at the close.
#include <memory>
#include <string>

#include "utilities/ExportTarget.h"

namespace jxutil {

std::unique_ptr<ExportTarget> OpenWorkbookTarget(const ExportJob& job);

// The worksheet names of a workbook, leaving out those ending in "_", joined by "|"; raises when
// the file is no readable workbook.
std::string WorkbookSheetNames(const std::string& path);

}  // namespace jxutil
