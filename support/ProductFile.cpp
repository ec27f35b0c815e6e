/*
 * Reads the product file into two lists and compares what it expects with what this machine has.
 * LoadProductFile adds each name to both lists together, so one index or name finds the matching
 * pair: the product side keeps the listed values, the local side the resolved folder.
 * ScanLocalSystem then completes the local side from the disk, and CompareVersions reads both, so
 * the calls have to come in that order. LoadVersionListing makes the first two. Both steps show
 * their progress in the current progress window and close it when done.
 */
#include "support/ProductFile.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/ini/INIfile.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace support {
namespace {

constexpr std::string_view kReading = "Reading Product File";
constexpr std::string_view kScanning = "Scanning Local System for Files";
constexpr std::string_view kSearching = "Searching: ";
constexpr std::string_view kNoVersion = "0.0.0.0";
constexpr std::string_view kProgramName = "JXVersion";

// One pass from left to right; inserted text is not searched again, so a folder name that contains
// the token cannot loop. The token must not be empty, or the position would stand still.
std::string ReplaceIgnoringCase(std::string text, std::string_view token, std::string_view by) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.size() - at >= token.size() &&
            files::EqualsIgnoreCase(text.substr(at, token.size()), token)) {
            result += by;
            at += token.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

// A plain file: folders, hidden files (leading ".") and special files count as absent.
bool IsPlainFile(const std::string& path) {
    std::string local = files::resolve(path);
    // stat follows symbolic links, so a link to a regular file counts as a file.
    struct stat info {};
    if (::stat(local.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::string name = files::FileNameOf(local);
    return name.empty() || name[0] != '.';
}

int Sign(int difference) {
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

}  // namespace

std::uint16_t VersionPart(std::string_view value) {
    std::string text = vb::Trim(value);
    // strtod also reads words such as "inf" and "nan". The first character keeps those out, and
    // the isfinite test below catches "-inf".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' ||
                          text[0] == '+' || text[0] == '.'))
        return 0;
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(number)) return 0;
    // In the default rounding mode halves go to the even neighbour: "2.5" gives 2, "3.5" gives 4.
    // The range checks must precede the cast, which is undefined for values that do not fit:
    // "70000" gives 65535 and "-3" gives 0.
    number = std::nearbyint(number);
    if (number < 0) return 0;
    if (number > 65535) return 65535;
    return static_cast<std::uint16_t>(number);
}

void ProductFile::ShowProgress(std::string_view text) {
    ui::Progress& progress = ui::CurrentProgress();
    progress.SetCaption(text);
    if (!progress.Shown()) progress.Show();
}

void ProductFile::CloseProgress() {
    ui::CurrentProgress().Unload();
}

void ProductFile::LoadProductFile(std::string_view path) {
    ShowProgress(kReading);
    ProductFiles = FileList();
    LocalFiles = FileList();
    ini::INIfile file(ini::FileAccess::VersionLister);
    try {
        file.LoadFile(path);
    } catch (const vb::Error&) {
        // An unreadable product file lists nothing, as a missing one does.
    }
    // Both point at the pair being filled or both are null, and while null the other [FILE] keys
    // are ignored. They are cleared before the next Add, so they do not outlast a change of their
    // list.
    FileClass* local = nullptr;
    FileClass* product = nullptr;
    for (const ini::INIline& line : file.getINIlines()) {
        std::string group = vb::UCase(vb::Trim(line.Group));
        std::string key = vb::UCase(vb::Trim(line.Section));
        std::string value = vb::Trim(line.Value);
        if (group == "[GENERAL]") {
            if (key == "PRODUCT") Product = value;
            if (key == "BUILDNUMBER") Build = value;
            continue;
        }
        if (group != "[FILE]") continue;
        if (key == "FILENAME") {
            // A name listed before adds nothing; the keys after it wait for the next new name.
            local = product = nullptr;
            if (value.empty() || LocalFiles.Contains(value)) continue;
            local = &LocalFiles.Add(value, value);
            product = &ProductFiles.Add(value, value);
            continue;
        }
        if (!local) continue;
        if (key == "FILEPATH") {
            // The local side gets a folder to search, the product side keeps the text with its
            // tokens.
            local->FilePath = ResolveFilePath(value);
            product->FilePath = value;
        } else if (key == "FILEVERSION") {
            product->FileVersion = value;
        } else if (key == "VER1") {
            product->Ver1 = VersionPart(value);
        } else if (key == "VER2") {
            product->Ver2 = VersionPart(value);
        } else if (key == "VER3") {
            product->Ver3 = VersionPart(value);
        } else if (key == "VER4") {
            product->Ver4 = VersionPart(value);
        } else if (key == "DATETIME") {
            product->Modified = value;
        }
    }
    CloseProgress();
}

// Tries the alternatives between "|" in order and returns the first that is an existing folder:
// "%DAO%|%APPPATH%" gives the program's folder when the DAO folder is absent. If none exists, the
// last one is returned. The separator at the end is needed because ScanLocalSystem appends the
// file name directly.
std::string ProductFile::ResolveFilePath(std::string_view value) const {
    std::string result;
    if (value.empty()) return result;
    for (const std::string& alternative : vb::Split(value, "|")) {
        std::string text = ReplaceIgnoringCase(alternative, "%APPPATH%", folders_.appPath);
        text = ReplaceIgnoringCase(text, "%WINSYS%", folders_.system);
        text = ReplaceIgnoringCase(text, "%DAO%", folders_.dao);
        result = files::WithTrailingSeparator(files::NativePath(text));
        if (!result.empty() && files::isFolder(files::resolve(result))) return result;
    }
    return result;
}

void ProductFile::ScanLocalSystem() {
    ShowProgress(kScanning);
    for (int i = 1; i <= LocalFiles.Count(); ++i) {
        FileClass& file = LocalFiles.Item(i);
        std::string path = file.FilePath + file.Filename;
        ShowProgress(std::string(kSearching) + path);
        // Found stays unset for such a file, and the report shows it as missing.
        if (!IsPlainFile(path)) continue;
        file.Found = true;
        file.GetVersion();
        file.GetDateTime();
    }
    CloseProgress();
}

int ProductFile::CompareVersions(std::string_view key) const {
    const FileClass& listed = ProductFiles.Item(key);
    const FileClass& installed = LocalFiles.Item(key);
    if (vb::Trim(listed.FileVersion) != kNoVersion && vb::Trim(installed.FileVersion) != kNoVersion) {
        const std::uint16_t FileClass::*parts[] = {&FileClass::Ver1, &FileClass::Ver2, &FileClass::Ver3,
                                                   &FileClass::Ver4};
        for (auto part : parts)
            if (listed.*part != installed.*part) return listed.*part > installed.*part ? 1 : -1;
        return 0;
    }
    return Sign(listed.Modified.compare(installed.Modified));
}

std::string ShippedProductFile(const std::string& programFolder) {
    return files::InstalledDataDirectory(programFolder).value_or(programFolder) + "/" + kProductFileName;
}

ProductFile LoadVersionListing(const std::string& productFile) {
    ProductFile product(VersionFolders::FromPlatform());
    // The message does not end the start-up; loading goes on.
    if (!files::exists(productFile))
        ui::MsgBox(std::string(kNoProductFile) + productFile, ui::vbExclamation, std::string(kProgramName));
    product.LoadProductFile(productFile);
    product.ScanLocalSystem();
    return product;
}

}  // namespace support
