#pragma once
// The detail rows of the report across the top: for each record of a range its date, its time and
// the stored text of each variable. A long range is made a run of records per thread, each thread
// with date and time formatters of its own; the repository is only read meanwhile.
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/grid/GridModel.h"
#include "repository/JxRepository.h"

namespace jxreport {

// The stored text of a variable's record as a detail cell shows it, into `text`; empty for a row
// outside the records.
void DetailText(const jxrep::JxRepository& rep, int32_t row, int32_t field, std::string& text);

class DetailRows {
public:
    // The rows of records first..last: the date, the time, then the text of each of `variables`.
    DetailRows(jxrep::JxRepository& rep, std::span<const int32_t> variables, int32_t first, int32_t last);

    // The rows moved into the grid's rows from `gridRow` on, in record order. A record that failed
    // raises its error once the rows before it are written, as writing them one by one would.
    void MoveInto(jxgrid::GridModel& grid, int gridRow);

private:
    struct Run {
        int32_t first = 0, last = -1;
        std::vector<std::string> texts;  // the rows made, one after another
        std::exception_ptr error;        // what the record after them raised
    };
    void Make(Run& run) const;

    jxrep::JxRepository& rep_;
    std::span<const int32_t> variables_;
    size_t width_;  // texts a row has
    std::vector<Run> runs_;
};

}  // namespace jxreport
