#include "engine/ApplicationSet.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

std::string ExtensionOfName(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t separator = path.find_last_of("\\/");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
    return path.substr(dot);
}

int ViewNumber(std::string_view extension) {
    return std::stoi(std::string(extension.substr(2)));
}

}  // namespace

std::vector<std::string> MemberExtensions(MemberScope scope) {
    std::vector<std::string> extensions;
    for (const SetMember& m : kApplicationMembers)
        if (scope == MemberScope::Whole || m.recordFile) extensions.emplace_back(m.extension);
    return extensions;
}

bool IsViewFileExtension(std::string_view extension) {
    if (extension.size() < 3 || extension.size() > 8 || extension[0] != '.' ||
        std::toupper(static_cast<unsigned char>(extension[1])) != 'V')
        return false;
    return std::all_of(extension.begin() + 2, extension.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::vector<std::string> ExistingMembers(const std::string& base, MemberScope scope) {
    std::vector<std::string> paths;
    const std::string folder = files::FolderOf(base);
    for (const std::string& extension : MemberExtensions(scope))
        for (const std::string& name : files::FindFiles(base + extension))
            paths.push_back(files::resolve(folder + name));
    if (scope != MemberScope::Whole) return paths;
    std::vector<std::pair<int, std::string>> views;
    for (const std::string& name : files::FindFiles(base + kViewFilePrefix + "*")) {
        const std::string extension = ExtensionOfName(name);
        if (IsViewFileExtension(extension) &&
            files::EqualsIgnoreCase(name.substr(0, name.size() - extension.size()), files::FileNameOf(base)))
            views.emplace_back(ViewNumber(extension), files::resolve(folder + name));
    }
    std::sort(views.begin(), views.end());
    for (auto& view : views) paths.push_back(std::move(view.second));
    return paths;
}

std::string MemberExtensionOf(const std::string& path) {
    const std::string extension = ExtensionOfName(path);
    if (IsViewFileExtension(extension)) return extension;
    for (const SetMember& m : kApplicationMembers)
        if (files::EqualsIgnoreCase(extension, m.extension)) return extension;
    return {};
}

std::string AsideNameOf(const std::string& path) {
    const std::string extension = MemberExtensionOf(path);
    if (extension.empty()) return {};
    const std::string base = path.substr(0, path.size() - extension.size());
    if (IsViewFileExtension(extension)) return base + kViewFileAsidePrefix + extension.substr(2);
    for (const SetMember& m : kApplicationMembers)
        if (files::EqualsIgnoreCase(extension, m.extension)) return base + m.aside;
    return {};
}

void DeleteMembers(const std::string& base, MemberScope scope) {
    for (const std::string& path : ExistingMembers(base, scope)) {
        try {
            files::deleteFile(path);
        } catch (const std::exception&) {
            // Left on disk; a later run under this name overwrites it.
        }
    }
}

}  // namespace jxaccess
