#include "engine/JXaccess.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/ApplicationSet.h"
#include "engine/Counter.h"
#include "engine/EngineTrace.h"
#include "engine/ExchangeWait.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/MadeDataFiles.h"
#include "engine/MemberTargets.h"
#include "engine/TextConventions.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/fs/Reached.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

constexpr int kVersionMajor = JX_VERSION_MAJOR;
constexpr int kVersionMinor = JX_VERSION_MINOR;
constexpr int kVersionRevision = JX_VERSION_REVISION;
constexpr int kAttrEntries = 85;
// How often an open whose files another program exchanged meanwhile opens them again.
constexpr int kOpenAttempts = 20;
// How often an open looks again while another program finishes the journal it found.
constexpr std::chrono::milliseconds kExchangeRetryPause{50};

int AttrIndex(const vb::Variant& index) {
    const int32_t i = RaisingAsEngine([&] { return vb::CLng(index); });
    if (i < 0 || i >= kAttrEntries) Raise(vb::err::SubscriptOutOfRange);
    return i;
}

// The argument as the trace shows it; a value with no text form shows empty.
std::string TraceText(const vb::Variant& value) {
    try {
        return vb::CStr(value);
    } catch (const vb::Error&) {
        return {};
    }
}

// Opens one data file; a file that is there but cannot be opened counts as not open, and the
// trace says why.
files::File OpenDataFile(const std::string& path, files::OpenMode mode) {
    try {
        return files::File::Open(path, mode, kErrorSource);
    } catch (const vb::Error& e) {
        Trace("OpenFile", "Error - " + path + ": " + e.Description());
        return {};
    }
}

// Opens the index or the attribute file for writing; a link in its place is left unopened.
files::File OpenCompanionFile(const std::string& path) {
    if (files::IsLink(path)) {
        Trace("OpenFile", "Error - " + path + " is a link: no entry is written through it");
        return {};
    }
    return OpenDataFile(path, files::OpenMode::ReadWriteExisting);
}

// Replaces a data file by an empty one. A file that cannot be deleted keeps its content.
void EmptyDataFile(const std::string& path, bool keep) {
    try {
        if (PathExists(path)) files::deleteFile(path, kErrorSource);
        if (keep && !PathExists(path))
            files::File::Open(path, files::OpenMode::CreateTruncate, kErrorSource).Close();
    } catch (const vb::Error& e) {
        Trace("OpenFile", "Error - " + path + ": " + e.Description());
    }
}

}  // namespace

JXaccess::JXaccess() {
    Trace("ClassInitialize", "V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                                 std::to_string(kVersionRevision));
    fields_ = std::make_shared<jxaccess::Fields>();
    views_ = std::make_shared<jxaccess::Views>();
    sortFields_ = std::make_shared<jxaccess::SortFields>();
    sorted_ = std::make_shared<jxaccess::Sorted>();
    rules_ = std::make_shared<jxaccess::Rules>();
    filter_ = std::make_shared<jxaccess::Filter>();
    statistics_ = std::make_shared<jxaccess::Statistics>();
    summarizedFields_ = std::make_shared<jxaccess::SummarizedFields>();
    fieldLayout_.resize(256);
    LoadRulesFile();
    ResetTemplateDefaults();
}

JXaccess::~JXaccess() {
    try {
        CloseFile();
    } catch (...) {
        // Release must not fail; the handles are closed by their own destructors.
    }
    Trace("ClassTerminate");
}

std::shared_ptr<jxaccess::Fields> JXaccess::Fields() {
    if (!fields_) fields_ = std::make_shared<jxaccess::Fields>();
    return fields_;
}

std::shared_ptr<jxaccess::Views> JXaccess::Views() {
    if (!views_) views_ = std::make_shared<jxaccess::Views>();
    return views_;
}

std::shared_ptr<jxaccess::SortFields> JXaccess::SortFields() {
    if (!sortFields_) sortFields_ = std::make_shared<jxaccess::SortFields>();
    return sortFields_;
}

std::shared_ptr<jxaccess::Sorted> JXaccess::Sorted() {
    if (!sorted_) sorted_ = std::make_shared<jxaccess::Sorted>();
    return sorted_;
}

std::shared_ptr<jxaccess::Filter> JXaccess::Filter() {
    if (!filter_) filter_ = std::make_shared<jxaccess::Filter>();
    return filter_;
}

std::shared_ptr<jxaccess::Statistics> JXaccess::Statistics() {
    if (!statistics_) statistics_ = std::make_shared<jxaccess::Statistics>();
    return statistics_;
}

std::shared_ptr<jxaccess::SummarizedFields> JXaccess::SummarizedFields() {
    if (!summarizedFields_) summarizedFields_ = std::make_shared<jxaccess::SummarizedFields>();
    return summarizedFields_;
}

std::shared_ptr<jxaccess::Rules> JXaccess::Rules() {
    if (!rules_) rules_ = std::make_shared<jxaccess::Rules>();
    return rules_;
}

int16_t JXaccess::AttrKey(const vb::Variant& index) const {
    return attrKey_[AttrIndex(index)];
}
void JXaccess::setAttrKey(const vb::Variant& index, int16_t value) {
    attrKey_[AttrIndex(index)] = value;
}
int16_t JXaccess::AttrSeg(const vb::Variant& index) const {
    return attrSeg_[AttrIndex(index)];
}
void JXaccess::setAttrSeg(const vb::Variant& index, int16_t value) {
    attrSeg_[AttrIndex(index)] = value;
}

int16_t JXaccess::RecordLen() const {
    if (recordLen_ > std::numeric_limits<int16_t>::max()) Raise(vb::err::Overflow);
    return static_cast<int16_t>(recordLen_);
}

int32_t JXaccess::RecordCount() const {
    recordCount_ = StoredRecordCount();
    return recordCount_;
}

double JXaccess::JXTdateTime() const {
    return files::lastWriteTime(PathOf(".jxt"));
}
double JXaccess::JXDdateTime() const {
    return files::lastWriteTime(PathOf(".jxd"));
}

std::string JXaccess::JXDstamp() const {
    return files::fileStampText(PathOf(".jxd"));
}

int32_t JXaccess::CountRecords(const files::File& file, int32_t recordLength) {
    if (!file.IsOpen() || recordLength <= 0) return 0;
    const int64_t count = file.Size() / recordLength;
    if (count > std::numeric_limits<int32_t>::max()) Raise(vb::err::Overflow);
    return static_cast<int32_t>(count);
}

std::string JXaccess::GetSystemDir() const {
    std::string folder = files::SystemDirectory();
    if (!folder.empty() && files::IsSeparator(folder.back())) folder.pop_back();
    return folder;
}

void JXaccess::ResetTemplateDefaults() {
    header_ = TemplateHeader{};
    attrKeys_ = 0;
    DefaultView_ = 0;
    openMode_ = FileReadOnly;
    ruleNames_.clear();
}

void JXaccess::DeriveNames(const std::string& name) {
    const bool hasSeparator = name.find_first_of("\\/") != std::string::npos;
    if (!hasSeparator && name.find(':') == std::string::npos) {
        FilePath_ = files::WithTrailingSeparator(std::filesystem::current_path().string());
        Filename_ = FilePath_ + name;
    } else {
        Filename_ = name;
        FilePath_ = hasSeparator ? files::FolderOf(name) : std::string();
    }
    Filename_ = ApplicationBaseOf(Filename_);
}

void JXaccess::OpenFile(const vb::Variant& filename) {
    Trace("OpenFile", TraceText(filename));
    const std::string name = RaisingAsEngine([&] { return com::FromVariant<std::string>(filename); });
    EndAppendRun();
    // An object opened twice would otherwise keep the first application's handles.
    CloseDataFiles();
    DeriveNames(name);
    const int16_t mode = openMode_;
    for (int attempt = 1;; ++attempt) {
        openMode_ = mode;
        if (OpenSet()) break;
        // Another program's exchange put new files in place while these were opened: the template
        // read and the data files opened may be of two sets.
        CloseDataFiles();
        if (attempt == kOpenAttempts)
            throw vb::Error(
                vb::err::PathFileAccessError, std::string(kErrorSource),
                Filename_ + ": other programs replaced the application's files each time they were opened");
        Trace("OpenFile", "Opened again: the files were exchanged meanwhile");
    }
    if (!FileExists_) return;
    RepairRecordFiles();
    if (PathExists(PathOf(".jxd"))) recordCount_ = StoredRecordCount();
    Trace("OpenFile", "RecordCount = " + std::to_string(recordCount_));

    InitRecord();
    FindFirstLastRecords();
    SeekFirst();
}

bool JXaccess::OpenSet() {
    // A rewrite of the application's files cut short leaves it wholly old or wholly new. An open for
    // reading changes nothing on disk; a writer meeting another program's exchange waits for the
    // files it leaves in place.
    if (openMode_ != FileReadOnly || ExchangePending(Filename_)) MeetExchange();
    if (openMode_ == FileCreate) CreateFile(Filename_);

    FileExists_ = false;
    const std::string templatePath = PathOf(".jxt");
    if (!PathExists(templatePath)) {
        // Set aside by an exchange begun since the look for one: met on the next attempt.
        if (ExchangePending(Filename_)) return false;
        Trace("OpenFile", "Error - Not Found!");
        return true;
    }
    FileExists_ = true;
    journalPath_ = JournalPathOf(Filename_);
    // An exchange sets the template aside first and puts the new one in place last, after its journal
    // is written: the template read is of the set the data files are of when it is still the same
    // file after they are opened and no exchange runs.
    const std::string nativeTemplate = files::resolve(templatePath);
    const files::FileIdentity read = files::IdentityOf(nativeTemplate);
    const auto sameSet = [&] {
        return openMode_ == FileCreate ||
               (read && files::IdentityOf(nativeTemplate) == read &&
                !(OnDiskAsSpelled(journalPath_) && files::lockedByAnother(journalPath_) &&
                  ExchangePending(Filename_)));
    };
    try {
        Deleted_ = false;
        RecordNo_ = 0;
        CalcStatistics_ = false;
        LoadJXTfile(templatePath);
        DefinitionsChanged();

        Bof_ = Eof_ = true;
        recordCount_ = 0;
        firstActiveRecord_ = lastActiveRecord_ = 0;
        recBuffer_.assign(static_cast<size_t>(recordLen_), 0);
        if (openMode_ == FileUpdate && !files::File::CanOpenForWriting(templatePath))
            openMode_ = FileReadOnly;
        OpenDataFiles();
    } catch (const vb::Error&) {
        // A file that went between the look for it and its reading: gone with an exchange.
        if (sameSet()) throw;
        return false;
    }
    return sameSet();
}

void JXaccess::MeetExchange() {
    // A reader waits for a running exchange as a writer does, and finishes one a program ended
    // mid-way just as a writer's open would, where it can write the folder.
    WaitBound bound;
    for (;;) {
        if (!WaitForExchangeEnd(Filename_)) {
            const std::string journal = JournalPathOf(Filename_);
            const std::string holder = files::lockHolderOf(journal);
            throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                            journal + ": an exchange of the application's files does not end" +
                                (holder.empty() ? std::string() : " (run by " + holder + ")"));
        }
        // The template is set aside first and put back last: while it is in place the set is whole.
        if (!ExchangePending(Filename_) || PathExists(PathOf(".jxt"))) return;
        // Another program that began to finish the same journal first is waited for; a journal
        // nobody could finish is left to a program that can write the folder.
        if (!files::lockedByAnother(JournalPathOf(Filename_)) ||
            bound.Expired("another program to finish the exchange of " + Filename_))
            throw vb::Error(
                vb::err::PathFileAccessError, std::string(kErrorSource),
                JournalPathOf(Filename_) +
                    ": a rewrite of the application's files was interrupted; a program that can write "
                    "its folder finishes it when it opens the application");
        std::this_thread::sleep_for(kExchangeRetryPause);
    }
}

void JXaccess::OpenDataFiles() {
    const bool keepsAttributes = header_.AttrUnits > 0;
    const std::string data = PathOf(".jxd"), index = PathOf(".jxi"), attributes = PathOf(".jxa");
    // Files missing are made before (EmptyDataFile, MadeDataFiles), never by the open. Entries are
    // never written through a link in the place of the index or the attribute file: whatever it
    // reaches is no file of these records.
    auto openForUpdate = [&] {
        dataFile_ = OpenDataFile(data, files::OpenMode::ReadWriteExisting);
        indexFile_ = OpenCompanionFile(index);
        if (keepsAttributes) attributeFile_ = OpenCompanionFile(attributes);
    };
    if (openMode_ == FileCreate || openMode_ == FileUpdate) RefuseMembersReachingElsewhere();
    // Records are read from a regular file only: a FIFO, a folder or a device in the data file's
    // place holds none, and reading it would wait or give an empty application. A new application
    // (FileCreate) replaces whatever is there.
    if (openMode_ == FileReadOnly || openMode_ == FileUpdate)
        files::RefuseUnlessRegularOrMissing(data, kErrorSource);
    switch (openMode_) {
        case FileReadOnly: {
            Trace("OpenFile", "OpenMode=ReadOnly");
            auto openIfPresent = [](const std::string& path) {
                return PathExists(path) ? OpenDataFile(path, files::OpenMode::Read) : files::File();
            };
            dataFile_ = openIfPresent(data);
            indexFile_ = openIfPresent(index);
            if (keepsAttributes) attributeFile_ = openIfPresent(attributes);
            break;
        }
        case FileCreate:
            Trace("OpenFile", "OpenMode=Create");
            EmptyDataFile(data, true);
            EmptyDataFile(index, true);
            EmptyDataFile(attributes, keepsAttributes);
            openForUpdate();
            Trace("OpenFile", "OpenMode=Update");
            openMode_ = FileUpdate;
            break;
        case FileUpdate: {
            Trace("OpenFile", "OpenMode=Update");
            const MadeDataFiles made(keepsAttributes ? std::vector<std::string>{data, index, attributes}
                                                     : std::vector<std::string>{data, index},
                                     Filename_);
            openForUpdate();
            // Moved away since its template was read: nothing of it is opened or made.
            if (!made.Kept())
                for (files::File* file : {&dataFile_, &indexFile_, &attributeFile_}) *file = files::File();
            break;
        }
        default: break;
    }
    writable_ = openMode_ == FileUpdate && dataFile_.IsOpen();
    // A lock held while the files were opened again stays: it is on the data file now in place.
    if (writable_ && !writeLock_.Held() && !writeLock_.Open(dataFile_.Path()))
        Trace("OpenFile", "Error - No write lock: " + data);
}

void JXaccess::RefuseMembersReachingElsewhere() const {
    for (const std::string_view extension : {".jxd", ".jxi", ".jxa"})
        RefuseMemberReachingElsewhere(PathOf(extension), Filename_);
    // The counter must be a regular file of one name; what it holds is looked at only when it is
    // written (GetNextAutoNumber), so that a damaged one keeps no other writer, nor the hub's rename
    // or removal, from the application.
    RefuseMemberReachingElsewhere(PathOf(kCounterExtension), Filename_,
                                  [](std::string_view, bool) { return true; });
}

void JXaccess::ReopenDataFiles() {
    EndAppendRun();
    // The same files in the mode they were opened in: a read-only application stays read-only.
    const files::OpenMode mode = writable_ ? files::OpenMode::ReadWrite : files::OpenMode::Read;
    for (files::File* file : {&dataFile_, &indexFile_, &attributeFile_}) {
        if (!file->IsOpen()) continue;
        const std::string path = file->Path();
        try {
            if (writable_) file->Flush();
            file->Close();
        } catch (const vb::Error& e) {
            Trace("PutRecord", "Error - " + path + ": " + e.Description());
        }
        *file = OpenDataFile(path, mode);
    }
}

void JXaccess::CloseDataFiles() {
    // An add that did not reach its end comes out, so that no record stays without its lines.
    AbandonRecordAdd();
    EndNotedRun(false);
    DropAppendRun();
    CloseHandles("CloseFile");
    writable_ = false;
}

void JXaccess::CloseHandles(std::string_view procedure, bool keepLock) {
    for (files::File* file : {&dataFile_, &indexFile_, &attributeFile_}) {
        try {
            file->Close();
        } catch (const vb::Error& e) {
            Trace(procedure, "Error - " + e.Description());
        }
        *file = files::File();
    }
    if (!keepLock) writeLock_.Close();
}

void JXaccess::CloseFile() {
    Trace("CloseFile", Filename_);
    std::exception_ptr unwritten;
    try {
        EndAppendRun();
    } catch (const vb::Error&) {
        unwritten = std::current_exception();
    }
    CloseDataFiles();
    Filename_.clear();
    recordCount_ = 0;
    recordLen_ = 0;
    Deleted_ = false;
    FileExists_ = false;
    SummarizedEOF_ = true;
    CalcStatistics_ = false;
    Fields()->Clear();
    SortFields()->Clear();
    Sorted()->Clear();
    Filter()->Clear();
    Statistics()->Clear();
    SummarizedFields()->Clear();
    Views()->Clear();
    loadedViews_ = {};
    ResetTemplateDefaults();
    if (unwritten) std::rethrow_exception(unwritten);
}

}  // namespace jxaccess
