#include "platform/xlsx/SheetStream.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>

#include "platform/xlsx/SheetRows.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WriteFailure.h"

namespace xlsx {
namespace {

// The most characters a cell's text holds.
inline constexpr size_t kLongestText = 32767;
// Cells a batch gathers before the writer takes it, and batches waiting at most: enough to keep
// the writer busy, little memory.
inline constexpr size_t kCellsPerBatch = 16384;
inline constexpr size_t kBatchesWaiting = 4;
// The part the workbook's only sheet is written to.
inline constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";

// The system's reasons that a file took fewer bytes than it was given.
bool IsWriteReason(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG || systemError == EIO;
}

}  // namespace

SheetStream::SheetStream(const std::string& path, const std::string& sheetName) : path_(path) {
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QuietLibrary quiet;
    workbook_ = workbook_new_opt(path_.c_str(), &options);
    if (!workbook_) FailWriting("workbook not created");
    sheet_ = workbook_add_worksheet(workbook_, sheetName.c_str());
    if (!sheet_) {
        const QuietLibrary quiet;
        workbook_close(workbook_);
        std::remove(path_.c_str());
        FailWriting("sheet not added");
    }
    // In constant memory the workbook keeps a sheet's rows in a file of its own and, at the
    // close, copies them into the sheet's part and deflates the whole part in one go. The rows go
    // to the deflater instead, which works while they come; the workbook then packs the part
    // with empty sheet data, and the deflated rows are put into it after the close.
    std::fclose(sheet_->optimize_tmpfile);
    sheet_->optimize_tmpfile = sheet_->file = rows_.Input();
    writer_ = std::thread([this] { WriteBatches(); });
}

SheetStream::~SheetStream() {
    if (!workbook_) return;
    StopWriter();
    const QuietLibrary quiet;
    workbook_close(workbook_);
    EndRows();
    std::remove(path_.c_str());
}

void SheetStream::EndRows() {
    // The workbook closes the rows' stream when it packs the sheet; a close that failed before
    // leaves it open.
    if (!rows_.InputClosed()) std::fclose(rows_.Input());
}

void SheetStream::CheckPlace(int32_t column) const {
    if (row_ >= static_cast<uint32_t>(kMaxRows) || column < 0 || column >= kMaxColumns)
        FailWriting(lxw_strerror(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE));
}

void SheetStream::AddText(int32_t column, std::string_view utf8) {
    CheckPlace(column);
    const size_t at = filling_.texts.size();
    filling_.texts.append(utf8).push_back('\0');
    if (lxw_utf8_strlen(filling_.texts.c_str() + at) > kLongestText) {
        filling_.texts.resize(at);
        FailWriting(lxw_strerror(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED));
    }
    filling_.cells.push_back({row_, static_cast<uint16_t>(column), true, 0, at});
}

void SheetStream::AddNumber(int32_t column, double value) {
    CheckPlace(column);
    filling_.cells.push_back({row_, static_cast<uint16_t>(column), false, value, 0});
}

void SheetStream::EndRow() {
    ++row_;
    if (filling_.cells.size() >= kCellsPerBatch) HandOver();
}

void SheetStream::HandOver() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_.size() < kBatchesWaiting || error_; });
    if (error_) std::rethrow_exception(error_);
    ready_.push_back(std::move(filling_));
    if (spare_.empty()) {
        filling_ = {};
    } else {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    changed_.notify_all();
}

void SheetStream::WriteBatches() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
        if (ready_.empty()) return;
        Batch batch = std::move(ready_.front());
        ready_.pop_front();
        lock.unlock();
        std::exception_ptr error;
        try {
            for (const Cell& cell : batch.cells) {
                CheckWritten(
                    cell.text ? worksheet_write_string(sheet_, cell.row, cell.column,
                                                       batch.texts.c_str() + cell.textAt, nullptr)
                              : worksheet_write_number(sheet_, cell.row, cell.column, cell.number, nullptr));
            }
        } catch (...) {
            error = std::current_exception();
        }
        batch.cells.clear();
        batch.texts.clear();
        lock.lock();
        spare_.push_back(std::move(batch));
        if (error) {
            error_ = error;
            ready_.clear();
        }
        changed_.notify_all();
    }
}

void SheetStream::StopWriter() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void SheetStream::Close() {
    {
        std::lock_guard lock(mutex_);
        if (!error_ && !filling_.cells.empty()) ready_.push_back(std::move(filling_));
    }
    StopWriter();
    lxw_workbook* workbook = workbook_;
    workbook_ = nullptr;
    // The workbook tells what failed, the system why (a full disk).
    errno = 0;
    lxw_error closed;
    {
        const QuietLibrary quiet;
        closed = workbook_close(workbook);
    }
    const int systemError = errno;
    EndRows();
    if (error_) std::rethrow_exception(error_);
    if (closed != LXW_NO_ERROR) FailWriting(lxw_strerror(closed), systemError, path_);
    try {
        PutDeflatedRows(path_, kSheetPart, rows_.Finish());
    } catch (const vb::Error& e) {
        // The workbook does not check the writes of the temporary files it packs its parts from: a
        // write the system failed leaves a part short (the sheet's without its sheet data), and the
        // package is not what was written. The system's reason, where it is still known, else the
        // failed write's own words.
        if (e.Number() != vb::err::PathFileAccessError) throw;
        files::RaiseErrno(IsWriteReason(systemError) ? systemError : EIO, path_, kErrorSource);
    }
}

}  // namespace xlsx
