#include "utilities/FileOperations.h"

#include <exception>
#include <filesystem>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "setup/appl/FileLocks.h"

namespace jxutil {
namespace {

bool HeldByThisProcess(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator fd("/proc/self/fd", ec), end; !ec && fd != end; fd.increment(ec)) {
        std::error_code linkError;
        if (fs::read_symlink(fd->path(), linkError) == target) return true;
    }
    return false;
}

class PlatformFileOperations : public FileOperations {
public:
    bool Exists(const std::string& path) override { return files::exists(path); }
    bool Delete(const std::string& path) override {
        if (IsFileHeld(path)) return false;
        try {
            files::deleteFile(path);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (IsFileHeld(from)) return false;
        try {
            files::moveFile(from, to);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

FileOperations* replaced = nullptr;

}  // namespace

bool IsFileHeld(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(files::resolve(path), ec);
    if (ec) return false;
    jxappl::LocalFileLocks others;
    return HeldByThisProcess(target) || others.IsFileOpen(target.string());
}

FileOperations& CurrentFileOperations() {
    static PlatformFileOperations platform;
    return replaced ? *replaced : platform;
}

void SetFileOperationsForTesting(FileOperations* operations) {
    replaced = operations;
}

}  // namespace jxutil
