#pragma once
// The note a writer leaves beside a data file while it adds a record that goes with transaction
// lines: how many whole records the file held before, where the transaction file lies and how long
// it was, and, once the record is whole, the lines that go with it. A note left behind by a writer
// that ended early tells the next one what to finish or take back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

struct PendingAdd {
    int32_t records = 0;    // whole records in the data file before the add
    int32_t recordLen = 0;  // the record length they were counted with
    std::string transactionPath;
    int64_t transactionSize = 0;     // the transaction file's size before the add
    std::vector<std::string> lines;  // empty until the record is whole; without line ends
};

// Writes the note afresh, with its lines when it has any. Nothing is forced to disk: the note
// guards against a writer that ends early, as the data files it speaks of are not forced either.
void WritePendingAdd(std::string_view path, const PendingAdd& note);
// Adds the lines to the note in one write; lines cut short by an early end do not count.
void NotePendingLines(std::string_view path, const std::vector<std::string>& lines);
// The note, or nothing when there is none or it cannot be read as one.
std::optional<PendingAdd> ReadPendingAdd(std::string_view path);

}  // namespace jxaccess
