/*
 * Looks up what the lists show about a file, from the file system for reachability, size and time,
 * and from the engine for a template's title and record count. RefreshFacts drives the rest: it
 * tests the entry's file with GetFileError, then reads the file facts, then the template facts,
 * and writes the results into the entry. That order matters, because the template step starts from
 * the time the file step may just have stored.
 */
#include "dialogs/FileFacts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxdlg {
namespace {

// "\\server\share" of a network path.
std::string ShareOf(const std::string& path) {
    // For "\\srv\data\x.jxt" the server starts at 2 and ends at 5, and the share ends at 10, which
    // gives "\\srv\data".
    size_t server = path.find_first_not_of("\\/");
    size_t serverEnd = path.find_first_of("\\/", server);
    if (server == std::string::npos || serverEnd == std::string::npos) return path;
    size_t shareEnd = path.find_first_of("\\/", serverEnd + 1);
    return path.substr(0, shareEnd);
}

bool EndsWithIgnoreCase(const std::string& text, std::string_view ending) {
    // The length test comes first, as the subtraction would wrap round for a text shorter than the
    // ending.
    return text.size() >= ending.size() &&
           files::EqualsIgnoreCase(std::string_view(text).substr(text.size() - ending.size()), ending);
}

// "Line1.jxt" becomes "Line1.JXD", "Line1.ypt" stays, and a name with another ending or none gets
// ".JXD" added.
std::string DataFileOf(const std::string& name) {
    std::string trimmed = vb::Trim(name);
    if (EndsWithIgnoreCase(trimmed, ".JXT")) return trimmed.substr(0, trimmed.size() - 4) + ".JXD";
    if (EndsWithIgnoreCase(trimmed, ".JXD") || EndsWithIgnoreCase(trimmed, ".YPT")) return trimmed;
    return trimmed + ".JXD";
}

}  // namespace

int GetFileError(const std::string& path) {
    // Tested before the file itself, so that an unreachable share gives 53 and not 3.
    if (files::IsNetworkPath(path) && !files::isFolder(ShareOf(path))) return kNetworkPathNotFound;
    std::string native = files::resolve(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) {
        if (errno == EACCES) return kAccessDenied;
        // An empty folder part means a name relative to the current folder, so only the file can
        // be missing.
        return files::isFolder(files::FolderOf(native)) || files::FolderOf(native).empty() ? kFileNotFound
                                                                                           : kPathNotFound;
    }
    // Must come before the open, because POSIX lets a folder be opened for reading.
    if (S_ISDIR(info.st_mode)) return kAccessDenied;
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM ? kAccessDenied : kFileNotFound;
    ::close(fd);
    return kFileFound;
}

std::string GetFolderPart(const std::string& path) {
    // The open dialogs show a name without a folder as all folder: its name column stays empty.
    const std::string folder = files::FolderOf(path);
    return folder.empty() ? path : folder;
}

std::string WithTrailingSeparator(const std::string& folder) {
    if (!folder.empty() && files::IsSeparator(folder.back())) return folder;
    // A folder that mixes both kinds gets "\", and an empty one becomes "\" alone.
    bool usesSlash = folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    return folder + (usesSlash ? "/" : "\\");
}

void GetFileFacts(const std::string& name, int64_t& size, std::string& time) {
    std::string dataFile = DataFileOf(name);
    size = 0;
    time.clear();
    if (!files::exists(dataFile) || files::isFolder(dataFile)) return;
    try {
        // Whole division: 2560 bytes give 2, and a file under 1024 bytes gives 0.
        size = files::fileSize(dataFile) / 1024;
        // In this format "nn" stands for minutes, as "mm" is the month.
        time = vb::Format(vb::Variant::FromDate(files::lastWriteTime(dataFile)), "yyyy-mm-dd hh:nn:ss");
    } catch (const vb::Error&) {
        // Gone between the test and the read: shown like a missing file.
    }
}

void GetTemplateFacts(const std::string& name, std::string& title, int32_t& recordCount,
                      std::string& dateTime) {
    // The title and count are reset but dateTime is not, so the caller's time stays when no
    // template is read.
    title.clear();
    recordCount = 0;
    if (name.empty()) return;
    try {
        jxaccess::JXaccess application;
        application.CheckJXTfile(name, title, recordCount, dateTime);
    } catch (const std::exception&) {
        // A broken template shows no details; the list still offers the file.
    }
}

void RefreshFacts(RecentFile& entry, bool fileFacts, bool details) {
    if (GetFileError(entry.FileName()) != kFileFound) return;
    if (fileFacts) {
        int64_t size = 0;
        std::string time;
        GetFileFacts(entry.FileName(), size, time);
        entry.setFileSize(size);
        entry.setDateTime(time);
    }
    if (details) {
        // Only the time starts from the entry; the title and count are replaced even when the
        // template can't be read.
        std::string title, time = entry.DateTime();
        int32_t records = 0;
        GetTemplateFacts(entry.FileName(), title, records, time);
        entry.setTitle(title);
        entry.setRecordCount(records);
        entry.setDateTime(time);
    }
}

}  // namespace jxdlg
