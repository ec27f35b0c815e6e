// Navigation: the active range (records not marked deleted) and moving the current record in it.
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/RecordWindow.h"
#include "engine/TextConventions.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
// Gives false for a closed file, a number below 1 or a record past the end, which shows up as a
// short read. Deleted_ and the position are left to the caller.
bool JXaccess::ReadRecord(int32_t recNo) {
    if (!dataFile_.IsOpen() || recordLen_ <= 0 || recNo < 1) return false;
    readBuffer_.resize(static_cast<size_t>(recordLen_));
    // The data file as it was before the read, unless the lock is held: a write after this look
    // makes it another (RecordRead::file). A record taken from a scan's window does not look.
    const files::FileIdentity before = writeLock_.Held() ? files::FileIdentity{} : writeLock_.State();
    // The product is taken in 64 bits: record 3000001 of 1000 bytes starts at byte 3000000000,
    // more than an int32_t holds.
    const int64_t offset = static_cast<int64_t>(recNo - 1) * recordLen_;
    try {
        if (dataAppends_.ReadAt(offset, readBuffer_.data(), readBuffer_.size()) != readBuffer_.size())
            return false;
    } catch (const vb::Error& e) {
        Trace("GetRecord", "Error - " + e.Description());
        return false;
    }
    // Swapped in only once whole: a short read leaves the buffer as it was.
    recBuffer_.swap(readBuffer_);
    NoteRecordRead(recNo);
    read_.file = before;
    return true;
}

bool JXaccess::LoadScanned(RecordWindow& window, int32_t recNo) {
    const RecordBytes record = window.Record(recNo);
    if (record.empty()) {
        TraceOutOfRange("GetRecord");
        return false;
    }
    SetCurrentRecord(record, recNo);
    return true;
}

void JXaccess::SetCurrentRecord(RecordBytes record, int32_t recNo) {
    // Copied, since LoadScanned passes a span into the window's own buffer, which the next fill
    // overwrites.
    recBuffer_.assign(record.begin(), record.end());
    NoteRecordRead(recNo);
    Deleted_ = IsDeletedRecord(recBuffer_);
    SetPosition(recNo);
}

// Bof_ and Eof_ come true on the first and last active record themselves, not beyond them. In a
// range of 3 to 5, record 5 sets Eof_; in a range of one record both are true.
void JXaccess::SetPosition(int32_t recNo) {
    RecordNo_ = recNo;
    Eof_ = recNo >= lastActiveRecord_;
    Bof_ = recNo <= firstActiveRecord_;
}

// The scan reads dataFile_ directly, not through dataAppends_, so the append run ends before the
// records are counted.
void JXaccess::FindFirstLastRecords() {
    EndAppendRun();
    FindFirstLastRecords(StoredRecordCount());
}

// Reads only flag bytes, from each end inward, up to the first record not deleted. With 6 records
// of which 1, 2 and 6 are deleted, the range is 3 to 5 and RecordNo_ becomes 2, so that GetNext
// starts at 3. Deleted records inside the range stay in it; GetNext and GetPrev step over them.
void JXaccess::FindFirstLastRecords(int32_t count) {
    auto active = [&](int32_t record) {
        uint8_t flag = 0;
        return dataFile_.ReadAt(static_cast<int64_t>(record - 1) * recordLen_, &flag, 1) == 1 &&
               flag != kDeletedFlag;
    };
    firstActiveRecord_ = 0;
    lastActiveRecord_ = count + 1;
    for (int32_t i = 1; i <= count; ++i) {
        if (active(i)) {
            firstActiveRecord_ = i;
            break;
        }
    }
    for (int32_t i = count; i >= 1; --i) {
        if (active(i)) {
            lastActiveRecord_ = i;
            break;
        }
    }
    Bof_ = true;
    if (firstActiveRecord_ > 0) {
        Eof_ = false;
        RecordNo_ = firstActiveRecord_ - 1;
    } else {
        lastActiveRecord_ = 0;
        Eof_ = true;
        RecordNo_ = 0;
    }
    Deleted_ = false;
}

void JXaccess::SeekFirst() {
    Trace("SeekFirst");
    EndAppendRun();
    int32_t count = 0;
    if (PathExists(PathOf(".jxd"))) {
        count = recordCount_ = StoredRecordCount();
        FindFirstLastRecords();
    }
    if (count == 0 || firstActiveRecord_ == 0 || lastActiveRecord_ < firstActiveRecord_) return;
    RecordNo_ = firstActiveRecord_ - 1;
    Bof_ = true;
    Eof_ = false;
}

void JXaccess::SeekLast() {
    Trace("SeekLast");
    EndAppendRun();
    int32_t count = 0;
    if (PathExists(PathOf(".jxd"))) {
        count = recordCount_ = StoredRecordCount();
        FindFirstLastRecords();
    }
    if (count == 0 || firstActiveRecord_ == 0 || lastActiveRecord_ < firstActiveRecord_) return;
    // The range scan left the position before the first record, so it is set only after that scan:
    // past a range of 3 to 5 RecordNo_ is 6, and GetPrev starts at 5.
    RecordNo_ = lastActiveRecord_ + 1;
    Eof_ = true;
    Bof_ = false;
}

void JXaccess::GetRecord(const vb::Variant& recNo) {
    const int32_t n = RaisingAsEngine([&] { return vb::CLng(recNo); });
    TraceNumber("GetRecord", n);
    const int32_t count = recordCount_ = StoredRecordCount();
    if (n < 1 || n > count || !ReadRecord(n)) {
        // Forgets the record read before, so that PutRecord does not take a later write for a
        // rewrite of it; RecordNo_ and recBuffer_ stay as they were.
        read_ = {};
        TraceOutOfRange("GetRecord");
        return;
    }
    Deleted_ = IsDeletedRecord(recBuffer_);
    SetPosition(n);
}

void JXaccess::GetNext() {
    if (recordCount_ == 0 || firstActiveRecord_ == 0) return;
    int32_t n = RecordNo_ + 1;
    if (n > lastActiveRecord_) return;
    // Another process may have shortened the file since the range was found: the scan ends at its end.
    bool read = false;
    while ((read = ReadRecord(n)) && IsDeletedRecord(recBuffer_)) ++n;
    if (!read) {
        TraceOutOfRange("GetNext");
        Eof_ = true;
        return;
    }
    TraceNumber("GetNext", n);
    Deleted_ = false;
    SetPosition(n);
}

void JXaccess::GetPrev() {
    if (recordCount_ == 0 || firstActiveRecord_ == 0) return;
    int32_t n = RecordNo_ - 1;
    if (n < firstActiveRecord_) return;
    bool read = false;
    while ((read = ReadRecord(n)) && IsDeletedRecord(recBuffer_)) --n;
    // ReadRecord refuses numbers below 1, which ends the loop when no active record is left before
    // the position.
    if (!read) {
        TraceOutOfRange("GetPrev");
        Bof_ = true;
        return;
    }
    TraceNumber("GetPrev", n);
    Deleted_ = IsDeletedRecord(recBuffer_);
    SetPosition(n);
}

}  // namespace jxaccess
