#include "engine/JournalNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/ApplicationSet.h"
#include "engine/Leftovers.h"
#include "engine/PendingAdd.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxaccess {
namespace {

// A popup's table set as its save exchanges it: each file with the name its new version is
// written under.
struct PopupFile {
    const char* extension;
    const char* working;
};
constexpr PopupFile kPopupSet[] = {{".ypt", ".bpt"}, {".ypd", ".bpd"}, {".ypi", ".bpi"}, {".inf", ".bnf"}};

std::string ExtensionOfName(const std::string& path) {
    const std::string name = files::FileNameOf(path);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

const PopupFile* PopupFileOf(const std::string& path) {
    const std::string extension = ExtensionOfName(path);
    for (const PopupFile& f : kPopupSet)
        if (files::EqualsIgnoreCase(extension, f.extension)) return &f;
    return nullptr;
}

// The same file: in the same folder, as spelled, and of the same name in any letter case.
bool SameFile(const std::string& a, const std::string& b) {
    const std::filesystem::path x = std::filesystem::path(a).lexically_normal();
    const std::filesystem::path y = std::filesystem::path(b).lexically_normal();
    return x.parent_path() == y.parent_path() &&
           files::EqualsIgnoreCase(x.filename().string(), y.filename().string());
}

// `path` is `name`, or `name` followed by the number the exchange gives an aside name in the way.
bool NameOrNumbered(const std::string& path, const std::string& name) {
    const std::filesystem::path x = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path y = std::filesystem::path(name).lexically_normal();
    const std::string file = x.filename().string(), own = y.filename().string();
    if (x.parent_path() != y.parent_path() || file.size() < own.size() ||
        !files::EqualsIgnoreCase(file.substr(0, own.size()), own))
        return false;
    return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(own.size()), file.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// True when `path` is a member of the application at `base` by the list of its members.
bool IsMemberOf(const std::string& path, const std::string& base) {
    const std::string extension = MemberExtensionOf(path);
    return !extension.empty() && SameFile(path.substr(0, path.size() - extension.size()), base);
}

// True when `path` is one of the popup table set's files at `base`.
bool IsPopupFileOf(const std::string& path, const std::string& base) {
    const std::string extension = ExtensionOfName(path);
    return PopupFileOf(path) && SameFile(path.substr(0, path.size() - extension.size()), base);
}

bool AsideIsOwn(const JournalEntry& e) {
    return e.aside.empty() || NameOrNumbered(e.aside, WaitingNameOf(e.target));
}

// True when `path` is a replacement of `target` (files::replaceFile's name), beside it.
bool IsReplacementOf(const std::string& path, const std::string& target) {
    const std::filesystem::path x = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path y = std::filesystem::path(target).lexically_normal();
    const std::string stem = std::string(files::kWholeFileTempPrefix) + y.filename().string() + "-";
    const std::string name = x.filename().string();
    return x.parent_path() == y.parent_path() && name.size() > stem.size() &&
           files::EqualsIgnoreCase(name.substr(0, stem.size()), stem);
}

// True when `path` is a view file of the older form ("<name>.yvt") in the folder of `target`.
bool IsOlderFormViewFileBeside(const std::string& path, const std::string& target) {
    const std::filesystem::path x = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path y = std::filesystem::path(target).lexically_normal();
    return x.parent_path() == y.parent_path() && files::EqualsIgnoreCase(ExtensionOfName(path), ".yvt");
}

// The new file of a member comes from one of the application's temporary sets, as the same member,
// or from the same member of another application of the exchange (a rename), or written whole beside
// it (a replacement); a view file also from a view file of the older form beside it; a popup's file
// from its working name or from the same file of another popup of the exchange (a rename).
bool IncomingIsOwn(const JournalEntry& e, const std::string& set, const std::vector<std::string>& sets) {
    if (e.incoming.empty()) return true;
    const std::string extension = MemberExtensionOf(e.target);
    if (extension.empty()) {
        if (SameFile(e.incoming, set + PopupFileOf(e.target)->working)) return true;
        const std::string popupExtension = PopupFileOf(e.target)->extension;
        for (const std::string& other : sets)
            if (!SameFile(other, set) && SameFile(e.incoming, other + popupExtension)) return true;
        return false;
    }
    for (const std::string& temporary : TemporarySetsOf(set))
        if (SameFile(e.incoming, temporary + extension)) return true;
    for (const std::string& other : sets)
        if (!SameFile(other, set) && SameFile(e.incoming, other + extension)) return true;
    if (IsReplacementOf(e.incoming, e.target)) return true;
    return IsViewFileExtension(extension) && IsOlderFormViewFileBeside(e.incoming, e.target);
}

bool IsNoteOf(const std::string& path, const std::string& base) {
    return SameFile(path, base + std::string(kPendingAddExtension));
}

}  // namespace

std::string WaitingNameOf(const std::string& target) {
    const std::string aside = AsideNameOf(target);
    return aside.empty() ? target + ".bw" : aside;
}

std::string SetOfMember(const std::string& path, const std::vector<std::string>& bases) {
    for (const std::string& base : bases)
        if (IsMemberOf(path, base) || IsPopupFileOf(path, base)) return base;
    return {};
}

std::string SetOfDiscard(const std::string& path, const std::vector<std::string>& bases) {
    for (const std::string& base : bases) {
        if (IsNoteOf(path, base)) return base;
        for (const std::string& temporary : TemporarySetsOf(base))
            if (IsMemberOf(path, temporary) || IsNoteOf(path, temporary)) return base;
    }
    return {};
}

std::string ForeignNameIn(const ExchangeJournal& journal) {
    for (const std::string& application : journal.applications)
        if (application.empty() || files::FileNameOf(application).empty()) return application;
    for (const JournalEntry& e : journal.entries) {
        const std::string set = SetOfMember(e.target, journal.applications);
        if (set.empty()) return e.target;
        if (!AsideIsOwn(e)) return e.aside;
        if (!IncomingIsOwn(e, set, journal.applications)) return e.incoming;
    }
    for (const std::string& path : journal.discards)
        if (SetOfDiscard(path, journal.applications).empty()) return path;
    return {};
}

}  // namespace jxaccess
