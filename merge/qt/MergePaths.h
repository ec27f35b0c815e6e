#pragma once
// The folder (with its trailing separator) and the base name of a file path: the file layer's.
#include <string>

#include "platform/fs/Path.h"

namespace jxmerge {

inline std::string FolderOf(const std::string& path) {
    return files::FolderOf(path);
}

// The name after the last separator, before its last point.
inline std::string BaseName(const std::string& path) {
    return files::BaseNameOf(path);
}

}  // namespace jxmerge
