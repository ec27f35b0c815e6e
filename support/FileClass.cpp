/*
 * Fills the public text fields of a FileClass from the file that FilePath and Filename name
 * together. The Get methods can be called separately, but the descriptive strings come from
 * versionData_, which GetVersion and GetVersionFull load through GetFixedFileInfo. One of those
 * two therefore has to run before GetDescriptions, or the strings come out empty. The static
 * helpers turn raw numbers into display text and, apart from the shared thousands separator, keep
 * no state.
 */
#include "support/FileClass.h"

#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/fs/Path.h"

namespace support {
namespace {

// One setting for the whole process, created at first use. No value means that the locale decides,
// whereas an empty string is a real choice and means no separator.
std::optional<std::string>& SeparatorSetting() {
    static std::optional<std::string> separator;
    return separator;
}

std::string ThousandsSeparator() {
    if (SeparatorSetting()) return *SeparatorSetting();
    const std::lconv* locale = std::localeconv();
    // Until the program calls setlocale, the C locale applies and its separator is empty, so
    // digits are then not grouped.
    return locale && locale->thousands_sep ? locale->thousands_sep : "";
}

bool IsFolderPath(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// The two parts are joined as they are, so FilePath must already end with a separator.
std::string FileClass::LocalPath() const {
    return files::resolve(FilePath + Filename);
}

// If the file can't be read by stat, the method returns early and the fields keep whatever they
// held before.
void FileClass::GetProperties() {
    std::string path = LocalPath();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return;
    LongName = files::FileNameOf(path);
    ShortName.clear();
    std::uint32_t flags = 0;
    // Read-only means that owner, group and others all lack the write bit: mode 0444 gets the
    // flag, 0464 does not.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) flags |= attr::ReadOnly;
    if (!LongName.empty() && LongName[0] == '.') flags |= attr::Hidden;
    if (S_ISDIR(info.st_mode)) flags |= attr::Directory;
    Attributes = GetAttributeText(flags);
    Size = SizeText(static_cast<std::int64_t>(info.st_size));
}

void FileClass::GetVersionFull() {
    version::FixedFileInfo fixed;
    GetFixedFileInfo(LocalPath(), fixed);
    FileVersion = ExtractVersion(fixed.fileVersionHigh, fixed.fileVersionLow);
    // The product version goes through SplitVersion rather than ExtractVersion because the latter
    // also sets Ver1 to Ver4, which must keep the numbers of the file version.
    ProductVersion = SplitVersion(fixed.productVersionHigh) + "." + SplitVersion(fixed.productVersionLow);
    FileType = GetFileType(fixed.type);
    Platform = GetPlatform(fixed.operatingSystem);
}

void FileClass::GetDateTime() {
    struct stat info {};
    if (::stat(LocalPath().c_str(), &info) != 0) return;
    std::tm local{};
    std::time_t when = info.st_mtime;
    localtime_r(&when, &local);
    char text[32];
    // The format gives 19 characters for a four-digit year, which fits the buffer with its closing
    // null. The time is in the machine's local zone.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    Modified = text;
}

void FileClass::GetVersion() {
    version::FixedFileInfo fixed;
    GetFixedFileInfo(LocalPath(), fixed);
    FileVersion = ExtractVersion(fixed.fileVersionHigh, fixed.fileVersionLow);
}

std::string FileClass::ExtractVersion(std::uint32_t high, std::uint32_t low) {
    Ver1 = static_cast<std::uint16_t>(high >> 16);
    Ver2 = static_cast<std::uint16_t>(high & 0xffff);
    Ver3 = static_cast<std::uint16_t>(low >> 16);
    Ver4 = static_cast<std::uint16_t>(low & 0xffff);
    return SplitVersion(high) + "." + SplitVersion(low);
}

void FileClass::GetDescriptions() {
    struct stat info {};
    // The check only asks whether the file is there. The strings themselves come from the version
    // data loaded earlier, and for an absent file the old texts stay.
    if (::stat(LocalPath().c_str(), &info) != 0) return;
    Comments = GetDescription("Comments");
    CompanyName = GetDescription("CompanyName");
    FileDescripttion = GetDescription("FileDescription");
    LegalCopyright = GetDescription("LegalCopyright");
    LegalTrademarks = GetDescription("LegalTrademarks");
    ProductName = GetDescription("ProductName");
}

std::string FileClass::SplitVersion(std::uint32_t word) {
    return std::to_string(word >> 16) + "." + std::to_string(word & 0xffff);
}

std::string FileClass::GetFileType(std::uint32_t code) {
    switch (code) {
        case 0: return "Unknown";
        case 1: return "Application";
        case 2: return "Dynamic Link Library";
        case 3: return "Driver";
        case 4: return "Font";
        case 5: return "Virtual Device Driver";
        case 7: return "Static Library";
        // Codes without a case, 6 among them, give an empty text. GetPlatform differs here and
        // answers "Unknown".
        default: return "";
    }
}

std::string FileClass::GetPlatform(std::uint32_t code) {
    switch (code) {
        case 0x10000: return "DOS";
        case 0x10001: return "DOS/Win16";
        case 0x10004: return "DOS/Win32";
        case 0x20000: return "OS2 16 bit";
        case 0x20002: return "OS2 16 bit PM 16 bit";
        case 0x30000: return "OS2 32 bit";
        case 0x30003: return "OS2 32 PM 32 bit";
        case 0x40000: return "Win NT";
        case 0x40004: return "Win32/NT";
        default: return "Unknown";
    }
}

std::string FileClass::GetDescription(std::string_view name) const {
    if (!versionData_) return "";
    version::Translation chosen{1033, 0};
    if (auto pairs = version::QueryTranslations(*versionData_, "\\VarFileInfo\\Translation")) {
        // The last pair listed is the fallback, and the first pair with language 1033 replaces it.
        // Without a translation table the starting value of 1033 and 0 is used.
        chosen = pairs->back();
        for (const auto& pair : *pairs)
            if (pair.language == 1033) {
                chosen = pair;
                break;
            }
    }
    // The string table is named by language and code page, each as four upper-case hex digits:
    // 1033 and 1252 give "040904E4". That is eight characters and a null.
    char block[16];
    std::snprintf(block, sizeof block, "%04X%04X", static_cast<unsigned>(chosen.language),
                  static_cast<unsigned>(chosen.codePage));
    auto value = version::QueryString(*versionData_,
                                      std::string("\\StringFileInfo\\") + block + "\\" + std::string(name));
    return value ? TrimNull(*value) : "";
}

std::string FileClass::TrimNull(std::string_view text) {
    // Without a null character find returns npos, and substr then keeps the whole text.
    return std::string(text.substr(0, text.find('\0')));
}

void FileClass::SetThousandsSeparator(std::optional<std::string> separator) {
    SeparatorSetting() = std::move(separator);
}

std::string FileClass::SizeText(std::int64_t bytes) {
    // Rounds to the nearest kilobyte, halves upwards: 512 bytes show as "1KB", while 511 round to
    // zero and show as "KB" with no digit.
    auto kilobytes = static_cast<std::int64_t>(std::llround(static_cast<double>(bytes) / 1024.0));
    std::string digits = kilobytes == 0 ? "" : std::to_string(kilobytes);
    std::string separator = ThousandsSeparator();
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains, but not at the front.
        // For 1500000 bytes the digits are 1465; at i = 1 three remain, which gives "1,465KB" with
        // a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped + "KB";
}

std::string FileClass::GetAttributeText(std::uint32_t flags) {
    // The order of this table, not the bit values, sets the order of the words: ReadOnly with
    // Directory reads "Read Only Directory".
    static const std::pair<std::uint32_t, const char*> kWords[] = {
        {attr::Archive, "Archive"},    {attr::ReadOnly, "Read Only"},    {attr::Hidden, "Hidden"},
        {attr::System, "System"},      {attr::Compressed, "Compressed"}, {attr::Temporary, "Temporary"},
        {attr::Directory, "Directory"}};
    std::string text;
    for (const auto& [flag, word] : kWords) {
        if ((flags & flag) == 0) continue;
        if (!text.empty()) text += " ";
        text += word;
    }
    return text;
}

void FileClass::GetFixedFileInfo(const std::string& path, version::FixedFileInfo& record) {
    // Dropping the old data first keeps a folder or a file without version data from showing the
    // strings of the file read before. In those cases record stays as the caller passed it.
    versionData_.reset();
    if (IsFolderPath(path)) return;
    versionData_ = version::ReadVersionData(path);
    if (!versionData_) return;
    if (auto fixed = version::QueryFixed(*versionData_, "\\")) record = *fixed;
}

}  // namespace support
