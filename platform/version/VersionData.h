#pragma once
// The version data a program carries in its stamp (a note section "Jexline"), and the three
// queries the version tools make of it: "\" for the fixed information, "\VarFileInfo\Translation"
// for the (language, code page) pairs and "\StringFileInfo\<block>\<name>" for one string.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace version {

inline constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;

struct FixedFileInfo {
    std::uint32_t signature = 0;
    std::uint32_t structureVersion = 0;
    std::uint32_t fileVersionHigh = 0;
    std::uint32_t fileVersionLow = 0;
    std::uint32_t productVersionHigh = 0;
    std::uint32_t productVersionLow = 0;
    std::uint32_t flagsMask = 0;
    std::uint32_t flags = 0;
    std::uint32_t operatingSystem = 0;
    std::uint32_t type = 0;
    std::uint32_t subtype = 0;
    std::uint32_t dateHigh = 0;
    std::uint32_t dateLow = 0;
};

struct Translation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

struct StringTable {
    std::string block;  // e.g. "040904B0"
    std::vector<std::pair<std::string, std::string>> strings;
};

struct VersionData {
    FixedFileInfo fixed;
    std::vector<Translation> translations;
    std::vector<StringTable> tables;
};

// The stamp of the file at path; nothing for a file that is not ELF, carries no stamp, or whose
// headers or note do not fit inside the file.
std::optional<VersionData> ReadVersionData(const std::string& path);
// The same for an image already in memory.
std::optional<VersionData> ParseVersionData(std::span<const unsigned char> image);

// Sub-block names are matched ignoring case; an unknown sub-block gives nothing.
std::optional<FixedFileInfo> QueryFixed(const VersionData& data, std::string_view subBlock);
std::optional<std::vector<Translation>> QueryTranslations(const VersionData& data, std::string_view subBlock);
std::optional<std::string> QueryString(const VersionData& data, std::string_view subBlock);

}  // namespace version
