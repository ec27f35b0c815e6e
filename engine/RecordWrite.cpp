// Writing records: PutRecord with its stamp check, auto-number and companion entries, and
// InsertRecord, which opens a place in stamp order by moving the later records' bytes up.
#include <algorithm>
#include <cstring>

#include "engine/DateText.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr int64_t kIndexEntry = 17;
constexpr int64_t kAttributeEntry = 128;
constexpr size_t kStampLength = 16;
constexpr size_t kMoveBlockBytes = 1 << 20;

// Moves entries `from` to `last` (1-based, `size` bytes each) up by one place, from the end in
// blocks. When a write fails, what was moved goes back, the file is cut to its old length and the
// error is raised: no entry is left twice.
void MoveEntriesUp(files::File& file, int64_t size, int32_t from, int32_t last) {
    const int64_t oldSize = file.Size();
    // An index or attribute file shorter than the data file has only its own entries to move.
    last = static_cast<int32_t>(std::min<int64_t>(last, oldSize / size));
    if (last < from) return;
    const int32_t perBlock = static_cast<int32_t>(std::max<int64_t>(1, kMoveBlockBytes / size));
    auto offsetOf = [size](int32_t entry) { return static_cast<int64_t>(entry - 1) * size; };
    std::vector<uint8_t> block;
    int32_t lowestMoved = last + 1;
    int32_t low = 0, high = last;
    try {
        for (; high >= from; high = low - 1) {
            low = std::max(from, high - perBlock + 1);
            block.resize(static_cast<size_t>(high - low + 1) * static_cast<size_t>(size));
            if (file.ReadAt(offsetOf(low), block.data(), block.size()) != block.size())
                throw vb::Error(vb::err::DeviceIOError, std::string(kErrorSource));
            file.WriteAt(offsetOf(low + 1), block.data(), block.size());
            lowestMoved = low;
        }
    } catch (const vb::Error&) {
        try {
            // The failed write may have reached entries low + 1 to high + 1: put back those of the block,
            // then move everything moved before down again.
            if (high >= from && block.size() > static_cast<size_t>(size))
                file.WriteAt(offsetOf(low + 1), block.data() + size,
                             block.size() - static_cast<size_t>(size));
            for (int32_t first = lowestMoved; first <= last; first += perBlock) {
                const int32_t end = std::min(last, first + perBlock - 1);
                block.resize(static_cast<size_t>(end - first + 1) * static_cast<size_t>(size));
                if (file.ReadAt(offsetOf(first + 1), block.data(), block.size()) != block.size())
                    throw vb::Error(vb::err::DeviceIOError, std::string(kErrorSource));
                file.WriteAt(offsetOf(first), block.data(), block.size());
            }
            file.SetEndOfFile(oldSize);
        } catch (const vb::Error& e) {
            Trace("InsertRecord", "Error - " + file.Path() + " not restored: " + e.Description());
        }
        throw;
    }
}

}  // namespace

std::string JXaccess::StampKey(const uint8_t* record) const {
    const size_t length = std::min(kStampLength, static_cast<size_t>(std::max(recordLen_ - 1, 0)));
    return AddCentury(std::string(reinterpret_cast<const char*>(record) + 1, length));
}

void JXaccess::WriteRecordFiles(int32_t recNo, bool appending) {
    if (!writable_) {
        Trace("PutRecord", "Error - Not open for writing");
        return;
    }
    const int64_t offset = static_cast<int64_t>(recNo - 1) * recordLen_;
    try {
        dataFile_.WriteAt(offset, recBuffer_.data(), static_cast<size_t>(recordLen_));
    } catch (const vb::Error& e) {
        Trace("PutRecord", "Error - " + e.Description());
        // A record appended in part would be overwritten by the next append, but is cut at once so
        // that the file holds whole records only.
        if (appending) {
            try {
                dataFile_.SetEndOfFile(offset);
            } catch (const vb::Error&) {
            }
        }
        return;
    }
    try {
        uint8_t entry[kIndexEntry];
        std::memset(entry, ' ', sizeof entry);
        std::memcpy(entry, recBuffer_.data(), std::min<size_t>(sizeof entry, recBuffer_.size()));
        if (indexFile_.IsOpen()) indexFile_.WriteAt((recNo - 1) * kIndexEntry, entry, sizeof entry);
        if (attributeFile_.IsOpen()) {
            BuildAttributeRecord();
            attributeFile_.WriteAt((recNo - 1) * kAttributeEntry, attributeRecord_, sizeof attributeRecord_);
        }
    } catch (const vb::Error& e) {
        Trace("PutRecord", "Error - " + e.Description());
    }
}

void JXaccess::PutRecord(const vb::Variant& recNoValue) {
    int32_t recNo = RaisingAsEngine([&] { return vb::CLng(recNoValue); });
    if (recordLen_ < 1) return;
    // The count, the auto-number and the write form one step for every writer of the file.
    DataFileLockScope lock(writeLock_);
    recBuffer_.resize(static_cast<size_t>(recordLen_), ' ');
    const int32_t count = CountRecords(dataFile_, recordLen_);
    const bool appending = recNo < 1 || recNo > count;
    if (appending) {
        recNo = count + 1;
        if (recNo > 1 && CheckDatesBeforeWrite_) {
            uint8_t before[1 + kStampLength];
            const size_t length = std::min(sizeof before, recBuffer_.size());
            if (dataFile_.ReadAt(static_cast<int64_t>(recNo - 2) * recordLen_, before, length) == length &&
                StampKey(before) > StampKey(recBuffer_.data()))
                std::copy(before + 1, before + length, recBuffer_.begin() + 1);
        }
    }
    // A read-only application hands out no number: the counter belongs to the writers.
    if (writable_ && header_.AutoNumber > 0 && vb::Trim(vb::CStr(GetFieldText(header_.AutoNumber))).empty())
        PutFieldValue(header_.AutoNumber, GetNextAutoNumber());
    recBuffer_[0] = Deleted_ ? '*' : ' ';
    WriteRecordFiles(recNo, appending);

    Deleted_ = recBuffer_[0] == '*';
    RecordNo_ = recNo;
    Trace("PutRecord", std::to_string(recNo));
    recordCount_ = CountRecords(dataFile_, recordLen_);
    if (recNo > lastActiveRecord_) lastActiveRecord_ = recNo;
    if (firstActiveRecord_ == 0 || recNo < firstActiveRecord_) firstActiveRecord_ = recNo;
    SetPosition(recNo);
    if (FlushBuffers_) ReopenDataFiles();
    if (Deleted_ && (recNo == firstActiveRecord_ || recNo == lastActiveRecord_)) {
        FindFirstLastRecords();
        GetRecord(vb::Variant(recNo));
    }
}

void JXaccess::MoveRecordsUp(int32_t from, int32_t count) {
    MoveEntriesUp(dataFile_, recordLen_, from, count);
    // The companions are copies; a failure there is traced and leaves the data file as moved.
    for (auto [file, size] :
         {std::pair{&indexFile_, kIndexEntry}, std::pair{&attributeFile_, kAttributeEntry}}) {
        if (!file->IsOpen()) continue;
        try {
            MoveEntriesUp(*file, size, from, count);
        } catch (const vb::Error& e) {
            Trace("InsertRecord", "Error - " + e.Description());
        }
    }
}

void JXaccess::InsertRecord() {
    Trace("InsertRecord");
    if (recordLen_ < 1) return;
    DataFileLockScope lock(writeLock_);
    std::vector<uint8_t> record = recBuffer_;
    record.resize(static_cast<size_t>(recordLen_), ' ');
    const std::string key = StampKey(record.data());
    const int32_t count = CountRecords(dataFile_, recordLen_);

    int32_t place = 1;
    uint8_t stamp[1 + kStampLength];
    for (int32_t n = count; n >= 1; --n) {
        const size_t read = dataFile_.ReadAt(static_cast<int64_t>(n - 1) * recordLen_, stamp,
                                             std::min(sizeof stamp, static_cast<size_t>(recordLen_)));
        if (read == 0) continue;
        if (key >= StampKey(stamp)) {
            place = n + 1;
            break;
        }
    }
    if (place <= count) {
        if (writable_) {
            MoveRecordsUp(place, count);
        } else {
            Trace("InsertRecord", "Error - Not open for writing");
        }
    }
    recBuffer_ = std::move(record);
    Deleted_ = false;
    Trace("InsertRecord", std::to_string(place));
    // The moved records were written as they were; only the new one gets the write rules.
    PutRecord(vb::Variant(place));
    FindFirstLastRecords();
    GetRecord(vb::Variant(place));
}

}  // namespace jxaccess
