/*
 * Builds the texts of the application properties window: names derived from one path, a file's
 * date and size, and the users who have the data file open. The functions keep no state between
 * calls. The last text comes from a COM service, and only failures to create it or to ask whether
 * the file is open are turned into text; an exception from a later call reaches the caller.
 */
#include "viewer/shell/AppProperties.h"

#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"

namespace viewer {
namespace {

constexpr const char* kNotInUse = "File is not in use.";

}  // namespace

AppFileNames AppFileNamesOf(const std::string& filename) {
    const std::string base = files::WithoutExtension(filename);
    AppFileNames names;
    names.fileName = files::FileNameOf(base);
    names.folder = files::FolderOf(base);
    // A folder that is nothing but a separator is the root and keeps it; "/data/" becomes "/data".
    if (names.folder.size() > 1 && files::IsSeparator(names.folder.back())) names.folder.pop_back();
    names.templateFile = base + ".JXT";
    names.dataFile = base + ".JXD";
    return names;
}

std::string SizeText(int64_t bytes) {
    // Converted first so that the division keeps its fraction: 1536 bytes give 1.50 KB, where
    // integers would give 1.
    const double size = static_cast<double>(bytes);
    return vb::FormatNumber(vb::Variant(size / 1024), 2) + " KB (" + vb::FormatNumber(vb::Variant(size), 0) +
           " Bytes)";
}

std::optional<FileFacts> FileFactsOf(const std::string& path) {
    // A folder has no facts to show either and is answered like a missing file.
    if (!files::exists(path) || files::isFolder(path)) return std::nullopt;
    const vb::Variant written = vb::Variant::FromDate(files::lastWriteTime(path));
    return FileFacts{
        vb::FormatDateTime(written, vb::vbLongDate) + " " + vb::FormatDateTime(written, vb::vbLongTime),
        SizeText(files::fileSize(path))};
}

std::string UsageInformation(const std::string& dataFile) {
    com::DispatchPtr service;
    try {
        service = com::CreateObject(kFileLockService);
    } catch (...) {
        return {};
    }
    const vb::Variant path(dataFile);
    try {
        if (!vb::CBool(com::CallMethod(*service, "IsFileOpen", {path}))) return kNotInUse;
    } catch (...) {
        return kNotInUse;
    }
    const vb::Variant code = com::CallMethod(*service, "GetFileLockInfo", {path});
    // A code other than 0 means the lock information could not be had, so the service's own text
    // for it takes the place of the user lines.
    if (vb::CLng(code) != 0) return vb::CStr(com::CallMethod(*service, "GetExtendedError", {code}));
    std::string lines;
    const com::DispatchPtr users = com::RequireDispatch(com::GetProperty(*service, "LockUsers"));
    for (const vb::Variant& item : users->NewEnum()) {
        com::Dispatch& user = *com::RequireDispatch(item);
        lines += "In use " + vb::CStr(com::GetProperty(user, "Count")) + " time(s) by user '" +
                 vb::CStr(com::GetProperty(user, "UserName")) + "' on computer(s) '" +
                 vb::CStr(com::GetProperty(user, "ComputerName")) + "'\r\n";
    }
    return lines;
}

}  // namespace viewer
