#pragma once
// What the version lister knows of one file: name and folder, presence, the numbers and strings
// of its version stamp, last-write time, size and attribute words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/version/VersionData.h"

namespace support {

// Attribute flags as the version lister names them.
namespace attr {
inline constexpr std::uint32_t ReadOnly = 0x1;
inline constexpr std::uint32_t Hidden = 0x2;
inline constexpr std::uint32_t System = 0x4;
inline constexpr std::uint32_t Directory = 0x10;
inline constexpr std::uint32_t Archive = 0x20;
inline constexpr std::uint32_t Temporary = 0x100;
inline constexpr std::uint32_t Compressed = 0x800;
}  // namespace attr

class FileClass {
public:
    bool Found = false;
    std::string Programs;
    std::string Filename;
    std::string FilePath;
    std::string Platform;
    std::string FileType;
    std::uint16_t Ver4 = 0;
    std::uint16_t Ver3 = 0;
    std::uint16_t Ver2 = 0;
    std::uint16_t Ver1 = 0;
    std::string FileVersion;
    std::string ProductVersion;
    std::string ProductName;
    std::string LegalTrademarks;
    std::string LegalCopyright;
    std::string FileDescripttion;
    std::string CompanyName;
    std::string Comments;
    std::string Accessed;
    std::string Modified;
    std::string Created;
    std::string Size;
    std::string Attributes;
    std::string ShortName;
    std::string LongName;

    void GetProperties();
    void GetVersionFull();
    void GetDateTime();
    void GetVersion();
    std::string ExtractVersion(std::uint32_t high, std::uint32_t low);
    void GetDescriptions();
    static std::string SplitVersion(std::uint32_t word);
    static std::string GetFileType(std::uint32_t code);
    static std::string GetPlatform(std::uint32_t code);
    std::string GetDescription(std::string_view name) const;
    static std::string TrimNull(std::string_view text);

    // The thousands separator of Size; the user's locale gives it unless a test sets one.
    static void SetThousandsSeparator(std::optional<std::string> separator);
    static std::string SizeText(std::int64_t bytes);
    static std::string GetAttributeText(std::uint32_t flags);

private:
    // The file on this machine, found whatever the letter case of its name.
    std::string LocalPath() const;
    void GetFixedFileInfo(const std::string& path, version::FixedFileInfo& record);

    std::optional<version::VersionData> versionData_;
};

}  // namespace support
