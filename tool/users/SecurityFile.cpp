#include "tool/users/SecurityFile.h"

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace users {
namespace {

constexpr std::string_view kDefaultTable = "JXsecure.dbf";
constexpr std::string_view kPointerFile = "JXsecure.jxx";
constexpr std::string_view kPointerKey = "JXSECURE.SECURITYFILE";

}  // namespace

std::string SecurityFileFromPointer(std::string_view pointerText, std::string_view fallback) {
    std::string path(fallback);
    for (const std::string& raw : files::SplitLines(pointerText, files::LineEnds::CrLfOrLf)) {
        const std::string line = vb::Trim(raw);
        if (vb::UCase(vb::Left(line, static_cast<int64_t>(kPointerKey.size()))) != kPointerKey) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string value = vb::Trim(std::string_view(line).substr(equals + 1));
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        const std::string named = value.substr(1, value.size() - 2);
        if (!files::IsAbsolute(named)) continue;
        path = named;
    }
    return path;
}

std::string GetSecurityFile() {
    const std::string system = files::WithTrailingSeparator(files::SystemDirectory());
    const std::string fallback = system + std::string(kDefaultTable);
    const std::string pointer = system + std::string(kPointerFile);
    if (!files::exists(pointer)) return fallback;
    try {
        return SecurityFileFromPointer(files::ReadText(pointer), fallback);
    } catch (const vb::Error&) {
        return fallback;
    }
}

std::string SecurityFolder(std::string_view securityFile) {
    return files::FolderOf(securityFile);
}

std::string TablePath(std::string_view securityFile) {
    return SecurityFolder(securityFile) + std::string(kTableFile);
}

std::string IndexPath(std::string_view securityFile) {
    return SecurityFolder(securityFile) + std::string(kIndexFile);
}

std::string TempPath(std::string_view securityFile) {
    return SecurityFolder(securityFile) + std::string(kTempFile);
}

std::string TempIndexPath(std::string_view securityFile) {
    return SecurityFolder(securityFile) + std::string(kTempIndexFile);
}

std::string KeptPath(std::string_view securityFile) {
    return SecurityFolder(securityFile) + std::string(kKeptFile);
}

std::string KeptIndexPath(std::string_view securityFile) {
    return SecurityFolder(securityFile) + std::string(kKeptIndexFile);
}

}  // namespace users
