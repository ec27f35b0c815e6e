/*
 * Prepares and runs the copy of an application's records into a temporary set beside it, under the
 * source's write lock. A first look finishes any exchange cut short and reads the base name and
 * record count. The lock functions then loop until no other program stays on the record files or
 * the wait runs out, answering an empty string for success and a warning for refusal. With the
 * lock held, records come in file order from a window scan, and each is appended to the target and
 * recalculated there.
 */
#include "utilities/ApplicationCopy.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/ApplicationSet.h"
#include "engine/FileHolders.h"
#include "engine/FileSetExchange.h"
#include "engine/FilteredScan.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/StoredRecalculation.h"
#include "engine/WaitBound.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"
#include "utilities/CommandLine.h"

namespace jxutil {
namespace {

constexpr int kFileNotFound = 53;

}  // namespace

std::string TemporaryBaseOf(const std::string& source) {
    return jxaccess::TemporarySetOf(source, jxaccess::kRewrittenSetPrefix);
}

// The template is copied before the open, because opening with FileCreate builds the files from
// the layout the object already holds. The append run begins last, on the opened set.
std::unique_ptr<jxaccess::JXaccess> CreateTemporary(jxaccess::JXaccess& source) {
    auto temporary = std::make_unique<jxaccess::JXaccess>();
    temporary->CopyTemplate(source);
    temporary->setOpenMode(jxaccess::FileCreate);
    temporary->OpenFile(vb::Variant(TemporaryBaseOf(source.Filename())));
    temporary->setCheckDatesBeforeWrite(false);
    temporary->setFlushBuffers(false);
    // The set is this run's alone: its records are held and written a block at a time until it
    // is closed.
    temporary->BeginAppendRun();
    return temporary;
}

bool TemporaryHeld(const std::string& source) {
    const files::OpenFiles held;
    const std::string temporary = TemporaryBaseOf(source);
    for (const std::string& extension : jxaccess::MemberExtensions(jxaccess::MemberScope::RecordFiles))
        if (held.Holds(temporary + extension)) return true;
    return false;
}

TemporarySet::TemporarySet(const std::string& source)
    : base_(jxaccess::FreeTemporarySet(source, jxaccess::kRewrittenSetPrefix)) {}

// Also called by the destructor, so a failed delete is swallowed here and does not replace the
// error that ended the run. Clearing the base name at the end makes a second call do nothing.
void TemporarySet::Discard() {
    if (base_.empty()) return;
    try {
        if (!handedOver_) jxaccess::DeleteMembers(base_, jxaccess::MemberScope::RecordFiles);
    } catch (const std::exception&) {
        // What stays goes with the next holder of the source's lock.
    }
    jxaccess::EndTemporarySet(base_);
    base_.clear();
}

// A vb::Error while locking does not leave the constructor: it becomes the text of Why(), and
// callers must ask Held(). The source is kept by reference and must outlive this object, whose
// destructor unlocks it.
RewriteLock::RewriteLock(jxaccess::JXaccess& source) : source_(source) {
    try {
        held_ = source.LockForWriting();
        if (!held_) why_ = source.Filename() + ": the application cannot be written";
    } catch (const vb::Error& e) {
        why_ = e.Description();
    }
    // As every holder of an application's lock begins: what runs that ended on the way left goes.
    if (held_) jxaccess::RemoveLeftTemporarySets(source.Filename());
}

RewriteLock::~RewriteLock() {
    if (held_) source_.UnlockForWriting();
}

std::string LockForRewrite(jxaccess::JXaccess& source, const std::string& name,
                           std::optional<RewriteLock>& lock) {
    // Made once outside the loop, so that all the rounds share one bound; made inside, each new
    // holder would start the wait afresh.
    jxaccess::WaitBound bound;
    for (;;) {
        OpenForRewrite(source, name);
        lock.emplace(source);
        if (!lock->Held()) {
            // The text is built before the reset, since Why() refers to a string inside the lock
            // object being destroyed.
            const std::string warning = LockedWarning(lock->Why());
            lock.reset();
            return warning;
        }
        const std::string base = source.Filename();
        // Asked only after the lock is held. Each round opens, locks and asks again, because
        // another program may have come or changed the files while the lock was let go.
        const jxaccess::FileHolders staying = jxaccess::HoldersThatStay(base);
        if (staying.empty()) return "";
        // The lock goes before the file is closed, as its destructor still works on the open
        // source. On a refusal the caller therefore gets an empty `lock` and a closed source.
        lock.reset();
        source.CloseFile();
        if (!jxaccess::WaitForHoldersToGo(base, staying)) return HeldOpenWarning(base, staying);
    }
}

std::string HoldAllForRewrite(jxaccess::RewriteLocks& locks, const std::vector<std::string>& bases,
                              const std::string& source) {
    jxaccess::WaitBound bound;
    for (;;) {
        try {
            locks.HoldAll(bases);
        } catch (const vb::Error& e) {
            return LockedWarning(e.Description());
        }
        const jxaccess::JXaccess* held = locks.Opened(source);
        // No application is open under this name, so there are no record files to wait for; the
        // locks stay held.
        if (!held) return "";
        // The name is copied before ReleaseAll, after which `held` must not be used.
        const std::string base = held->Filename();
        const jxaccess::FileHolders staying = jxaccess::HoldersThatStay(base);
        if (staying.empty()) return "";
        locks.ReleaseAll();
        if (!jxaccess::WaitForHoldersToGo(base, staying)) return HeldOpenWarning(base, staying);
    }
}

std::string LockedWarning(const std::string& why) {
    return why.empty() ? std::string(kLockedWarning) : std::string(kLockedWarning) + "\r\n\r\n" + why;
}

std::string HeldOpenWarning(const std::string& base, const jxaccess::FileHolders& holders) {
    return LockedWarning(jxaccess::HeldOpenBy(base + ".jxd", holders));
}

bool CanWriteFolderOf(const std::string& name) {
    const std::string folder = files::NativeFolderOf(files::resolve(name));
    // errno is read only when access has failed. A folder without write or search permission gives
    // EACCES and so false, while ENOENT and ENOTDIR pass as writable.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 || errno == ENOENT || errno == ENOTDIR;
}

std::string UnwritableFolderWarning(const std::string& name) {
    return "Folder '" + files::NativeFolderOf(files::resolve(name)) +
           "' cannot be written ... Nothing was changed.";
}

SourceLook LookAtSource(const std::string& name) {
    // A rewrite first finishes one cut short: an open for reading leaves the files as they are.
    jxaccess::RecoverFileSetExchange(jxaccess::ApplicationBaseOf(name));
    jxaccess::JXaccess probe;
    probe.setOpenMode(jxaccess::FileReadOnly);
    probe.OpenFile(vb::Variant(name));
    // The values are taken while the probe is open; the look holds no lock, so the application can
    // change before it is opened for the rewrite.
    SourceLook look{probe.Filename(), probe.RecordCount(), probe.FileExists()};
    probe.CloseFile();
    return look;
}

void OpenForCopy(jxaccess::JXaccess& reader, const std::string& base) {
    reader.setOpenMode(jxaccess::FileReadOnly);
    reader.OpenFile(vb::Variant(base));
}

void OpenForRewrite(jxaccess::JXaccess& source, const std::string& name) {
    source.setOpenMode(jxaccess::FileUpdate);
    source.OpenFile(vb::Variant(name));
    // Set aside by another program's exchange since the first look: nothing to copy from.
    if (!source.FileExists()) throw vb::Error(kFileNotFound, kProgramName);
}

bool LookBackSetUpOnce(jxaccess::JXaccess& application) {
    // A limit of 0 or 1 answers true without a look at the fields. With 2 or more, a single field
    // of type "P" or "L" gives false.
    if (vb::CLng(application.ReCalcMaxBack()) <= 1) return true;
    const auto fields = application.Fields();
    for (int i = 1; i <= fields->Count(); ++i) {
        const std::string type = fields->Item(i)->FieldType();
        if (type == "P" || type == "L") return false;
    }
    return true;
}

void ForEachRecord(jxaccess::JXaccess& source, int32_t last,
                   const std::function<void(int32_t, jxaccess::RecordBytes)>& each) {
    if (last < 1) return;
    // The application has no filter of its own here: every record of the range passes.
    const std::unique_ptr<jxaccess::FilteredScan> scan = source.ScanFiltered(1, last);
    for (;;) {
        const jxaccess::FilteredScan::Window window = scan->Next();
        // An empty run is the end of the scan, whether `last` or the end of the file came first.
        // Numbers follow from the window: one whose first is 65 gives its fourth record (i = 3)
        // the number 68.
        if (window.run.count == 0) return;
        for (size_t i = 0; i < window.run.count; ++i)
            each(window.first + static_cast<int32_t>(i), window.run.Record(i));
    }
}

void AppendCopy(jxaccess::RecordBytes record, jxaccess::JXaccess& target, bool setUp) {
    // The buffer is replaced whole; only a deleted mark left by a read of the target would reach the
    // appended record, and the initialisation clears it.
    if (target.Deleted()) target.InitRecord();
    target.setRecBuffer(std::vector<uint8_t>(record.begin(), record.end()));
    jxaccess::AppendRecalculated(target, setUp ? jxaccess::LookBack::SetUp : jxaccess::LookBack::MoveOn);
}

int32_t ProgressStep(int32_t records) {
    // The limits belong to the finer step: 100 records give 1, 101 and 1000 give 10, 1001 gives
    // 100.
    if (records <= 100) return 1;
    if (records <= 1000) return 10;
    return 100;
}

}  // namespace jxutil
