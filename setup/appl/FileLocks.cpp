#include "setup/appl/FileLocks.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/fs/Path.h"

namespace jxappl {

bool LocalFileLocks::IsFileOpen(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = fs::canonical(files::resolve(path), ec);
    if (ec) return false;
    const std::string self = std::to_string(getpid());
    for (fs::directory_iterator proc("/proc", ec), end; !ec && proc != end; proc.increment(ec)) {
        const std::string pid = proc->path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos || pid == self) continue;
        std::error_code fdError;
        for (fs::directory_iterator fd(proc->path() / "fd", fdError), fdEnd; !fdError && fd != fdEnd;
             fd.increment(fdError)) {
            std::error_code linkError;
            if (fs::read_symlink(fd->path(), linkError) == target) return true;
        }
    }
    return false;
}

std::string LocalFileLocks::GetExtendedError(int32_t code) {
    return std::strerror(code);
}

}  // namespace jxappl
