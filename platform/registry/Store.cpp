/*
 * Keeps the parsed settings file in memory and decides when it must be read again. Readers compare
 * the file's stamp with the one of the last load and parse only on a difference. Writers take a
 * lock, read the latest content, apply the change, replace the file and then adopt the result as
 * the cached tree. One State serves the whole process, and UseStoreFile redirects readers and
 * writers alike.
 */
#include "platform/registry/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace registry {

namespace {

// What identifies one version of the file: a replaced file is a new inode.
struct Stamp {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const Stamp&) const = default;
};

struct State {
    std::string overrideFile;  // UseStoreFile
    std::string file;          // the file `tree` came from
    // Empty before the first load and after UseStoreFile. It then equals no stamp, which forces a
    // read.
    std::optional<Stamp> stamp;
    Tree tree;
};

// Built on first use, so it is ready even when another file's static initializer asks for the
// store.
State& TheState() {
    static State state;
    return state;
}

std::string DefaultStoreFile() {
    if (const char* named = std::getenv("JX_REGISTRY"); named && *named) return named;
    std::string config;
    // A relative XDG_CONFIG_HOME is passed over and HOME decides instead.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = std::string(home) + "/.config";
    } else {
        config = "/tmp";
    }
    return config + "/jexline/registry.txt";
}

Stamp StampOf(const std::string& file) {
    struct stat st;
    if (stat(files::resolve(file).c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

Tree ReadTree(const std::string& file) {
    if (!files::exists(file)) return {};
    return ParseStore(files::ReadAllBytes(file));
}

void Refresh(State& state) {
    const std::string file = StoreFile();
    // Taken before the read: if the file is replaced in between, the old stamp stays with the
    // newer tree and the next call reads again. In the other order that change could go unnoticed.
    const Stamp stamp = StampOf(file);
    if (state.file == file && state.stamp == stamp) return;
    state.tree = ReadTree(file);
    state.file = file;
    state.stamp = stamp;
}

// Holds an advisory lock on "<file>.lock" so that read-change-write sequences of processes take
// turns. Where no lock can be had (a read-only folder) the write fails by itself anyway.
class WriteLock {
public:
    explicit WriteLock(const std::string& file) {
        // The lock sits on a file of its own because the settings file is replaced on each write;
        // a lock on the old inode would not hold back a process that opens the new one.
        fd_ = ::open((files::resolve(file) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~WriteLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

std::string StoreFile() {
    const State& state = TheState();
    return state.overrideFile.empty() ? DefaultStoreFile() : state.overrideFile;
}

void UseStoreFile(std::string_view path) {
    State& state = TheState();
    state.overrideFile = std::string(path);
    state.stamp.reset();
}

const Tree& CurrentTree() {
    State& state = TheState();
    Refresh(state);
    return state.tree;
}

bool ChangeTree(const std::function<bool(Tree&)>& change) {
    State& state = TheState();
    const std::string file = StoreFile();
    // The folder must exist before WriteLock can create its lock file there.
    if (const std::string folder = files::FolderOf(file); !folder.empty()) files::createFolder(folder);
    WriteLock lock(file);
    // The change works on a local tree, so the cached one stays as it was when `change` declines
    // or throws, or when the write fails.
    Tree tree = ReadTree(file);
    if (!change(tree)) return false;
    files::replaceFile(file, FormatStore(tree));
    state.tree = std::move(tree);
    state.file = file;
    // Stamped while the lock is still held, so no other ChangeTree can replace the file between
    // the write and this look.
    state.stamp = StampOf(file);
    return true;
}

}  // namespace registry
