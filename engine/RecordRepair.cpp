// Keeping the record files whole across writers that end early: the noted add of a record with its
// transaction lines, and the repair of the index and attribute entries against the data file.
#include <algorithm>
#include <cstring>

#include "engine/EngineTrace.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/MemberTargets.h"
#include "engine/PendingAdd.h"
#include "engine/TransactionPath.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PathLock.h"
#include "platform/fs/Reached.h"

namespace jxaccess {
namespace {

constexpr int64_t kIndexEntry = 17;
constexpr int64_t kAttributeEntry = 128;

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

int64_t SizeOf(std::string_view path) {
    return files::exists(path) ? files::fileSize(path) : 0;
}

// What was appended to a file after it was `from` bytes long.
std::string TailOf(const std::string& path, int64_t from) {
    if (SizeOf(path) <= from) return {};
    const files::File file = files::File::Open(path, files::OpenMode::Read, kErrorSource);
    return file.ReadAt(from, static_cast<size_t>(file.Size() - from));
}

// Why the lines of an add may not go to `path`; empty when they may.
std::string RefusalOfTransactionFile(const std::string& path, const std::string& base) {
    try {
        RefuseTransactionFileTarget(path, base);
    } catch (const vb::Error& e) {
        return e.Description();
    }
    return {};
}

void CutTo(files::File& file, int64_t size) {
    if (file.IsOpen() && file.Size() > size) file.SetEndOfFile(size);
}

}  // namespace

void JXaccess::BeginRecordAdd(const std::string& transactionPath) {
    Trace("BeginRecordAdd", Filename_);
    if (addPending_) return;
    RefuseTransactionFileTarget(transactionPath, Filename_);
    EndAppendRun();
    if (!writable_ || recordLen_ < 1)
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource));
    LockForWriting();
    try {
        CompleteCompanionEntries(false);
    } catch (const vb::Error& e) {
        writeLock_.Release();
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), e.Description());
    }
    pendingTransactionPath_ = transactionPath;
    addNoted_ = false;
    addRecordNo_ = 0;
    addPending_ = true;
}

void JXaccess::NoteRecordAdd(int32_t records) {
    const std::string notePath = NotePath();
    RefuseNoteInTheWay(notePath);
    PendingAdd note;
    note.application = files::FileNameOf(Filename_);
    note.records = records;
    note.recordLen = recordLen_;
    note.stamp = StampText(recBuffer_.data());
    note.transactionPath = pendingTransactionPath_;
    note.transactionSize = SizeOf(pendingTransactionPath_);
    try {
        WritePendingAdd(notePath, note);
    } catch (const vb::Error& e) {
        // What the failed write left is this add's own: no one else notes while it holds the lock.
        try {
            if (OnDiskAsSpelled(notePath)) files::deleteFile(notePath);
        } catch (const vb::Error&) {
        }
        // Without a transaction file the add has no lines to complete: in a folder that allows no
        // new file it goes in unnoted.
        if (pendingTransactionPath_.empty()) {
            Trace("NoteRecordAdd", "Error - " + e.Description());
            return;
        }
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                        e.Description() + ": the add note " + notePath +
                            " cannot be written; an application with a transaction file needs a folder "
                            "that allows new files");
    }
    addNoted_ = true;
}

bool JXaccess::CommitRecordAdd(const std::vector<std::string>& lines) {
    if (!addPending_) return false;
    Trace("CommitRecordAdd", Filename_);
    const std::string notePath = NotePath();
    bool logged = true;
    if (!lines.empty() && !pendingTransactionPath_.empty()) {
        try {
            // Noted first: should the process end during the append, the next writer completes it.
            // A note that cannot be written leaves the append unguarded, not undone.
            try {
                if (addNoted_) NotePendingLines(notePath, lines);
            } catch (const vb::Error& e) {
                Trace("CommitRecordAdd", "Error - " + e.Description());
            }
            files::AppendToSharedFile(pendingTransactionPath_, Joined(lines));
        } catch (const vb::Error& e) {
            // The record is saved; only its audit lines are lost, as with a transaction file that
            // cannot be opened.
            Trace("CommitRecordAdd", "Error - " + e.Description());
            logged = false;
        }
    }
    try {
        if (addNoted_) files::deleteFile(notePath);
    } catch (const vb::Error& e) {
        Trace("CommitRecordAdd", "Error - " + e.Description());
    }
    addPending_ = addNoted_ = false;
    addRecordNo_ = 0;
    writeLock_.Release();
    return logged;
}

void JXaccess::AbandonRecordAdd() {
    if (!addPending_) return;
    Trace("AbandonRecordAdd", Filename_);
    addPending_ = false;
    try {
        // Its own record comes out, wherever the program's objects moved it under the add's lock
        // (a script inserting a record before it): the records around it stay. Before its record
        // was whole, only what a failed write left past the whole records goes.
        if (addRecordNo_ > 0) {
            if (const int32_t place = writeLock_.FollowRecord(addRecordNo_, addRecordMoves_); place > 0)
                CloseRecordGap(place);
        } else {
            CutRecordsBackTo(CountRecords(dataFile_, recordLen_));
        }
        if (addNoted_) files::deleteFile(NotePath(), kErrorSource);
    } catch (const vb::Error& e) {
        // The note stays: the next writer or open takes the record out.
        Trace("AbandonRecordAdd", "Error - " + e.Description());
    }
    addNoted_ = false;
    addRecordNo_ = 0;
    writeLock_.Release();
    recordCount_ = CountRecords(dataFile_, recordLen_);
    FindFirstLastRecords();
}

void JXaccess::CutRecordsBackTo(int32_t records) {
    CutTo(dataFile_, static_cast<int64_t>(records) * recordLen_);
    CutTo(indexFile_, static_cast<int64_t>(records) * kIndexEntry);
    CutTo(attributeFile_, static_cast<int64_t>(records) * kAttributeEntry);
}

std::string JXaccess::OwnTransactionPath() const {
    return TransactionFilePath(LogFile(), FilePath_);
}

bool JXaccess::NoteIsOwn(const PendingAdd& note) const {
    // The lines of an add go only to the application's own transaction file: a note that names
    // another file for them is left for its owner to look at.
    return files::EqualsIgnoreCase(note.application, files::FileNameOf(Filename_)) &&
           note.recordLen == recordLen_ &&
           (note.transactionPath.empty() ||
            files::SameFileReached(note.transactionPath, OwnTransactionPath()));
}

void JXaccess::RefuseNoteInTheWay(const std::string& notePath) const {
    const NoteFound found = ReadPendingAdd(notePath);
    if (found.kind == NoteKind::Foreign)
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                        notePath + " is no add note of this system: move it away to add records");
    if (found.kind == NoteKind::Note && !NoteIsOwn(found.note))
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                        notePath +
                            " is the add note of another application or transaction file: move it away "
                            "to add records");
}

bool JXaccess::NotedRecordIsLast(const PendingAdd& note, int32_t count) const {
    if (count != note.records + 1) return false;
    if (!note.stamped) return true;
    std::vector<uint8_t> record(static_cast<size_t>(recordLen_), ' ');
    if (dataFile_.ReadAt(static_cast<int64_t>(note.records) * recordLen_, record.data(), record.size()) !=
        record.size())
        return false;
    return StampText(record.data()) == note.stamp;
}

int32_t JXaccess::NotedRecordAfterOthers(const PendingAdd& note, int32_t count) const {
    if (!note.stamped || note.run) return 0;
    int32_t found = 0;
    std::vector<uint8_t> record(static_cast<size_t>(recordLen_), ' ');
    for (int32_t n = note.records + 1; n <= count; ++n) {
        if (dataFile_.ReadAt(static_cast<int64_t>(n - 1) * recordLen_, record.data(), record.size()) !=
            record.size())
            return 0;
        if (StampText(record.data()) != note.stamp) continue;
        if (found != 0) return 0;
        found = n;
    }
    return found;
}

void JXaccess::FinishPendingAdd() {
    const std::string notePath = NotePath();
    const NoteFound found = ReadPendingAdd(notePath);
    if (found.kind == NoteKind::None) return;
    const PendingAdd& note = found.note;
    if (found.kind == NoteKind::Foreign || (found.kind == NoteKind::Note && !NoteIsOwn(note))) {
        Trace("FinishPendingAdd", "Left alone: " + notePath);
        return;
    }
    if (found.kind == NoteKind::Torn) {
        // Its writer ended while noting: nothing was appended after it.
        files::deleteFile(notePath, kErrorSource);
        return;
    }
    const int32_t count = CountRecords(dataFile_, recordLen_);
    if (note.run) {
        if (!note.exchange.empty()) {
            // The exchange the run belongs to decides: done, it removed the note; undone, or never
            // begun, the records come out. Another application's exchange is finished from here
            // only when its journal names this application as one of it.
            if (ExchangeIncludes(note.exchange, Filename_)) RecoverFileSetExchange(note.exchange);
            if (!files::exists(notePath)) return;
            // Undecided, the run stays, and so does every record after it: no write goes on after a
            // run that may still be taken back with whatever follows it.
            if (ExchangePending(note.exchange))
                throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                                notePath + ": the run it notes waits for the exchange of " + note.exchange +
                                    ", which is not finished");
        }
        // Exactly the run's records come out, told from the others' by the changes the note
        // lists; without any, every record past the noted count is the run's. Each step is noted
        // in turn, so that a writer ending on the way leaves the note true.
        const std::vector<int32_t> places = RunRecordPlaces(note, count);
        WatchRunNote(note.changes.empty() || note.changes.back().own);
        struct Unwatched {
            DataFileLock& lock;
            ~Unwatched() { lock.Unwatch(); }
        } unwatched{writeLock_};
        TakeOutRecords(places);
        Trace("FinishPendingAdd", "Removed the run's " + std::to_string(places.size()) + " records");
    } else if (count > note.records && !note.lines.empty()) {
        const std::string lines = Joined(note.lines);
        if (const std::string refused = RefusalOfTransactionFile(note.transactionPath, Filename_);
            !refused.empty())
            Trace("FinishPendingAdd", "Lines not written: " + refused);
        else if (TailOf(note.transactionPath, note.transactionSize).find(lines) == std::string::npos)
            files::AppendToSharedFile(note.transactionPath, lines, kErrorSource);
        Trace("FinishPendingAdd", "Completed record " + std::to_string(note.records + 1));
    } else if (count == note.records || NotedRecordIsLast(note, count)) {
        // Not yet whole with its lines: the record comes out, with its companion entries and
        // whatever of it was written. Records another writer added after it stay, and so does it.
        CutRecordsBackTo(note.records);
        Trace("FinishPendingAdd", "Removed record " + std::to_string(note.records + 1));
    } else if (const int32_t own = NotedRecordAfterOthers(note, count); own > 0) {
        // A script of the add put records in before its record, under its lock: its record is the
        // one past the noted count with its stamp, and comes out from between the others.
        CloseRecordGap(own);
        Trace("FinishPendingAdd", "Removed record " + std::to_string(own));
    } else {
        Trace("FinishPendingAdd", "Kept record " + std::to_string(note.records + 1) + ": records follow it");
    }
    files::deleteFile(notePath, kErrorSource);
}

int32_t JXaccess::VisibleRecords() const {
    // The note, the exchange's journal and the data file change under a reader while it reads them
    // one after another (an exchange removes the note, then its journal): what they say together
    // holds only when the note is the same after them as before.
    constexpr int kLooks = 20;
    for (int look = 1;; ++look) {
        const NoteFound before = ReadPendingAdd(NotePath());
        const int32_t visible = VisibleRecords(before);
        const NoteFound after = ReadPendingAdd(NotePath());
        if ((after.kind == before.kind && after.note == before.note) || look == kLooks) return visible;
    }
}

int32_t JXaccess::VisibleRecords(const NoteFound& found) const {
    const bool noted = found.kind == NoteKind::Note && NoteIsOwn(found.note);
    const PendingAdd& note = found.note;
    // A run kept once its exchange is done is seen from the moment the exchange's new set is; it
    // is whole on disk before that moment, so the records are counted after the look at it.
    const bool committed = noted && note.run && ExchangeCommitted(note.exchange);
    const int32_t count = CountRecords(dataFile_, recordLen_);
    if (count <= 0 || !noted || committed) return count;
    // A run's records are hidden, and with them the others' records after the first of them: one
    // put in under the run's hold after a record of the run (by an insert) comes into sight once
    // the run ends. Without changes in the note, every record past the noted count is the run's.
    if (note.run) {
        const std::vector<int32_t> places = RunRecordPlaces(note, count);
        return places.empty() ? count : places.front() - 1;
    }
    return note.lines.empty() && NotedRecordIsLast(note, count) ? note.records : count;
}

void JXaccess::RepairRecordFiles() {
    if (!writable_ || recordLen_ < 1) return;
    // A writer at work holds the lock and leaves its files whole when it ends; one that ended early
    // is finished by the next writer, or by this repair at a later open.
    if (!writeLock_.TryAcquire()) return;
    // What runs that ended on the way left beside the application (a killed move's staged archive,
    // the replacements of its files) goes with the first writer that holds the lock after them.
    RemoveLeftTemporarySets(Filename_);
    try {
        FinishPendingAdd();
        // A data file that holds no whole number of records is damaged, or of another layout: the
        // open that refuses it for that leaves its companion files as they are too.
        if (dataFile_.Size() % recordLen_ == 0)
            CompleteCompanionEntries(true);
        else
            Trace("OpenFile", "Error - Not whole records, nothing repaired: " + dataFile_.Path());
    } catch (const vb::Error& e) {
        Trace("OpenFile", "Error - " + e.Description());
    }
    writeLock_.Release();
}

void JXaccess::CompleteCompanionEntries(bool atOpen) {
    const int32_t count = CountRecords(dataFile_, recordLen_);
    for (auto [file, entrySize] :
         {std::pair<files::File*, int64_t>{&indexFile_, kIndexEntry}, {&attributeFile_, kAttributeEntry}}) {
        if (!file->IsOpen()) continue;
        const int64_t whole = std::min<int64_t>(file->Size() / entrySize, count);
        // Only the ends: a writer that ended early leaves its damage at the end of the files, and
        // a look at the whole files would cost every open.
        int64_t repaired = 0;
        if (atOpen) {
            // An entry cut short, or entries for records the data file no longer holds.
            CutTo(*file, whole * entrySize);
            // An entry of zero bytes: a write past the file's end that was cut short.
            if (whole > 0) {
                const std::string last =
                    file->ReadAt((whole - 1) * entrySize, static_cast<size_t>(entrySize));
                if (std::all_of(last.begin(), last.end(), [](char c) { return c == 0; })) {
                    WriteCompanionEntries(*file, entrySize, static_cast<int32_t>(whole),
                                          static_cast<int32_t>(whole));
                    ++repaired;
                }
            }
        } else if (whole == count) {
            continue;
        }
        if (whole < count) WriteCompanionEntries(*file, entrySize, static_cast<int32_t>(whole + 1), count);
        repaired += count - whole;
        if (repaired > 0)
            Trace("OpenFile", "Repaired " + std::to_string(repaired) + " entries of " + file->Path());
    }
}

void JXaccess::WriteCompanionEntries(files::File& file, int64_t entrySize, int32_t first, int32_t last) {
    // A whole file's entries (an index lost, say) are built a window of records at a time: one read
    // and one write a window instead of one of each a record.
    constexpr int32_t kWindow = 8192;
    const auto length = static_cast<size_t>(recordLen_);
    std::vector<uint8_t> records, entries;
    for (int32_t from = first; from <= last; from += kWindow) {
        const int32_t to = static_cast<int32_t>(std::min<int64_t>(int64_t{from} + kWindow - 1, last));
        const auto n = static_cast<size_t>(to - from + 1);
        records.assign(n * length, ' ');
        dataFile_.ReadAt(static_cast<int64_t>(from - 1) * recordLen_, records.data(), records.size());
        entries.assign(n * static_cast<size_t>(entrySize), ' ');
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* record = records.data() + i * length;
            uint8_t* entry = entries.data() + i * static_cast<size_t>(entrySize);
            if (entrySize == kIndexEntry) {
                std::memcpy(entry, record, std::min<size_t>(kIndexEntry, length));
                continue;
            }
            // The attribute entry is built from the record buffer: the record lies there for the
            // moment.
            std::vector<uint8_t> buffered(record, record + length);
            std::swap(buffered, recBuffer_);
            try {
                BuildAttributeRecord();
            } catch (...) {
                std::swap(buffered, recBuffer_);
                throw;
            }
            std::swap(buffered, recBuffer_);
            std::memcpy(entry, attributeRecord_, sizeof attributeRecord_);
        }
        file.WriteAt(static_cast<int64_t>(from - 1) * entrySize, entries.data(), entries.size());
    }
}

}  // namespace jxaccess
