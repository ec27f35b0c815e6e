#include "engine/Leftovers.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/ApplicationSet.h"
#include "engine/EngineError.h"
#include "engine/EngineTrace.h"
#include "engine/FileSetExchange.h"
#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

constexpr const char* kSetPrefixes[] = {kRewrittenSetPrefix, kStagedArchivePrefix, kMergedSetPrefix,
                                        kExportedSetPrefix};
// The application editor's sets, "$<name>" and the sort's "$sort$<name>": the editor clears them
// itself under the same lock; only the replacements of their files are left to the holder here.
constexpr const char* kEditorSetPrefixes[] = {"$", "$sort$"};

// True when `name` is "<stem>" followed by the extension of a record file.
bool IsRecordFileOf(const std::string& name, const std::string& stem) {
    if (name.size() <= stem.size() || !files::StartsWithIgnoreCase(name, stem)) return false;
    const std::string extension = name.substr(stem.size());
    for (const std::string& member : MemberExtensions(MemberScope::RecordFiles))
        if (files::EqualsIgnoreCase(extension, member)) return true;
    return false;
}

// True when `name` is a replacement of a file "<stem>.<extension>".
bool IsLeftReplacementOf(const std::string& name, const std::string& stem) {
    const std::string_view prefix = files::kWholeFileTempPrefix;
    return name.starts_with(prefix) && files::StartsWithIgnoreCase(name.substr(prefix.size()), stem + ".");
}

constexpr std::string_view kMarkText = "JXTEMPORARYSET\r\n";

std::string MarkOf(const std::string& set) {
    return set + std::string(kTemporarySetMarkExtension);
}

bool HeldOpen(const std::string& set, const files::OpenFiles& open) {
    for (const std::string& path : ExistingMembers(set, MemberScope::RecordFiles))
        if (open.Holds(path)) return true;
    return false;
}

}  // namespace

bool IsMarkedTemporarySet(const std::string& set) {
    const std::string mark = MarkOf(set);
    try {
        return files::exists(mark) && !files::isFolder(mark) &&
               files::fileSize(mark) == static_cast<int64_t>(kMarkText.size()) &&
               files::ReadAllBytes(mark) == kMarkText;
    } catch (const std::exception&) {
        return false;
    }
}

std::string TemporarySetOwnerOfName(const std::string& base) {
    const std::string name = files::FileNameOf(base);
    std::string owner;
    const auto take = [&](const char* prefix) {
        const std::string rest = name.substr(std::min(name.size(), std::strlen(prefix)));
        if (files::StartsWithIgnoreCase(name, prefix) && !rest.empty() &&
            (owner.empty() || rest.size() < owner.size()))
            owner = rest;
    };
    for (const char* prefix : kSetPrefixes) take(prefix);
    for (const char* prefix : kEditorSetPrefixes) take(prefix);
    return owner;
}

void RefuseTemporarySetName(const std::string& base, const std::string& source) {
    const std::string owner = TemporarySetOwnerOfName(base);
    if (owner.empty()) return;
    throw vb::Error(vb::err::PathFileAccessError, source,
                    "The name " + files::FileNameOf(base) +
                        " is that of a temporary set of the application " + owner +
                        " and no name for an application: nothing is written to it");
}

std::string TemporarySetOf(const std::string& base, const char* prefix) {
    return files::FolderOf(base) + prefix + files::FileNameOf(base);
}

std::vector<std::string> TemporarySetsOf(const std::string& base) {
    std::vector<std::string> sets;
    for (const char* prefix : kSetPrefixes) sets.push_back(TemporarySetOf(base, prefix));
    for (const char* prefix : kEditorSetPrefixes) sets.push_back(TemporarySetOf(base, prefix));
    return sets;
}

std::string FreeTemporarySet(const std::string& base, const char* prefix) {
    const std::string set = TemporarySetOf(base, prefix);
    if (!ExistingMembers(set, MemberScope::RecordFiles).empty())
        throw vb::Error(vb::err::PathFileAccessError, std::string(kErrorSource),
                        IsMarkedTemporarySet(set)
                            ? set + ": files of an earlier run are still there and in use"
                            : set + " is an application of its own under the name of a temporary set of " +
                                  base + ": nothing is written over it");
    // Put in place whole: a run that ends while it writes the mark leaves only a replacement, which
    // the next holder removes with the rest.
    files::replaceFile(MarkOf(set), kMarkText, kErrorSource);
    return set;
}

void EndTemporarySet(const std::string& set) {
    try {
        if (IsMarkedTemporarySet(set) && ExistingMembers(set, MemberScope::RecordFiles).empty())
            files::deleteFile(MarkOf(set), kErrorSource);
    } catch (const std::exception& e) {
        // A mark left alone goes with the next holder of the lock.
        Trace("RewriteLocks", std::string("The mark of a temporary set stays: ") + e.what());
    }
}

void EndTemporarySets(const std::string& base) {
    for (const char* prefix : kSetPrefixes) EndTemporarySet(TemporarySetOf(base, prefix));
}

void RemoveLeftTemporarySets(const std::string& base) {
    try {
        const std::string folder = files::FolderOf(base);
        const std::string name = files::FileNameOf(base);
        if (name.empty()) return;
        std::vector<std::string> setStems, replacedStems{name};
        for (const char* prefix : kSetPrefixes) setStems.push_back(prefix + name);
        for (const char* prefix : kEditorSetPrefixes) replacedStems.push_back(prefix + name);
        replacedStems.insert(replacedStems.end(), setStems.begin(), setStems.end());
        std::set<std::string> sets;
        std::vector<std::string> replacements;
        // Every name of the folder that holds the application's name followed by an extension.
        for (const std::string& entry : files::FindFiles(folder + "*" + name + ".*")) {
            for (const std::string& stem : replacedStems)
                if (IsLeftReplacementOf(entry, stem)) replacements.push_back(entry);
            for (const std::string& stem : setStems)
                if (IsRecordFileOf(entry, stem) ||
                    files::EqualsIgnoreCase(entry, stem + std::string(kTemporarySetMarkExtension)))
                    sets.insert(stem);
        }
        if (sets.empty() && replacements.empty()) return;
        if (ExchangePending(base)) return;
        const files::OpenFiles open(files::Holders::OtherProcesses);
        for (const std::string& stem : sets) {
            const std::string set = folder + stem;
            // Only a run's own set: one without its mark is an application of its own.
            if (!IsMarkedTemporarySet(set) || HeldOpen(set, open)) continue;
            Trace("RewriteLocks", "Removing the temporary set an earlier run left: " + set);
            DeleteMembers(set, MemberScope::RecordFiles);
            EndTemporarySet(set);
        }
        const std::string nativeFolder = files::resolve(folder.empty() ? std::string(".") : folder);
        for (const std::string& entry : replacements)
            files::RemoveIfLeftReplacement(nativeFolder + "/" + entry);
    } catch (const std::exception& e) {
        // What stays is looked at again by the next holder.
        Trace("RewriteLocks", std::string("Temporary files of an earlier run left: ") + e.what());
    }
}

}  // namespace jxaccess
