/*
 * Gives the process a folder of its own under the system's temporary folder, and makes empty files
 * with random names in a given folder. PrivateTempFolder tries one fixed name per user first and
 * turns to a random one when that name fails the check. The remembered fallback and the random
 * generator live in function-local statics, each behind its own mutex, so threads may call either
 * function at once.
 */
#include "platform/fs/PrivateTemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>

#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"

namespace files {
namespace {

constexpr int kMaxPrefix = 3;
constexpr int kAttempts = 1000;

std::string SystemTempFolder() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : temp.string();
}

// Only a real folder of ours that nobody else may enter is safe to hold our files.
bool IsOwnPrivateFolder(const std::string& path) {
    struct stat st {};
    // lstat looks at the name itself, so a link fails S_ISDIR even when it leads to a folder that
    // would pass. By the mask, mode 0700 passes, while 0750 leaves 050 and fails.
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

std::string FreshFolder(const std::string& base) {
    std::string pattern = base + "-XXXXXX";
    if (mkdtemp(pattern.data())) return pattern;
    return {};
}

}  // namespace

std::string PrivateTempFolder() {
    static std::mutex lock;
    static std::string fallback;
    std::lock_guard guard(lock);
    const std::string named = SystemTempFolder() + "/jexline-" + std::to_string(geteuid());
    // Starts-with test: if the temporary folder or the user id has changed since, the kept folder
    // no longer matches and the choice is made anew.
    if (fallback.rfind(named + "-", 0) == 0 && IsOwnPrivateFolder(fallback)) return fallback + "/";
    if (mkdir(named.c_str(), 0700) != 0 && errno != EEXIST) RaiseErrno(errno, named, "");
    if (IsOwnPrivateFolder(named)) return named + "/";
    fallback = FreshFolder(named);
    if (fallback.empty()) RaiseErrno(errno, named, "");
    return fallback + "/";
}

std::string CreateUniqueTempFile(std::string_view folder, std::string_view prefix) {
    const std::string base = WithTrailingSeparator(resolve(folder.empty() ? "." : folder)) +
                             std::string(prefix.substr(0, kMaxPrefix));
    static std::mutex lock;
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        unsigned number = 0;
        {
            std::lock_guard guard(lock);
            number = random() & 0xFFFFu;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", number);
        const std::string path = base + hex + ".tmp";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another draw.
        if (errno != EEXIST) RaiseErrno(errno, path, "");
    }
    RaiseErrno(EEXIST, base, "");
}

}  // namespace files
