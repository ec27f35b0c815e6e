/*
 * Registers an SQLite file system that hands its work to the default one and notes the system
 * error of failed writes, syncs and truncations. KeepingDatabaseFiles must run first, since it
 * fills the shared record whose pAppData leads to the file system underneath. Open then swaps each
 * opened file's method table for a wrapped copy, whose three replaced calls go through Kept. Kept
 * leaves the error in a thread-local that TakeDatabaseFileError reads and clears.
 */
#include "utilities/DatabaseFiles.h"

#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace jxutil {
namespace {

constexpr const char* kName = "jx-keeping-reasons";

thread_local int lastFailure = 0;

// A file's methods: those of the file system underneath, with the calls that write wrapped. A file's
// pMethods points at `wrapped`, the first member.
struct Methods {
    // Must stay the first member: Original casts a file's pMethods straight back to Methods.
    sqlite3_io_methods wrapped;
    const sqlite3_io_methods* original;
};

const sqlite3_io_methods* Original(sqlite3_file* file) {
    return reinterpret_cast<const Methods*>(file->pMethods)->original;
}

// The file's own record of its failed call comes first: the process's error number may have moved
// on.
int Kept(sqlite3_file* file, int result) {
    if (result == SQLITE_OK) return result;
    // Read before the control call below, which may itself change errno.
    const int now = errno;
    int failure = 0;
    if (Original(file)->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &failure) != SQLITE_OK || failure == 0)
        failure = now;
    // A later success does not clear this, so the reason outlives the rollback that follows a
    // failed sync.
    lastFailure = failure;
    return result;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    return Kept(file, Original(file)->xWrite(file, bytes, count, offset));
}
int Sync(sqlite3_file* file, int flags) {
    return Kept(file, Original(file)->xSync(file, flags));
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Kept(file, Original(file)->xTruncate(file, size));
}

// One wrapped table per table of the file system underneath, kept for the program's run.
const sqlite3_io_methods* WrappedFor(const sqlite3_io_methods* original) {
    static std::mutex mutex;
    static std::map<const sqlite3_io_methods*, std::unique_ptr<Methods>> tables;
    const std::lock_guard lock(mutex);
    std::unique_ptr<Methods>& methods = tables[original];
    if (!methods) {
        methods = std::make_unique<Methods>();
        // Copying the whole table keeps its version and the calls not replaced, such as reads and
        // locks, going directly to the original.
        methods->wrapped = *original;
        methods->wrapped.xWrite = &Write;
        methods->wrapped.xSync = &Sync;
        methods->wrapped.xTruncate = &Truncate;
        methods->original = original;
    }
    return &methods->wrapped;
}

sqlite3_vfs& Keeping() {
    static sqlite3_vfs vfs{};
    return vfs;
}

sqlite3_vfs* Under() {
    return static_cast<sqlite3_vfs*>(Keeping().pAppData);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* under = Under();
    const int opened = under->xOpen(under, name, file, flags, outFlags);
    // A failed open may leave pMethods null, and then there is nothing to wrap. A table that is
    // set is wrapped even on failure, because SQLite still calls its xClose.
    if (file->pMethods) file->pMethods = WrappedFor(file->pMethods);
    return opened;
}

}  // namespace

const char* KeepingDatabaseFiles() {
    sqlite3_vfs& vfs = Keeping();
    sqlite3_vfs* under = sqlite3_vfs_find(nullptr);
    // Were this file system itself the default, taking it as the one underneath would make every
    // call recurse into itself.
    if (under == &vfs || !under) return kName;
    if (!vfs.zName) {
        // Version 1 ends at xGetLastError, so SQLite does not look for the later methods, which
        // stay null here.
        vfs.iVersion = 1;
        vfs.zName = kName;
        vfs.xOpen = &Open;
        vfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
            return Under()->xDelete(Under(), name, sync);
        };
        vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
            return Under()->xAccess(Under(), name, flags, result);
        };
        vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return Under()->xFullPathname(Under(), name, size, out);
        };
        vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return Under()->xDlOpen(Under(), name); };
        vfs.xDlError = [](sqlite3_vfs*, int size, char* out) { Under()->xDlError(Under(), size, out); };
        vfs.xDlSym = [](sqlite3_vfs*, void* handle, const char* symbol) {
            return Under()->xDlSym(Under(), handle, symbol);
        };
        vfs.xDlClose = [](sqlite3_vfs*, void* handle) { Under()->xDlClose(Under(), handle); };
        vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) {
            return Under()->xRandomness(Under(), size, out);
        };
        vfs.xSleep = [](sqlite3_vfs*, int microseconds) { return Under()->xSleep(Under(), microseconds); };
        vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return Under()->xCurrentTime(Under(), now); };
        vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
            return Under()->xGetLastError(Under(), size, out);
        };
        vfs.pAppData = under;
        vfs.szOsFile = under->szOsFile;
        vfs.mxPathname = under->mxPathname;
        // The 0 registers it without making it the default, so the next sqlite3_vfs_find(nullptr)
        // does not return it on this account.
        sqlite3_vfs_register(&vfs, 0);
    }
    // The file system underneath is the default one as it stands at each open.
    vfs.pAppData = under;
    // SQLite allocates this many bytes per file and Open passes that memory on unchanged, so the
    // size must be the underlying file system's.
    vfs.szOsFile = under->szOsFile;
    vfs.mxPathname = under->mxPathname;
    return kName;
}

int TakeDatabaseFileError() {
    const int failure = lastFailure;
    lastFailure = 0;
    return failure;
}

}  // namespace jxutil
