/*
 * Finds who holds files open by reading the descriptor links under /proc and comparing their
 * targets with canonical paths. OpenFiles gathers the targets once, in its constructor, and Holds
 * answers from that set; ProcessesHolding starts from the wanted paths and searches process by
 * process. Either result describes the moment of the look. A process whose descriptor folder
 * cannot be read adds nothing, so finding no holder covers only the processes this one may
 * inspect.
 */
#include "platform/fs/FileInUse.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/fs/Path.h"

namespace files {
namespace {

// Picks the process folders out of /proc, which also lists names such as meminfo, and drops the .
// and .. entries of the fd folders.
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
            // Pipes and sockets link to names such as pipe:[123], without a leading slash.
            // readlink adds no terminating zero, so the length bounds the name.
            if (length > 0 && target[0] == '/') open_.emplace(target, static_cast<size_t>(length));
        });
    });
}

bool OpenFiles::Holds(std::string_view path) const {
    std::error_code ec;
    // The links name files with symbolic links already followed, so the path must be canonical to
    // match; for a missing file this sets ec and the answer is false.
    const std::filesystem::path target = std::filesystem::canonical(resolve(path), ec);
    return !ec && open_.count(target.string()) > 0;
}

std::map<int, std::string> ProcessesHolding(const std::vector<std::string>& paths,
                                            const std::set<int>* among) {
    std::set<std::string> wanted;
    for (const std::string& path : paths) {
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::canonical(resolve(path), ec);
        if (!ec) wanted.insert(target.string());
    }
    std::map<int, std::string> holding;
    if (wanted.empty()) return holding;
    const int self = getpid();
    const auto look = [&](int pid) {
        if (pid == self) return;
        const std::string fds = "/proc/" + std::to_string(pid) + "/fd/";
        bool holds = false;
        ForEachEntry(fds, [&](const char* fd) {
            // ForEachEntry cannot be stopped early, so after a match the other descriptors are
            // skipped; otherwise the next one would overwrite holds.
            if (holds || !IsNumber(fd)) return;
            char target[4096];
            const ssize_t length = readlink((fds + fd).c_str(), target, sizeof target);
            holds = length > 0 && wanted.count(std::string(target, static_cast<size_t>(length))) > 0;
        });
        if (holds) holding.emplace(pid, ProcessLabel(pid));
    };
    if (among) {
        for (const int pid : *among) look(pid);
    } else {
        ForEachEntry("/proc", [&](const char* pid) {
            if (IsNumber(pid)) look(std::atoi(pid));
        });
    }
    return holding;
}

std::string ProcessLabel(int pid) {
    std::string name;
    // A process that has ended has no comm file to open; its label is then "a program (process
    // 123)".
    if (std::FILE* comm = std::fopen(("/proc/" + std::to_string(pid) + "/comm").c_str(), "re")) {
        char text[64] = {};
        if (std::fgets(text, sizeof text, comm)) name = text;
        std::fclose(comm);
    }
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    return (name.empty() ? std::string("a program") : name) + " (process " + std::to_string(pid) + ")";
}

bool IsFileOpen(std::string_view path, Holders holders) {
    return OpenFiles(holders).Holds(path);
}

}  // namespace files
