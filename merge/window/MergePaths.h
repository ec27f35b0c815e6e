#pragma once
// The folder (with its trailing separator) and the base name of a file path.
#include <string>

namespace jxmerge {

inline std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

// The name after the last separator, before its last point.
inline std::string BaseName(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace jxmerge
