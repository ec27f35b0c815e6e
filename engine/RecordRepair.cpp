// Keeping the record files whole across writers that end early: the noted add of a record with its
// transaction lines, and the repair of the index and attribute entries against the data file.
#include <algorithm>
#include <cstring>

#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/PendingAdd.h"
#include "platform/fs/File.h"

namespace jxaccess {
namespace {

constexpr int64_t kIndexEntry = 17;
constexpr int64_t kAttributeEntry = 128;
constexpr size_t kScanBlockBytes = size_t{1} << 20;
constexpr std::string_view kPendingAddExtension = ".jxp";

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

void CutTo(files::File& file, int64_t size) {
    if (file.IsOpen() && file.Size() > size) file.SetEndOfFile(size);
}

}  // namespace

void JXaccess::BeginRecordAdd(const std::string& transactionPath) {
    Trace("BeginRecordAdd", Filename_);
    if (addPending_) return;
    EndAppendRun();
    if (!writable_ || recordLen_ < 1)
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource));
    if (!writeLock_.Acquire()) Trace("BeginRecordAdd", "Error - No write lock");
    try {
        FinishPendingAdd();
        CompleteCompanionEntries(false);
        pendingTransactionPath_ = transactionPath;
        PendingAdd note;
        note.records = CountRecords(dataFile_, recordLen_);
        note.recordLen = recordLen_;
        note.transactionPath = transactionPath;
        note.transactionSize = transactionPath.empty() ? 0 : SizeOf(transactionPath);
        WritePendingAdd(PathOf(kPendingAddExtension), note);
    } catch (const vb::Error& e) {
        writeLock_.Release();
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource), e.Description());
    }
    addPending_ = true;
}

bool JXaccess::CommitRecordAdd(const std::vector<std::string>& lines) {
    if (!addPending_) return false;
    Trace("CommitRecordAdd", Filename_);
    const std::string notePath = PathOf(kPendingAddExtension);
    bool logged = true;
    if (!lines.empty() && !pendingTransactionPath_.empty()) {
        try {
            // Noted first: should the process end during the append, the next writer completes it.
            // A note that cannot be written leaves the append unguarded, not undone.
            try {
                NotePendingLines(notePath, lines);
            } catch (const vb::Error& e) {
                Trace("CommitRecordAdd", "Error - " + e.Description());
            }
            files::AppendAllBytes(pendingTransactionPath_, Joined(lines));
        } catch (const vb::Error& e) {
            // The record is saved; only its audit lines are lost, as with a transaction file that
            // cannot be opened.
            Trace("CommitRecordAdd", "Error - " + e.Description());
            logged = false;
        }
    }
    try {
        files::deleteFile(notePath);
    } catch (const vb::Error& e) {
        Trace("CommitRecordAdd", "Error - " + e.Description());
    }
    addPending_ = false;
    writeLock_.Release();
    return logged;
}

void JXaccess::AbandonRecordAdd() {
    if (!addPending_) return;
    Trace("AbandonRecordAdd", Filename_);
    addPending_ = false;
    try {
        FinishPendingAdd(false);
    } catch (const vb::Error& e) {
        // The note stays: the next writer or open takes the record out.
        Trace("AbandonRecordAdd", "Error - " + e.Description());
    }
    writeLock_.Release();
    recordCount_ = CountRecords(dataFile_, recordLen_);
    FindFirstLastRecords();
}

void JXaccess::FinishPendingAdd(bool complete) {
    const std::string notePath = PathOf(kPendingAddExtension);
    const std::optional<PendingAdd> note = ReadPendingAdd(notePath);
    if (!note) {
        if (files::exists(notePath)) files::deleteFile(notePath, kErrorSource);
        return;
    }
    const int64_t wholeBefore = static_cast<int64_t>(note->records) * note->recordLen;
    const bool recordWhole = dataFile_.Size() >= wholeBefore + note->recordLen;
    if (complete && recordWhole && !note->lines.empty()) {
        const std::string lines = Joined(note->lines);
        if (TailOf(note->transactionPath, note->transactionSize).find(lines) == std::string::npos)
            files::AppendAllBytes(note->transactionPath, lines, kErrorSource);
        Trace("FinishPendingAdd", "Completed record " + std::to_string(note->records + 1));
    } else {
        // Not yet whole with its lines: the record comes out, with its companion entries.
        CutTo(dataFile_, wholeBefore);
        CutTo(indexFile_, static_cast<int64_t>(note->records) * kIndexEntry);
        CutTo(attributeFile_, static_cast<int64_t>(note->records) * kAttributeEntry);
        Trace("FinishPendingAdd", "Removed record " + std::to_string(note->records + 1));
    }
    files::deleteFile(notePath, kErrorSource);
}

void JXaccess::RepairRecordFiles() {
    if (!writable_ || recordLen_ < 1) return;
    // A writer at work holds the lock and leaves its files whole when it ends; one that ended early
    // is finished by the next writer, or by this repair at a later open.
    if (!writeLock_.TryAcquire()) return;
    try {
        FinishPendingAdd();
        CompleteCompanionEntries(true);
    } catch (const vb::Error& e) {
        Trace("OpenFile", "Error - " + e.Description());
    }
    writeLock_.Release();
}

void JXaccess::CompleteCompanionEntries(bool wholeCheck) {
    const int32_t count = CountRecords(dataFile_, recordLen_);
    for (auto [file, entrySize] :
         {std::pair<files::File*, int64_t>{&indexFile_, kIndexEntry}, {&attributeFile_, kAttributeEntry}}) {
        if (!file->IsOpen()) continue;
        const int64_t whole = std::min<int64_t>(file->Size() / entrySize, count);
        if (!wholeCheck && whole == count) continue;
        // An entry cut short, or entries for records the data file no longer holds.
        if (wholeCheck) CutTo(*file, whole * entrySize);
        std::vector<int32_t> missing;
        if (wholeCheck) {
            // An entry of zero bytes is a gap that a write past a short file left.
            const int64_t perBlock = std::max<int64_t>(1, static_cast<int64_t>(kScanBlockBytes) / entrySize);
            for (int64_t first = 0; first < whole; first += perBlock) {
                const int64_t n = std::min(perBlock, whole - first);
                const std::string block = file->ReadAt(first * entrySize, static_cast<size_t>(n * entrySize));
                for (int64_t i = 0; (i + 1) * entrySize <= static_cast<int64_t>(block.size()); ++i) {
                    const char* entry = block.data() + i * entrySize;
                    if (std::all_of(entry, entry + entrySize, [](char c) { return c == 0; }))
                        missing.push_back(static_cast<int32_t>(first + i + 1));
                }
            }
        }
        for (int64_t n = whole + 1; n <= count; ++n) missing.push_back(static_cast<int32_t>(n));
        for (int32_t n : missing) WriteCompanionEntry(*file, entrySize, n);
        if (!missing.empty())
            Trace("OpenFile", "Repaired " + std::to_string(missing.size()) + " entries of " + file->Path());
    }
}

void JXaccess::WriteCompanionEntry(files::File& file, int64_t entrySize, int32_t recNo) {
    std::vector<uint8_t> record(static_cast<size_t>(recordLen_), ' ');
    dataFile_.ReadAt(static_cast<int64_t>(recNo - 1) * recordLen_, record.data(), record.size());
    const int64_t offset = static_cast<int64_t>(recNo - 1) * entrySize;
    if (entrySize == kIndexEntry) {
        uint8_t entry[kIndexEntry];
        std::memset(entry, ' ', sizeof entry);
        std::memcpy(entry, record.data(), std::min<size_t>(sizeof entry, record.size()));
        file.WriteAt(offset, entry, sizeof entry);
        return;
    }
    // The attribute entry is built from the record buffer: the record lies there for the moment.
    std::swap(record, recBuffer_);
    try {
        BuildAttributeRecord();
    } catch (...) {
        std::swap(record, recBuffer_);
        throw;
    }
    std::swap(record, recBuffer_);
    file.WriteAt(offset, attributeRecord_, sizeof attributeRecord_);
}

}  // namespace jxaccess
