#include "engine/ApplicationSet.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/TextConventions.h"
#include "engine/Views.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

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

bool InScope(const SetMember& m, MemberScope scope) {
    switch (scope) {
        case MemberScope::RecordFiles: return (m.roles & kRecordFile) != 0;
        case MemberScope::DataFiles: return (m.roles & kDataFile) != 0;
        case MemberScope::Whole: break;
    }
    return true;
}

std::vector<MemberFile> ViewFilesOnDisk(const std::string& base) {
    const std::string folder = files::FolderOf(base);
    std::vector<std::pair<int, MemberFile>> views;
    for (const std::string& name : files::FindFiles(base + kViewFilePrefix + "*")) {
        const std::string extension = ExtensionOfName(name);
        if (IsViewFileExtension(extension) &&
            files::EqualsIgnoreCase(name.substr(0, name.size() - extension.size()),
                                    files::FileNameOf(base))) {
            const int number = ViewNumber(extension);
            views.push_back(
                {number, {files::resolve(folder + name), kViewFilePrefix + std::to_string(number)}});
        }
    }
    std::sort(views.begin(), views.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MemberFile> found;
    for (auto& view : views) found.push_back(std::move(view.second));
    return found;
}

std::vector<MemberFile> ListedViewFiles(const std::string& base) {
    std::vector<MemberFile> found;
    for (const int number : ListedViewNumbers(base)) {
        const std::string extension = kViewFilePrefix + std::to_string(number);
        if (files::exists(base + extension)) found.push_back({files::resolve(base + extension), extension});
    }
    return found;
}

}  // namespace

std::vector<std::string> MemberExtensions(MemberScope scope) {
    std::vector<std::string> extensions;
    for (const SetMember& m : kApplicationMembers)
        if (InScope(m, scope)) extensions.emplace_back(m.extension);
    return extensions;
}

bool IsViewFileExtension(std::string_view extension) {
    if (extension.size() < 3 || extension.size() > 8 || extension[0] != '.' ||
        std::toupper(static_cast<unsigned char>(extension[1])) != 'V')
        return false;
    return std::all_of(extension.begin() + 2, extension.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::vector<MemberFile> FindMembers(const std::string& base, MemberScope scope, ViewFiles views) {
    std::vector<MemberFile> found;
    if (scope == MemberScope::Whole)
        found = views == ViewFiles::Listed ? ListedViewFiles(base) : ViewFilesOnDisk(base);
    // One file a member: the one opening the application finds, so that no two files move to one name.
    for (const SetMember& m : kApplicationMembers) {
        if (!InScope(m, scope)) continue;
        const std::string path = files::resolve(base + m.extension);
        if (files::exists(path) && !files::isFolder(path)) found.push_back({path, m.extension});
    }
    return found;
}

std::vector<std::string> ExistingMembers(const std::string& base, MemberScope scope, ViewFiles views) {
    std::vector<std::string> paths;
    for (MemberFile& member : FindMembers(base, scope, views)) paths.push_back(std::move(member.path));
    return paths;
}

std::vector<int> ListedViewNumbers(const std::string& base) {
    JXaccess access;
    access.OpenFile(vb::Variant(base + ".jxt"));
    access.LoadViewsDirectory();
    std::vector<int> numbers;
    const std::shared_ptr<Views> listed = access.Views();
    for (int i = 1; i <= listed->Count(); ++i) numbers.push_back((*listed)(i)->No());
    access.CloseFile();
    return numbers;
}

std::string ApplicationBaseOf(std::string_view path) {
    return CutExtension(path, {".JXT", ".JXD", ".JXI", ".JXA"});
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

void DeleteMembers(const std::string& base, MemberScope scope, IfNotDeleted failure) {
    for (const std::string& path : ExistingMembers(base, scope)) {
        try {
            files::deleteFile(path);
        } catch (const std::exception&) {
            if (failure == IfNotDeleted::Raises) throw;
        }
    }
    // A temporary set removed whole takes its mark with it.
    EndTemporarySet(base);
}

}  // namespace jxaccess
