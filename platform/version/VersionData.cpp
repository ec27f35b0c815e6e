#include "platform/version/VersionData.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/version/ElfNotes.h"

namespace version {
namespace {

constexpr std::string_view kNoteName = "Jexline";
constexpr std::uint32_t kNoteType = 1;
constexpr std::size_t kFixedWords = 13;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

class DescReader {
public:
    explicit DescReader(const ElfNote& note) : note_(note) {}
    bool Word(std::uint64_t& out, std::size_t width) {
        if (note_.desc.size() - at_ < width) return false;
        out = DecodeWord(note_.desc.data() + at_, width, note_.bigEndian);
        at_ += width;
        return true;
    }
    bool Text(std::string& out) {
        auto begin = note_.desc.begin() + static_cast<std::ptrdiff_t>(at_);
        auto nul = std::find(begin, note_.desc.end(), 0);
        if (nul == note_.desc.end()) return false;
        out.assign(begin, nul);
        at_ += out.size() + 1;
        return true;
    }
    std::size_t Left() const { return note_.desc.size() - at_; }

private:
    const ElfNote& note_;
    std::size_t at_ = 0;
};

// The descriptor: the fixed words, a count of translations and their pairs, then string tables,
// each a block name, key and value texts and an empty text; an empty block name ends them.
std::optional<VersionData> Decode(const ElfNote& note) {
    DescReader r(note);
    std::uint64_t words[kFixedWords];
    for (auto& w : words)
        if (!r.Word(w, 4)) return std::nullopt;
    if (words[0] != kFixedSignature) return std::nullopt;
    VersionData data;
    std::uint32_t* fixed[] = {&data.fixed.signature,
                              &data.fixed.structureVersion,
                              &data.fixed.fileVersionHigh,
                              &data.fixed.fileVersionLow,
                              &data.fixed.productVersionHigh,
                              &data.fixed.productVersionLow,
                              &data.fixed.flagsMask,
                              &data.fixed.flags,
                              &data.fixed.operatingSystem,
                              &data.fixed.type,
                              &data.fixed.subtype,
                              &data.fixed.dateHigh,
                              &data.fixed.dateLow};
    for (std::size_t i = 0; i < kFixedWords; ++i) *fixed[i] = static_cast<std::uint32_t>(words[i]);
    std::uint64_t count = 0;
    if (!r.Word(count, 4) || count > r.Left() / 4) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t language = 0, codePage = 0;
        r.Word(language, 2);
        r.Word(codePage, 2);
        data.translations.push_back(
            {static_cast<std::uint16_t>(language), static_cast<std::uint16_t>(codePage)});
    }
    for (;;) {
        StringTable table;
        if (!r.Text(table.block)) return std::nullopt;
        if (table.block.empty()) break;
        for (;;) {
            std::string key, value;
            if (!r.Text(key)) return std::nullopt;
            if (key.empty()) break;
            if (!r.Text(value)) return std::nullopt;
            table.strings.emplace_back(std::move(key), std::move(value));
        }
        data.tables.push_back(std::move(table));
    }
    return data;
}

// Splits "\A\B\C" into its names; a leading "\" is required.
std::vector<std::string_view> Names(std::string_view subBlock) {
    std::vector<std::string_view> names;
    if (subBlock.empty() || subBlock[0] != '\\') return names;
    subBlock.remove_prefix(1);
    while (!subBlock.empty()) {
        auto cut = subBlock.find('\\');
        names.push_back(subBlock.substr(0, cut));
        if (cut == std::string_view::npos) break;
        subBlock.remove_prefix(cut + 1);
    }
    return names;
}

}  // namespace

std::optional<VersionData> ReadVersionData(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    ByteReader read = [&in, size](std::uint64_t offset, std::size_t count, unsigned char* out) {
        if (offset > size || count > size - offset) return false;
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
        return in.gcount() == static_cast<std::streamsize>(count);
    };
    auto note = FindElfNote(read, size, kNoteName, kNoteType);
    if (!note) return std::nullopt;
    return Decode(*note);
}

std::optional<VersionData> ParseVersionData(std::span<const unsigned char> image) {
    ByteReader read = [image](std::uint64_t offset, std::size_t count, unsigned char* out) {
        if (offset > image.size() || count > image.size() - offset) return false;
        std::memcpy(out, image.data() + offset, count);
        return true;
    };
    auto note = FindElfNote(read, image.size(), kNoteName, kNoteType);
    if (!note) return std::nullopt;
    return Decode(*note);
}

std::optional<FixedFileInfo> QueryFixed(const VersionData& data, std::string_view subBlock) {
    if (subBlock != "\\") return std::nullopt;
    return data.fixed;
}

std::optional<std::vector<Translation>> QueryTranslations(const VersionData& data,
                                                          std::string_view subBlock) {
    auto names = Names(subBlock);
    if (names.size() != 2 || !SameIgnoringCase(names[0], "VarFileInfo") ||
        !SameIgnoringCase(names[1], "Translation") || data.translations.empty())
        return std::nullopt;
    return data.translations;
}

std::optional<std::string> QueryString(const VersionData& data, std::string_view subBlock) {
    auto names = Names(subBlock);
    if (names.size() != 3 || !SameIgnoringCase(names[0], "StringFileInfo")) return std::nullopt;
    for (const StringTable& table : data.tables) {
        if (!SameIgnoringCase(table.block, names[1])) continue;
        for (const auto& [key, value] : table.strings)
            if (SameIgnoringCase(key, names[2])) return value;
    }
    return std::nullopt;
}

}  // namespace version
