/*
 * Lists the pattern's matches and stops at the first name without a leading dot; an exception
 * during the listing counts as no match.
 */
#include "scheduler/FileExists.h"

#include "platform/fs/Path.h"

namespace sched {

bool FileExists(std::string_view Path) {
    try {
        for (const std::string& name : files::FindFiles(Path, files::EntryKind::Files)) {
            if (!name.starts_with(".")) return true;
        }
    } catch (const std::exception&) {
    }
    return false;
}

std::string GetFilePath(std::string_view Path) {
    return files::FolderOf(Path);
}

}  // namespace sched
