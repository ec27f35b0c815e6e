// Writing records: PutRecord with its stamp check, auto-number and companion entries, and
// InsertRecord, which opens a place in stamp order by moving the later records' bytes up. A write
// that fails puts back what it changed and raises, so no caller takes a lost record as saved.
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/DateText.h"
#include "engine/EngineError.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr int64_t kRecordWriteIndexEntry = 17;
constexpr int64_t kRecordWriteAttributeEntry = 128;
constexpr size_t kStampLength = 16;
constexpr size_t kMoveBlockBytes = 1 << 20;

// A failed record write reaches the caller as a file access error with the file layer's text.
vb::Error WriteFailure(const vb::Error& e) {
    return vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), e.Description());
}

template <typename FileKind>
void TraceNotRestored(std::string_view procedure, const FileKind& file, const vb::Error& e) {
    Trace(procedure, "Error - " + file.Path() + " not restored: " + e.Description());
}

// One entry of a file as it was before a record write, so that a failed write can be put back.
struct EntryBefore {
    AppendBuffer* file = nullptr;
    int64_t offset = 0;
    std::string bytes;  // the old bytes there (fewer, or none, at the file's end)
    int64_t size = 0;   // the size the file goes back to
};

// An appended record that fails is cut off with whatever incomplete record lay at the file's end, so
// that the data file holds whole records only.
// An append goes at the end of the whole records the writer counted under its lock, so the file goes
// back to `offset`.
EntryBefore Remember(AppendBuffer& file, int64_t offset, size_t length, bool append) {
    if (append) return {&file, offset, {}, offset};
    const int64_t size = file.Size();
    return {&file, offset, offset < size ? file.ReadAt(offset, length) : std::string(), size};
}

void PutBack(std::span<const EntryBefore> written) {
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        try {
            if (!it->bytes.empty()) it->file->WriteAt(it->offset, it->bytes.data(), it->bytes.size());
            if (it->file->Size() != it->size) it->file->SetEndOfFile(it->size);
        } catch (const vb::Error& e) {
            TraceNotRestored("PutRecord", *it->file, e);
        }
    }
}

// Entries `from` to `last` (1-based, `size` bytes each) of a file moved up by one place, and the
// file's size before the move.
struct MovedEntries {
    files::File* file;
    int64_t size;
    int32_t from, last;
    int64_t oldSize;
};

int64_t OffsetOf(int64_t size, int32_t entry) {
    return static_cast<int64_t>(entry - 1) * size;
}

int32_t EntriesPerBlock(int64_t size) {
    return static_cast<int32_t>(std::max<int64_t>(1, static_cast<int64_t>(kMoveBlockBytes) / size));
}

// Undoes a move: entries from + 1 to last + 1 go down one place, from the start in blocks, and the
// file gets its old size again.
void MoveBack(const MovedEntries& m) {
    std::vector<uint8_t> block;
    for (int32_t first = m.from; first <= m.last; first += EntriesPerBlock(m.size)) {
        const int32_t end = std::min(m.last, first + EntriesPerBlock(m.size) - 1);
        block.resize(static_cast<size_t>(end - first + 1) * static_cast<size_t>(m.size));
        if (m.file->ReadAt(OffsetOf(m.size, first + 1), block.data(), block.size()) != block.size())
            throw vb::Error(vb::err::DeviceIOError, std::string(kErrorSource));
        m.file->WriteAt(OffsetOf(m.size, first), block.data(), block.size());
    }
    m.file->SetEndOfFile(m.oldSize);
}

// Moves entries `from` to `last` up by one place, from the end in blocks. When a write fails, what
// was moved goes back, the file is cut to its old length and the error is raised: no entry is left
// twice.
MovedEntries MoveEntriesUp(files::File& file, int64_t size, int32_t from, int32_t last) {
    const int64_t oldSize = file.Size();
    // An index or attribute file shorter than the data file has only its own entries to move.
    last = static_cast<int32_t>(std::min<int64_t>(last, oldSize / size));
    const MovedEntries moved{&file, size, from, last, oldSize};
    const int32_t perBlock = EntriesPerBlock(size);
    std::vector<uint8_t> block;
    int32_t lowestMoved = last + 1;
    int32_t low = 0, high = last;
    try {
        for (; high >= from; high = low - 1) {
            low = std::max(from, high - perBlock + 1);
            block.resize(static_cast<size_t>(high - low + 1) * static_cast<size_t>(size));
            if (file.ReadAt(OffsetOf(size, low), block.data(), block.size()) != block.size())
                throw vb::Error(vb::err::DeviceIOError, std::string(kErrorSource));
            file.WriteAt(OffsetOf(size, low + 1), block.data(), block.size());
            lowestMoved = low;
        }
    } catch (const vb::Error&) {
        try {
            // The failed write may have reached entries low + 1 to high + 1: put back those of the
            // block; moving back what moved before mends entry high + 1.
            if (high >= from && block.size() > static_cast<size_t>(size))
                file.WriteAt(OffsetOf(size, low + 1), block.data() + size,
                             block.size() - static_cast<size_t>(size));
            MoveBack({&file, size, lowestMoved, last, oldSize});
        } catch (const vb::Error& e) {
            TraceNotRestored("InsertRecord", file, e);
        }
        throw;
    }
    return moved;
}

void MoveAllBack(const std::vector<MovedEntries>& moved) {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        try {
            MoveBack(*it);
        } catch (const vb::Error& e) {
            TraceNotRestored("InsertRecord", *it->file, e);
        }
    }
}

// Moves records `from` to `count` up by one place in the data file and its open companions (each
// with its entry size). When one file fails, the others go back too and the failure is raised.
std::vector<MovedEntries> MoveRecordsUp(std::initializer_list<std::pair<files::File*, int64_t>> targets,
                                        int32_t from, int32_t count) {
    std::vector<MovedEntries> moved;
    try {
        for (auto [file, size] : targets)
            if (file->IsOpen()) moved.push_back(MoveEntriesUp(*file, size, from, count));
    } catch (const vb::Error& e) {
        Trace("InsertRecord", "Error - " + e.Description());
        MoveAllBack(moved);
        throw WriteFailure(e);
    }
    return moved;
}

}  // namespace

std::string_view JXaccess::StampText(const uint8_t* record) const {
    const size_t length = std::min(kStampLength, static_cast<size_t>(std::max(recordLen_ - 1, 0)));
    return {reinterpret_cast<const char*>(record) + 1, length};
}

void JXaccess::WriteRecordFiles(int32_t recNo, bool appending) {
    if (!writable_) {
        Trace("PutRecord", "Error - Not open for writing");
        // A read-only application changes only its record state; one opened for writing whose data
        // file could not be opened loses the record.
        if (openMode_ != FileReadOnly)
            throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource));
        return;
    }
    // The data file and its two companions, at most.
    std::array<EntryBefore, 3> written;
    size_t writtenCount = 0;
    auto write = [&](AppendBuffer& file, int64_t offset, const void* bytes, size_t length, bool append) {
        written[writtenCount++] = Remember(file, offset, length, append);
        file.WriteAt(offset, bytes, length);
    };
    try {
        // The companion entries first: a reader counts the data file's records, so an appended
        // record comes into sight only with its entries in place. Entries left past the last record
        // by a writer that ended in between are cut at the next open.
        uint8_t entry[kRecordWriteIndexEntry];
        std::memset(entry, ' ', sizeof entry);
        std::memcpy(entry, recBuffer_.data(), std::min<size_t>(sizeof entry, recBuffer_.size()));
        if (indexFile_.IsOpen())
            write(indexAppends_, (recNo - 1) * kRecordWriteIndexEntry, entry, sizeof entry, false);
        if (attributeFile_.IsOpen()) {
            BuildAttributeRecord();
            write(attributeAppends_, (recNo - 1) * kRecordWriteAttributeEntry, attributeRecord_,
                  sizeof attributeRecord_, false);
        }
        write(dataAppends_, static_cast<int64_t>(recNo - 1) * recordLen_, recBuffer_.data(),
              static_cast<size_t>(recordLen_), appending);
    } catch (const vb::Error& e) {
        Trace("PutRecord", "Error - " + e.Description());
        PutBack(std::span(written.data(), writtenCount));
        throw WriteFailure(e);
    }
    writeLock_.NoteWrite();
}

void JXaccess::NoteRecordsMoved(int32_t place, bool inserted) {
    writeLock_.NoteRecordsMoved(place, inserted);
    writeLock_.NoteWrite();
    // The record read follows the move: through the hold's moves when it was read under this hold,
    // else by this one move alone.
    if (read_.hold != 0 && read_.hold == writeLock_.Hold()) {
        read_.recNo = writeLock_.FollowRecord(read_.recNo, read_.moves);
        read_.moves = writeLock_.MovesNoted();
    } else {
        RecordMoves move;
        move.Note(place, inserted);
        read_.recNo = move.Follow(read_.recNo, 0);
    }
}

void JXaccess::PutRecord(const vb::Variant& recNoValue) {
    int32_t recNo = RaisingAsEngine([&] { return vb::CLng(recNoValue); });
    if (recordLen_ < 1) return;
    // A wait for the lock opens the files again, which moves the position: the record stays as
    // the caller left it, deleted or not.
    const bool deleted = Deleted_;
    // The count, the auto-number and the write form one step for every writer of the file, so the
    // number taken here is the record this writer appends.
    DataFileLockScope lock(writeLock_, LockForWriting());
    Deleted_ = deleted;
    // A noted run's note says what the file holds before the run writes again after another's
    // change; another's write first has the run's held appends written (WatchRunNote).
    try {
        if (notedRun_)
            ResumeNotedRun();
        else
            writeLock_.BeforeWrite();
    } catch (const vb::Error& e) {
        Trace("PutRecord", "Error - " + e.Description());
        throw WriteFailure(e);
    }
    if (appendRun_) {
        // Before this record: a block that cannot be written leaves this record unwritten too.
        try {
            FlushFullAppends();
        } catch (const vb::Error& e) {
            Trace("PutRecord", "Error - " + e.Description());
            throw WriteFailure(e);
        }
    }
    recBuffer_.resize(static_cast<size_t>(recordLen_), ' ');
    const int32_t count = StoredRecordCount();
    // A writer that ended between its data and index writes left the index short: its entries come
    // first, so that this record's entry lands at its own place and no gap is left before it.
    if (writable_ && !appendRun_) {
        try {
            CompleteCompanionEntries(false);
        } catch (const vb::Error& e) {
            Trace("PutRecord", "Error - " + e.Description());
            throw WriteFailure(e);
        }
    }
    // A rewrite of the record read goes where that record is now, or nowhere: never at the end,
    // also when its number lies past the end of a file that shrank meanwhile.
    const bool rewritesRecordRead = writable_ && recNo >= 1 && recNo == read_.recNo;
    if (rewritesRecordRead) {
        recNo = PlaceOfRecordRead(recNo);
        if (recNo > count) throw StaleRecordError(recNo, "as it was read is not in the data file");
    }
    const bool appending = !rewritesRecordRead && (recNo < 1 || recNo > count);
    if (appending) {
        recNo = count + 1;
        if (recNo > 1 && CheckDatesBeforeWrite_) {
            uint8_t before[1 + kStampLength];
            const size_t length = std::min(sizeof before, recBuffer_.size());
            if (dataAppends_.ReadAt(static_cast<int64_t>(recNo - 2) * recordLen_, before, length) == length &&
                CompareWithCentury(StampText(before), StampText(recBuffer_.data())) > 0)
                std::copy(before + 1, before + length, recBuffer_.begin() + 1);
        }
    }
    // A read-only application hands out no number: the counter belongs to the writers. A number
    // drawn for a write that then fails stays in the buffer, so a second try keeps it.
    if (writable_ && header_.AutoNumber > 0 && vb::Trim(vb::CStr(GetFieldText(header_.AutoNumber))).empty())
        PutFieldValue(header_.AutoNumber, GetNextAutoNumber());
    recBuffer_[0] = Deleted_ ? '*' : ' ';
    // The add's record as it goes to disk, so that a note found later tells it from another's.
    // Noted with or without a transaction file: readers see the record only once the add is whole,
    // its calculated values written.
    if (appending && !notedRun_ && writable_) {
        try {
            writeLock_.BeforeChange({RecordChange::Kind::Append, recNo});
        } catch (const vb::Error& e) {
            Trace("PutRecord", "Error - " + e.Description());
            throw WriteFailure(e);
        }
    }
    // The note beside the data file under a hold this object joined is the holder's, at work: an
    // add of a script of the holder's operation goes in unnoted, never over it.
    if (appending && addPending_ && !addNoted_ && writable_ && !writeLock_.Joined()) {
        try {
            NoteRecordAdd(recNo - 1);
        } catch (const vb::Error& e) {
            Trace("PutRecord", "Error - " + e.Description());
            throw WriteFailure(e);
        }
    }
    WriteRecordFiles(recNo, appending);
    NoteRecordRead(recNo);
    // The add's own record, followed wherever the program's objects move it under the add's hold.
    if (appending && addPending_ && addRecordNo_ == 0) {
        addRecordNo_ = recNo;
        addRecordMoves_ = writeLock_.MovesNoted();
    }
    if (appending && notedRun_) NoteRunRecord(recNo);

    Deleted_ = recBuffer_[0] == '*';
    RecordNo_ = recNo;
    TraceNumber("PutRecord", recNo);
    // Still under the lock: an append made the file exactly recNo records long (an incomplete record
    // at its end was overwritten); a rewrite, or a read-only application, left the count as it was.
    recordCount_ = appending && writable_ ? recNo : count;
    if (recNo > lastActiveRecord_) lastActiveRecord_ = recNo;
    if (firstActiveRecord_ == 0 || recNo < firstActiveRecord_) firstActiveRecord_ = recNo;
    SetPosition(recNo);
    if (FlushBuffers_) ReopenDataFiles();
    if (Deleted_ && (recNo == firstActiveRecord_ || recNo == lastActiveRecord_)) {
        FindFirstLastRecords();
        GetRecord(vb::Variant(recNo));
    }
}

void JXaccess::InsertRecord() {
    Trace("InsertRecord");
    if (recordLen_ < 1) return;
    EndAppendRun();
    DataFileLockScope lock(writeLock_, LockForWriting());
    writeLock_.BeforeWrite();
    std::vector<uint8_t> record = recBuffer_;
    record.resize(static_cast<size_t>(recordLen_), ' ');
    const std::string_view stampOfNew = StampText(record.data());
    const int32_t count = CountRecords(dataFile_, recordLen_);

    int32_t place = 1;
    uint8_t stamp[1 + kStampLength];
    for (int32_t n = count; n >= 1; --n) {
        const size_t read = dataFile_.ReadAt(static_cast<int64_t>(n - 1) * recordLen_, stamp,
                                             std::min(sizeof stamp, static_cast<size_t>(recordLen_)));
        if (read == 0) continue;
        if (CompareWithCentury(stampOfNew, StampText(stamp)) >= 0) {
            place = n + 1;
            break;
        }
    }
    std::vector<MovedEntries> moved;
    if (place <= count) {
        if (writable_) {
            writeLock_.BeforeChange({RecordChange::Kind::Insert, place});
            moved = MoveRecordsUp({{&dataFile_, recordLen_},
                                   {&indexFile_, kRecordWriteIndexEntry},
                                   {&attributeFile_, kRecordWriteAttributeEntry}},
                                  place, count);
            NoteRecordsMoved(place, true);
        } else {
            Trace("InsertRecord", "Error - Not open for writing");
        }
    }
    recBuffer_ = std::move(record);
    Deleted_ = false;
    // The place is the gap just opened, no record read before.
    read_ = {};
    TraceNumber("InsertRecord", place);
    // The moved records were written as they were; only the new one gets the write rules. When it
    // cannot be written, the records move back down: the files hold what they held before.
    try {
        PutRecord(vb::Variant(place));
    } catch (const vb::Error&) {
        if (!moved.empty()) {
            try {
                writeLock_.BeforeChange({RecordChange::Kind::Remove, place});
            } catch (const vb::Error& e) {
                // The files go back as they were all the same; the insert's own failure is raised.
                Trace("InsertRecord", "Error - " + e.Description());
            }
        }
        MoveAllBack(moved);
        if (!moved.empty()) NoteRecordsMoved(place, false);
        throw;
    }
    FindFirstLastRecords();
    GetRecord(vb::Variant(place));
}

void JXaccess::OpenRecordGap(int32_t place) {
    TraceNumber("OpenRecordGap", place);
    if (recordLen_ < 1) return;
    EndAppendRun();
    DataFileLockScope lock(writeLock_, LockForWriting());
    if (!writable_) throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource));
    writeLock_.BeforeWrite();
    const int32_t count = CountRecords(dataFile_, recordLen_);
    if (place < 1 || place > count) return;
    writeLock_.BeforeChange({RecordChange::Kind::Insert, place});
    MoveRecordsUp({{&dataFile_, recordLen_},
                   {&indexFile_, kRecordWriteIndexEntry},
                   {&attributeFile_, kRecordWriteAttributeEntry}},
                  place, count);
    NoteRecordsMoved(place, true);
    recordCount_ = CountRecords(dataFile_, recordLen_);
    FindFirstLastRecords();
}

void JXaccess::CloseRecordGap(int32_t place) {
    TraceNumber("CloseRecordGap", place);
    if (recordLen_ < 1 || !writable_ || place < 1) return;
    EndAppendRun();
    DataFileLockScope lock(writeLock_, LockForWriting());
    writeLock_.BeforeWrite();
    if (place <= CountRecords(dataFile_, recordLen_))
        writeLock_.BeforeChange({RecordChange::Kind::Remove, place});
    // The entry at `place` goes from each file that holds one: the entries after it move down, and
    // a last entry is cut off.
    std::vector<MovedEntries> moved;
    for (auto [file, size] : {std::pair<files::File*, int64_t>{&dataFile_, recordLen_},
                              {&indexFile_, kRecordWriteIndexEntry},
                              {&attributeFile_, kRecordWriteAttributeEntry}}) {
        if (!file->IsOpen()) continue;
        const int64_t entries = file->Size() / size;
        if (entries > place)
            moved.push_back({file, size, place, static_cast<int32_t>(entries - 1), file->Size() - size});
        else if (entries == place)
            file->SetEndOfFile(static_cast<int64_t>(place - 1) * size);
    }
    MoveAllBack(moved);
    NoteRecordsMoved(place, false);
    recordCount_ = CountRecords(dataFile_, recordLen_);
    FindFirstLastRecords();
}

}  // namespace jxaccess
