/*
 * Turns the marked rows of the inventory into one ZIP archive. Build_Package drives it:
 * PlanPackage makes the file list and the template entries, the packed views of an entry go to a
 * temporary file, a name is asked for, and WriteZip packs the list followed by those temporary
 * files. Paths are normalised while planning, so duplicates are found by comparing text, and
 * become entry names only when packed. The temporary files must last until WriteZip returns,
 * because libzip reads its sources when the archive is closed. Errors travel as text, with "" for
 * success.
 */
#include "support/Package.h"

#include <zip.h>

#include <filesystem>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/fs/Reached.h"
#include "platform/ini/INIfile.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace support {
namespace {

constexpr const char* kSaveTitle = "Save Jexline Package File As...";
constexpr const char* kZipFilter = "Zip File(*.ZIP) |*.ZIP";
constexpr const char* kViewsGroup = "[VIEWS]";
// A ZIP archive without entries: the end-of-central-directory record alone.
constexpr std::string_view kEmptyZip{"PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

// The suffix must be given in upper case, as only the path is converted. The length test also
// keeps the subtraction from wrapping.
bool EndsWithUpper(std::string_view path, std::string_view suffix) {
    return path.size() >= suffix.size() && vb::UCase(path.substr(path.size() - suffix.size())) == suffix;
}

// A template is taken even when it has children, another row only as a leaf. Any mark other than
// NotSelected is enough.
bool IsTaken(const InventoryRow& row) {
    if (row.look == RowLook::Top || row.look == RowLook::Group) return false;
    return (row.look == RowLook::Template || row.children.empty()) && row.mark != Mark::NotSelected;
}

// The parent's id decides, compared with case. A negative parent index means there is no parent,
// hence no view.
bool IsViewRow(const Inventory& inventory, const InventoryRow& row) {
    if (row.parent < 0) return false;
    const std::string& parent = inventory.Rows()[static_cast<std::size_t>(row.parent)].id;
    return parent.size() >= 10 && parent.substr(parent.size() - 10) == "-VIEWFILES";
}

std::string Normal(std::string_view path) {
    return std::filesystem::path(files::NativePath(path)).lexically_normal().string();
}

}  // namespace

// An absolute value ignores the template. Normalising turns "sub/../a.jxd" into "a.jxd" in the
// template's folder, so two such spellings of one file give one text.
std::string PathInTemplateFolder(std::string_view value, std::string_view templatePath) {
    std::string full =
        files::IsAbsolute(value) ? std::string(value) : Get_Path(templatePath) + std::string(value);
    return files::resolve(Normal(full));
}

PackagePlan PlanPackage(const Inventory& inventory) {
    PackagePlan plan;
    std::string templatePath;
    auto listed = [&](const std::string& path) {
        for (const std::string& file : plan.files)
            if (file == path) return true;
        return false;
    };
    for (const InventoryRow& row : inventory.Rows()) {
        if (!IsTaken(row)) continue;
        // Kept for the rows that follow, whose relative paths are taken in this template's folder;
        // a template must therefore come before its files.
        if (row.look == RowLook::Template) templatePath = row.path;
        std::string path = PathInTemplateFolder(row.path, templatePath);
        // A repeated path is dropped whole: it adds no entry, companion or view either.
        if (listed(path)) continue;
        // The last three characters are exchanged: "app.YPT" gives "app.YVM".
        if (row.look == RowLook::Template)
            plan.entries.push_back({path, files::resolve(path.substr(0, path.size() - 3) + "YVM"), {}});
        plan.files.push_back(path);
        std::vector<std::string> companions;
        if (EndsWithUpper(path, "JXD")) companions = {"JXA", "JXI"};
        if (EndsWithUpper(path, "YPT")) companions = {"YPI", "YPD"};
        // Companions share the base name: "form.JXD" brings "form.JXA" and "form.JXI", where they
        // exist and are not listed yet.
        for (const std::string& extension : companions) {
            std::string companion = files::resolve(path.substr(0, path.size() - 3) + extension);
            if (FileFound(companion) && !listed(companion)) plan.files.push_back(companion);
        }
        // The view joins the entry added last, so it has to follow its own template in the rows.
        if (IsViewRow(inventory, row) && !plan.entries.empty()) {
            // The number is what follows the last ".V": "sales.V03" gives "03". Without ".V" it
            // stays empty.
            std::size_t cut = row.path.rfind(".V");
            plan.entries.back().views.push_back(
                {row.description, cut == std::string::npos ? "" : row.path.substr(cut + 2), path});
        }
    }
    return plan;
}

std::string PackedViewsText(const PackageEntry& entry) {
    ini::INIfile file;
    file.setLeadingSpaces(3);
    file.setEqualPos(20);
    auto& lines = file.getINIlines();
    lines.Add(kViewsGroup, "", "");
    lines.Add(kViewsGroup, "DEFAULT", "0");
    // Number and name share one value, as in "03,Sales".
    for (const PackedView& view : entry.views) lines.Add(kViewsGroup, "VIEW", view.number + "," + view.name);
    return file.BuildText();
}

std::string ProposedPackageName() {
    return "JXFilePackage[" + vb::Format(vb::Variant::FromDate(vb::Now()), "yyyy_mm_dd") + "].zip";
}

std::string WithZipExtension(std::string_view name) {
    return EndsWithUpper(name, ".ZIP") ? std::string(name) : std::string(name) + ".ZIP";
}

// Works on the path texts alone. With folder "/data/app", "/data/app/forms/a.jxd" becomes
// "forms/a.jxd"; "/data/b.txt" is relative as "../b.txt", counts as outside and becomes
// "data/b.txt". An empty folder puts every file outside.
std::string ArchiveEntryName(std::string_view path, std::string_view folder) {
    std::filesystem::path file = std::filesystem::path(Normal(path));
    std::filesystem::path base = std::filesystem::path(Normal(folder));
    std::filesystem::path relative = file.lexically_relative(base);
    bool inside = !folder.empty() && !relative.empty() && *relative.begin() != "..";
    std::filesystem::path name = inside ? relative : file.relative_path();
    // What is left of ".." after normalising cannot climb out of the archive's folder either.
    std::filesystem::path safe;
    for (const auto& part : name)
        if (part != ".." && part != ".") safe /= part;
    return safe.generic_string();
}

std::string WriteZip(const std::string& target, const std::vector<PackedFile>& files) {
    // The package goes to no file of an application nor of the system, and packs regular files
    // only: the zip library would wait on a FIFO named among them.
    try {
        jxaccess::RefuseOutputFile("Package file", target);
        for (const PackedFile& file : files) files::RefuseUnlessRegularOrMissing(file.source);
    } catch (const vb::Error& e) {
        return e.Description();
    }
    // libzip leaves no file behind when it closes an archive without entries, so the empty archive
    // is written directly.
    if (files.empty()) {
        try {
            files::replaceFile(target, kEmptyZip);
            return "";
        } catch (const vb::Error& e) {
            return e.Description();
        }
    }
    int code = 0;
    // ZIP_TRUNCATE discards the entries of an existing archive, so the package holds this list
    // alone.
    zip_t* archive = zip_open(files::NativePath(target).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text belongs to the error object and is copied before zip_error_fini releases it.
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return text;
    }
    for (const PackedFile& file : files) {
        zip_source_t* source = zip_source_file(archive, file.source.c_str(), 0, 0);
        // On success the archive owns the source; on failure it is still ours to free.
        // ZIP_FL_OVERWRITE lets a later file replace an earlier one with the same entry name, so a
        // reduced views directory, packed last, wins over a listed file of that name.
        if (!source || zip_file_add(archive, file.entryName.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            std::string text = zip_strerror(archive);
            if (source) zip_source_free(source);
            zip_discard(archive);
            return text;
        }
    }
    // Sources are read and the archive written here, so a read error can show up as late as this.
    // A failed close leaves the archive allocated, and zip_discard frees it.
    if (zip_close(archive) != 0) {
        std::string text = zip_strerror(archive);
        zip_discard(archive);
        return text;
    }
    return "";
}

namespace {

std::string AskPackageName() {
    ui::FileDialogRequest request;
    request.title = kSaveTitle;
    request.filter = kZipFilter;
    request.initialDir = files::ProgramDirectory();
    request.fileName = ProposedPackageName();
    request.mustExist = false;
    request.overwritePrompt = true;
    auto chosen = ui::GetSaveFileName(request);
    return chosen ? WithZipExtension(*chosen) : "";
}

// The packed views directory goes to a private file; the application's own one is never touched.
std::string WriteViewFile(const PackageEntry& entry) {
    trace::DebugPrint(kPackModule, "WriteViewFile", "Start");
    std::string path = files::CreateUniqueTempFile(files::PrivateTempFolder(), "views");
    files::replaceFile(path, PackedViewsText(entry));
    trace::DebugPrint(kPackModule, "WriteViewFile", "Finished");
    return path;
}

}  // namespace

void Build_Package(const Inventory& inventory, const std::string& programTitle) {
    trace::DebugPrint(kPackModule, "BuildPackage", "Start");
    PackagePlan plan = PlanPackage(inventory);
    std::vector<PackedFile> viewFiles;
    std::string failure;
    // An error ends the loop, but the files recorded so far stay in viewFiles for removal below.
    // Once a name is chosen, the kept error takes the place of packing.
    try {
        for (const PackageEntry& entry : plan.entries)
            if (!entry.views.empty())
                viewFiles.push_back(
                    {WriteViewFile(entry), ArchiveEntryName(entry.viewsPath, inventory.Folder())});
    } catch (const vb::Error& e) {
        failure = e.Description();
    }
    std::string name = AskPackageName();
    trace::DebugPrint(kPackModule, "BuildPackage", "Zipping to: " + name);
    bool written = false;
    // A cancelled dialog gives "", which skips packing and both messages.
    if (!vb::Trim(name).empty()) {
        if (failure.empty()) {
            std::vector<PackedFile> packed;
            // Planned files that are not found are left out, as one missing source would fail the
            // whole archive.
            for (const std::string& file : plan.files)
                if (FileFound(file)) packed.push_back({file, ArchiveEntryName(file, inventory.Folder())});
            packed.insert(packed.end(), viewFiles.begin(), viewFiles.end());
            failure = WriteZip(name, packed);
        }
        if (!failure.empty()) ui::MsgBox(failure, ui::vbCritical, programTitle);
        written = failure.empty();
    }
    // Reached after a cancel or a reported failure too, and only when WriteZip is done with the
    // files. The error_code overload keeps a failed removal from throwing.
    for (const PackedFile& file : viewFiles) {
        std::error_code ignored;
        std::filesystem::remove(file.source, ignored);
    }
    if (written)
        ui::MsgBox("JxFilePack Has Succesfully Created the '" + name + "' Zip Package.", ui::vbOKOnly,
                   programTitle);
    trace::DebugPrint(kPackModule, "BuildPackage", "Finished");
}

}  // namespace support
