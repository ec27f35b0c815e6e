#pragma once
// The detail rows of the report across the top: for each record of a range its date, its time and
// the stored text of each variable. A long range is written a run of records per thread, straight
// into the grid's rows, each thread with date and time formatters of its own; the repository is only
// read meanwhile.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/qt/grid/GridModel.h"
#include "repository/JxRepository.h"

namespace jxreport {

// The stored text of a variable's record as a detail cell shows it, into `text`; empty for a row
// outside the records.
void DetailText(const jxrep::JxRepository& rep, int32_t row, int32_t field, std::string& text);

// The rows of records first..last written into the grid's rows from `gridRow` on, in record order:
// the date, the time, then the text of each of `variables`, each cell in its column's format (one
// of `formats` per column). A record that fails raises its error once the rows before it are
// written; its row and the ones after it are left empty, as writing them one by one would.
// `meanwhile`, when given, runs on the calling thread while the rows are written on others (it must
// leave the repository's records as they are); when it raises, no row is written and its error is
// raised.
void WriteDetailRows(jxrep::JxRepository& rep, std::span<const int32_t> variables, int32_t first,
                     int32_t last, jxgrid::GridModel& grid, int gridRow,
                     std::span<const jxgrid::CellFormat> formats,
                     const std::function<void()>& meanwhile = {});

}  // namespace jxreport
