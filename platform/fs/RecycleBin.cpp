/*
 * Puts files into the user's trash folder and takes them back out. RecycleFiles, RecycleCopy and
 * RecycleAs make sure both subfolders exist, then hand the work to RecycleOne, which picks a free
 * name, writes the .trashinfo record and places the file under that same name. The shared name is
 * what ties file and record together, so RestoreRecycled finds the record from the trashed path
 * alone. Failures travel inside as exceptions, and those three functions turn them into nullopt.
 */
#include "platform/fs/RecycleBin.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace files {
namespace {

namespace fs = std::filesystem;

fs::path TrashFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (dataHome && *dataHome) return fs::path(dataHome) / "Trash";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "/") / ".local" / "share" / "Trash";
}

std::string DeletionDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// A name free in both Trash/files and Trash/info.
std::string FreeName(const fs::path& trash, const fs::path& file) {
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    std::string name = file.filename().string();
    // With "a.txt" taken the next tries are "a.2.txt" and "a.3.txt". A record left without its
    // file blocks the name too, since writing there would truncate it.
    for (int n = 2; fs::exists(trash / "files" / name) || fs::exists(trash / "info" / (name + ".trashinfo"));
         ++n) {
        name = stem + "." + std::to_string(n) + extension;
    }
    return name;
}

// Moves within a file system, copies across file systems.
void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return;
    // Only a move between file systems goes on to the copy; other failures, such as missing
    // rights, are raised with the file still in place.
    if (ec != std::errc::cross_device_link) throw fs::filesystem_error("rename", from, to, ec);
    // Copy first, remove second: a copy that throws leaves the source untouched.
    fs::copy_file(from, to);
    fs::remove(from);
}

// One file (or a copy of it, which leaves the file in place) into the trash, listed under
// `listedAs` (its own path when empty); answers where it went.
std::string RecycleOne(const fs::path& trash, const std::string& path, bool copy = false,
                       const std::string& listedAs = "") {
    const fs::path file = fs::absolute(resolve(path));
    if (!fs::is_regular_file(file)) throw fs::filesystem_error("recycle", file, std::error_code());
    const fs::path listed = listedAs.empty() ? file : fs::absolute(NativePath(listedAs));
    // Name and listed path both come from `listed`, so a file set aside under another name shows
    // up in the trash under its former one.
    const std::string name = FreeName(trash, listed);
    const fs::path info = trash / "info" / (name + ".trashinfo");
    {
        std::ofstream out(info, std::ios::binary | std::ios::trunc);
        out << "[Trash Info]\nPath=" << listed.string() << "\nDeletionDate=" << DeletionDate() << "\n";
        // Checked before the file is touched, so a record that cannot be written stops the work
        // while the file is still in its place.
        if (!out.flush()) throw fs::filesystem_error("trash info", info, std::error_code());
    }
    const fs::path target = trash / "files" / name;
    try {
        if (copy)
            fs::copy_file(file, target);
        else
            MoveFile(file, target);
    } catch (...) {
        // The error_code form does not throw for a failed removal, so the exception that brought
        // us here is the one passed on.
        std::error_code ignored;
        fs::remove(info, ignored);
        throw;
    }
    return target.string();
}

}  // namespace

std::optional<std::vector<std::string>> RecycleFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> placed;
    try {
        const fs::path trash = TrashFolder();
        fs::create_directories(trash / "files");
        fs::create_directories(trash / "info");
        for (const std::string& path : paths) placed.push_back(RecycleOne(trash, path));
        return placed;
    } catch (...) {
        // `placed` grows in the order of `paths` and stops at the first failure, so equal indexes
        // belong together. If the third of five files fails, `placed` holds two entries and just
        // those two are moved back.
        for (size_t i = 0; i < placed.size(); ++i) {
            // Caught per file, so that one failed restore does not keep the rest from being tried.
            try {
                RestoreRecycled(placed[i], paths[i]);
            } catch (...) {
                // Left in the trash, where the user can still find it.
            }
        }
        return std::nullopt;
    }
}

std::optional<std::string> RecycleCopy(const std::string& path) {
    try {
        const fs::path trash = TrashFolder();
        fs::create_directories(trash / "files");
        fs::create_directories(trash / "info");
        return RecycleOne(trash, path, true);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> RecycleAs(const std::string& path, const std::string& ownPath) {
    try {
        const fs::path trash = TrashFolder();
        fs::create_directories(trash / "files");
        fs::create_directories(trash / "info");
        return RecycleOne(trash, path, false, ownPath);
    } catch (...) {
        return std::nullopt;
    }
}

bool RecycleFilesOk(const std::vector<std::string>& paths) {
    return RecycleFiles(paths).has_value();
}

void RecycleFile(std::string_view path, std::string_view source) {
    if (RecycleFilesOk({std::string(path)})) return;
    deleteFile(path, source);
}

void RestoreRecycled(const std::string& trashedPath, const std::string& originalPath) {
    moveFile(trashedPath, originalPath);
    const fs::path trashed(trashedPath);
    std::error_code ignored;
    // From Trash/files/a.2.txt, two parents up is Trash, which gives Trash/info/a.2.txt.trashinfo.
    // This runs after the move, so a move that raises keeps the record beside its file.
    fs::remove(trashed.parent_path().parent_path() / "info" / (trashed.filename().string() + ".trashinfo"),
               ignored);
}

}  // namespace files
