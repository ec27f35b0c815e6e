/*
 * Answers for this machine alone: a file held only by this process does not count as open.
 */
#include "setup/appl/FileLocks.h"

#include <cstring>

#include "platform/fs/FileInUse.h"

namespace jxappl {

bool LocalFileLocks::IsFileOpen(const std::string& path) {
    return files::IsFileOpen(path, files::Holders::OtherProcesses);
}

std::string LocalFileLocks::GetExtendedError(int32_t code) {
    return std::strerror(code);
}

}  // namespace jxappl
