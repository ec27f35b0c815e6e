#pragma once
// The note a writer leaves beside a data file while it appends what may have to be taken back: one
// record that goes with transaction lines (its stamp tells it from another writer's), or a run of
// records kept only when the writer says so (an export or a move appended to an existing
// application). It says how many whole records the file held before and, for a record, where the
// transaction file lies, how long it was and, once the record is whole, the lines that go with it. A
// note left behind by a writer that ended early tells the next writer what to finish or take back.
// The note names its application and the files it speaks of relative to its own folder, so that a
// copy of the folder speaks of the copy's files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RecordMoves.h"

namespace jxaccess {

// A line a run adds to its note before the data file changes otherwise than by the run's appends:
// the file held `count` whole records then, and either a change not of the run was about to be made
// (another object of the program writing under the run's hold, or the run's own object inserting or
// taking a record out), or (`own`) the run went on changing only the records past them (appending,
// or cutting its own records off the end).
struct NotedChange {
    int32_t count = 0;
    bool own = false;
    RecordChange change;  // when not `own`

    bool operator==(const NotedChange&) const = default;
};

struct PendingAdd {
    std::string application;  // the file name of the application's base, without folder
    int32_t records = 0;      // whole records in the data file before the add
    int32_t recordLen = 0;    // the record length they were counted with
    // A run: every record past `records` is the run's. A record: only the one just past them, and
    // only while it holds `stamp` (its date and time bytes); when a script of the add put records in
    // before it under the add's lock, the one record past them that holds `stamp`.
    bool run = false;
    std::string stamp;
    // False for a note of the earlier form, which noted no stamp: its record is the one just past
    // `records`, whatever it holds, as the writers of that form held the lock until it was whole.
    bool stamped = true;
    // A run kept once the exchange of this application's files is done (the exchange removes the
    // note); an absolute path, or empty.
    std::string exchange;
    std::string transactionPath;       // an absolute path, or empty
    int64_t transactionSize = 0;       // the transaction file's size before the add
    std::vector<std::string> lines;    // empty until the record is whole; without line ends
    std::vector<NotedChange> changes;  // a run's, in the order they came

    bool operator==(const PendingAdd&) const = default;
};

enum class NoteKind {
    None,     // no file
    Note,     // a whole note, of this form or the earlier one
    Torn,     // this system's note cut short while it was written: nothing was appended after it
    Foreign,  // a file of the name that is no note of this system's: never touched
};

struct NoteFound {
    NoteKind kind = NoteKind::None;
    PendingAdd note;
};

// The note lies beside the data file, under the application's name with this extension.
inline constexpr std::string_view kPendingAddExtension = ".jxp";

// Writes the note afresh at `path`, with its lines when it has any. Nothing is forced to disk: the
// note guards against a writer that ends early, as the data files it speaks of are not forced either.
void WritePendingAdd(std::string_view path, const PendingAdd& note);
// Adds the lines to the note in one write; lines cut short by an early end do not count.
void NotePendingLines(std::string_view path, const std::vector<std::string>& lines);
// Adds the change to a run's note in one write, before the change is made; raises, naming the note,
// when it cannot be written, and the change must then not be made. A line cut short by an early end
// does not count: the change it spoke of was not begun.
void NoteRunChange(std::string_view path, const NotedChange& change);
// What lies at `path`. Never raises: a file that cannot be read is foreign.
NoteFound ReadPendingAdd(std::string_view path);

// The places, from the lowest, of the run's records in a data file of `count` whole records, by the
// note's changes: the `records` it began with are others', each change not of the run is replayed
// where it came, and every other record added in between is the run's. The last change may not have
// been made (the writer ended between its line and the change), and one that failed was put back:
// the next line's count, or `count` after the last, tells whether it was made.
std::vector<int32_t> RunRecordPlaces(const PendingAdd& note, int32_t count);

}  // namespace jxaccess
