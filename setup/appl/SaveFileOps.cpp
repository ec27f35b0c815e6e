/*
 * Thin wrappers over the file layer, handing it one shared source name for its errors; Copy also
 * reopens the finished copy and flushes it before returning.
 */
#include "setup/appl/SaveFileOps.h"

#include "platform/fs/File.h"

namespace jxappl::savefiles {
namespace {

constexpr const char* kSource = "mJXT_Engine";

}  // namespace

void Copy(const std::string& from, const std::string& to) {
    files::copyFile(from, to, true, kSource);
    files::File file = files::File::Open(to, files::OpenMode::Read, kSource);
    file.Flush();
    file.Close();
}

void Move(const std::string& from, const std::string& to) {
    files::moveFile(from, to, kSource);
}

void Delete(const std::string& path) {
    // A file that is not there counts as already deleted, so callers need not test first.
    if (!files::exists(path)) return;
    files::deleteFile(path, kSource);
}

bool Exists(const std::string& path) {
    return files::exists(path);
}

}  // namespace jxappl::savefiles
