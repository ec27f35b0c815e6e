#pragma once
// A new workbook of one worksheet written row by row in constant memory. The workbook's own work
// runs on a writer thread that takes the rows a batch at a time, so that the caller's work on the
// next rows and the writing of the earlier ones overlap, and the rows' markup is deflated on a
// thread of its own as it is written, so that little is left for the close. Every cell the
// workbook would refuse (a row or column beyond the sheet, a text too long for a cell) is refused
// by the call that adds it, so the cells handed over are those the file holds.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/xlsx/StreamDeflater.h"

struct lxw_workbook;
struct lxw_worksheet;

namespace xlsx {

class SheetStream {
public:
    // Creates the workbook at `path` with the sheet `sheetName` (UTF-8); raises vb::Error when it
    // cannot be created.
    SheetStream(const std::string& path, const std::string& sheetName);
    // Without Close the workbook is dropped and its file removed.
    ~SheetStream();
    SheetStream(const SheetStream&) = delete;
    SheetStream& operator=(const SheetStream&) = delete;

    // The cells of the current row (rows and columns from 0, the first row 0); raise vb::Error for
    // a cell the workbook refuses, which is then not written.
    void AddText(int32_t column, std::string_view utf8);
    void AddNumber(int32_t column, double value);
    // The cells added so far make the current row; the next ones go into the row below it.
    void EndRow();
    // Writes what is left and closes the workbook; raises vb::Error when the file is not written
    // whole. The file stays either way.
    void Close();

private:
    struct Cell {
        uint32_t row = 0;
        uint16_t column = 0;
        bool text = false;
        double number = 0;
        size_t textAt = 0;  // the text's place in the batch, ended by a NUL
    };
    struct Batch {
        std::vector<Cell> cells;
        std::string texts;
    };

    // Raises when the current row or `column` lies beyond the sheet.
    void CheckPlace(int32_t column) const;
    void HandOver();
    void WriteBatches();
    void StopWriter();
    void EndRows();

    StreamDeflater rows_;  // the sheet's rows as the workbook writes them
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::string path_;
    uint32_t row_ = 0;
    Batch filling_;  // the caller's batch

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> ready_;   // handed over, in order
    std::vector<Batch> spare_;  // written, kept for reuse
    bool finished_ = false;     // no more batches come
    std::exception_ptr error_;  // what the writer met
    std::thread writer_;
};

}  // namespace xlsx
