#include "utilities/FileOperations.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/fs/Path.h"

namespace jxutil {

HeldFiles::HeldFiles() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator proc("/proc", ec), end; !ec && proc != end; proc.increment(ec)) {
        const std::string pid = proc->path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code fdError;
        for (fs::directory_iterator fd(proc->path() / "fd", fdError), fdEnd; !fdError && fd != fdEnd;
             fd.increment(fdError)) {
            struct stat st;
            if (stat(fd->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
                open_.insert({st.st_dev, st.st_ino});
        }
    }
}

bool HeldFiles::Holds(const std::string& path) const {
    struct stat st;
    return stat(files::resolve(path).c_str(), &st) == 0 && open_.count({st.st_dev, st.st_ino}) > 0;
}

bool IsFileHeld(const std::string& path) {
    return HeldFiles().Holds(path);
}

}  // namespace jxutil
