#include "merge/ApplicationFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr const char* kSetExtensions[] = {".jxt", ".jxd", ".jxi", ".jxa"};
constexpr int kPathFileAccessError = 75;

// The existing files of one member of the set, in whatever case they were written.
std::vector<std::string> MembersOf(const std::string& base, const char* extension) {
    std::vector<std::string> paths;
    const std::string folder = files::FolderOf(base);
    for (const std::string& name : files::FindFiles(base + extension))
        paths.push_back(files::resolve(folder + name));
    return paths;
}

}  // namespace

std::string ApplicationBase(const std::string& path) {
    if (path.size() >= 4 && files::EqualsIgnoreCase(path.substr(path.size() - 4), ".jxt"))
        return path.substr(0, path.size() - 4);
    return path;
}

void DeleteApplicationFiles(const std::string& path) {
    const std::string base = ApplicationBase(path);
    for (const char* extension : kSetExtensions) {
        for (const std::string& member : MembersOf(base, extension)) {
            std::error_code ignored;
            std::filesystem::remove(member, ignored);
        }
    }
}

void MoveApplicationFiles(const std::string& fromBase, const std::string& toBase) {
    for (const char* extension : kSetExtensions) {
        const std::vector<std::string> from = MembersOf(fromBase, extension);
        const std::vector<std::string> old = MembersOf(toBase, extension);
        std::error_code error;
        if (from.empty()) {
            for (const std::string& member : old) std::filesystem::remove(member, error);
            continue;
        }
        // Over the old file as it is spelled, so that no second spelling is left beside it.
        const std::string target = old.empty() ? files::resolve(toBase + extension) : old.front();
        std::filesystem::rename(from.front(), target, error);
        if (error) throw vb::Error(kPathFileAccessError, "jxMerge", error.message() + ": " + target);
    }
}

}  // namespace jxmerge
