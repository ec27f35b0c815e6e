#include "setup/appl/PathRebase.h"

#include <cmath>

#include "platform/fs/Path.h"

namespace jxappl {

std::string RelativePath(std::string_view path, std::string_view folder) {
    if (path.empty()) return {};
    if (files::StartsWithIgnoreCase(path, folder)) return std::string(path.substr(folder.size()));
    return std::string(path);
}

std::string AbsolutePath(std::string_view path, std::string_view folder) {
    if (path.empty()) return {};
    // A leading "/" is this platform's root; a single leading backslash still counts as relative.
    if (path.front() == '/' || path.find(':') != std::string_view::npos ||
        path.find("\\\\") != std::string_view::npos)
        return std::string(path);
    return std::string(folder) + std::string(path);
}

std::string RebasePath(std::string_view path, std::string_view oldFolder, std::string_view newFolder) {
    return AbsolutePath(RelativePath(path, oldFolder), newFolder);
}

double NextVersion(double version) {
    const double whole = std::floor(version);
    // Kept in double precision on purpose: 5.998 already counts as the last step.
    if (std::fabs(version - whole - 0.999) < 0.001) return whole;
    return version + 0.001;
}

}  // namespace jxappl
