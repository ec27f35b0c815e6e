#pragma once
// The comma-separated text and transaction-file targets.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "utilities/ExportTarget.h"

namespace jxutil {

// A column or worksheet name from a field name: letters, digits and "_" kept, a blank becomes
// "_", every other byte dropped.
std::string CleanName(std::string_view name);

// Per column from 1: whether its texts are quoted (columns 1 and 2 and every date-time or text
// column; numeric columns are bare).
std::vector<bool> QuotedColumns(jxrep::JxRepository& repository);
// The record in row 1 added to `out`, without a line end. `doubleQuotes` doubles a quote inside a
// text, as comma-separated readers expect; the transaction file keeps it single, as its reader
// expects.
void AppendRecordLine(const jxrep::JxRepository& repository, const std::vector<bool>& quoted,
                      bool doubleQuotes, std::string& out);

std::unique_ptr<ExportTarget> OpenCsvTarget(const ExportJob& job);
std::unique_ptr<ExportTarget> OpenLogTarget(const ExportJob& job);

}  // namespace jxutil
