#pragma once
// The report grid turned into output: an HTML table, CSV lines and clipboard text. Each cuts a
// cell text at its first NUL; the grid keeps the texts as written.
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/report/ReportSheet.h"

namespace jxreport {

enum ExportOpenType : int32_t { ExportOpenOutput = 0, ExportOpenAppend = 1 };

// Cell texts are escaped for the page they go into ("&", "<", ">", '"').
std::string GenerateHTML(const ReportSheet& sheet, const ReportState& state);
// Six upper-case hex digits, red first; 0 gives "FFFFFF".
std::string ColorText(uint32_t color);
std::string AlignmentWord(int alignment);

// One CSV line of a grid row (without line end).
std::string CsvLine(const jxgrid::GridModel& grid, int row);
// Writes every shown row; false (with the lines written so far kept) when the file fails.
bool WriteCsvFile(const jxgrid::GridModel& grid, const std::string& path, ExportOpenType mode);
// Whether a right-aligned text is a number by English rules, and its shortest form: "1,234.50"
// gives "1234.5".
bool CsvNumber(std::string_view text, std::string& shortest);
// The number of an English text without its group commas ("-1,234.5e3" gives "-1234.5e3"), or "".
std::string EnglishNumber(std::string_view text);

// TAB-separated texts of every shown row up to its last non-empty cell, CR LF after each.
std::string CopyText(const jxgrid::GridModel& grid);

}  // namespace jxreport
