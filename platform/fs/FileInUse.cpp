#include "platform/fs/FileInUse.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "platform/fs/Path.h"

namespace files {
namespace {

bool IsNumber(const char* name) {
    if (!*name) return false;
    for (const char* c = name; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
    return true;
}

// Calls `each` with the name of every entry of the folder.
template <class Each>
void ForEachEntry(const std::string& folder, Each&& each) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) each(entry->d_name);
    closedir(dir);
}

}  // namespace

OpenFiles::OpenFiles(Holders holders) {
    const std::string self = std::to_string(getpid());
    // Reading a link looks at nothing but the link.
    ForEachEntry("/proc", [&](const char* pid) {
        if (!IsNumber(pid) || (holders == Holders::OtherProcesses && pid == self)) return;
        const std::string fds = std::string("/proc/") + pid + "/fd/";
        ForEachEntry(fds, [&](const char* fd) {
            if (!IsNumber(fd)) return;
            char target[4096];
            const ssize_t length = readlink((fds + fd).c_str(), target, sizeof target);
            if (length > 0 && target[0] == '/') open_.emplace(target, static_cast<size_t>(length));
        });
    });
}

bool OpenFiles::Holds(std::string_view path) const {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::canonical(resolve(path), ec);
    return !ec && open_.count(target.string()) > 0;
}

bool IsFileOpen(std::string_view path, Holders holders) {
    return OpenFiles(holders).Holds(path);
}

}  // namespace files
