#include "platform/version/ElfNotes.h"

#include <array>

namespace version {
namespace {

constexpr std::uint32_t kProgramNote = 4;  // PT_NOTE
constexpr std::uint32_t kSectionNote = 7;  // SHT_NOTE
// Notes are small; a larger note area is not searched rather than loaded whole.
constexpr std::uint64_t kMaxNoteArea = 1u << 20;

class Decoder {
public:
    Decoder(const unsigned char* bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}
    std::uint64_t Get(std::size_t offset, std::size_t width) const {
        return DecodeWord(bytes_ + offset, width, bigEndian_);
    }

private:
    const unsigned char* bytes_;
    bool bigEndian_;
};

// Where the header fields lie in each class: {offset, width}.
struct Layout {
    std::size_t headerSize, phOff, shOff, phEntSize, phNum, shEntSize, shNum;
    std::size_t wordWidth;  // width of offsets and sizes
    std::size_t phTypeAt, phOffsetAt, phSizeAt, phAlignAt, phEntryMin;
    std::size_t shTypeAt, shOffsetAt, shSizeAt, shAlignAt, shEntryMin;
};
constexpr Layout kElf32{52, 28, 32, 42, 44, 46, 48, 4, 0, 4, 16, 28, 32, 4, 16, 20, 32, 40};
constexpr Layout kElf64{64, 32, 40, 54, 56, 58, 60, 8, 0, 8, 32, 48, 56, 4, 24, 32, 48, 64};

bool Fits(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    return offset <= fileSize && size <= fileSize - offset;
}

std::uint64_t Padded(std::uint64_t size, std::uint64_t align) {
    return (size + align - 1) / align * align;
}

std::optional<ElfNote> SearchArea(const std::vector<unsigned char>& area, bool bigEndian, std::uint64_t align,
                                  std::string_view name, std::uint32_t type) {
    Decoder d(area.data(), bigEndian);
    std::uint64_t at = 0;
    while (area.size() - at >= 12) {
        std::uint64_t nameSize = d.Get(at, 4);
        std::uint64_t descSize = d.Get(at + 4, 4);
        std::uint64_t noteType = d.Get(at + 8, 4);
        std::uint64_t nameAt = at + 12;
        std::uint64_t descAt = nameAt + Padded(nameSize, align);
        if (!Fits(nameAt, Padded(nameSize, align), area.size()) || !Fits(descAt, descSize, area.size()))
            break;
        bool nameMatches =
            nameSize == name.size() + 1 && area[nameAt + name.size()] == 0 &&
            std::string_view(reinterpret_cast<const char*>(&area[nameAt]), name.size()) == name;
        if (nameMatches && noteType == type) {
            ElfNote note;
            note.desc.assign(area.begin() + static_cast<std::ptrdiff_t>(descAt),
                             area.begin() + static_cast<std::ptrdiff_t>(descAt + descSize));
            note.bigEndian = bigEndian;
            return note;
        }
        std::uint64_t next = descAt + Padded(descSize, align);
        if (next > area.size()) break;
        at = next;
    }
    return std::nullopt;
}

struct Area {
    std::uint64_t offset, size, align;
};

std::optional<ElfNote> SearchAreas(const ByteReader& read, std::uint64_t fileSize,
                                   const std::vector<Area>& areas, bool bigEndian, std::string_view name,
                                   std::uint32_t type) {
    for (const Area& a : areas) {
        if (a.size < 12 || a.size > kMaxNoteArea || !Fits(a.offset, a.size, fileSize)) continue;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(a.size));
        if (!read(a.offset, bytes.size(), bytes.data())) continue;
        // Notes are padded to 4 bytes, to 8 only in areas aligned to 8.
        std::uint64_t align = a.align == 8 ? 8 : 4;
        if (auto note = SearchArea(bytes, bigEndian, align, name, type)) return note;
    }
    return std::nullopt;
}

std::vector<Area> HeaderAreas(const ByteReader& read, std::uint64_t fileSize, const Decoder& header,
                              const Layout& l, bool program, bool bigEndian) {
    std::uint64_t tableAt = header.Get(program ? l.phOff : l.shOff, l.wordWidth);
    std::uint64_t entrySize = header.Get(program ? l.phEntSize : l.shEntSize, 2);
    std::uint64_t count = header.Get(program ? l.phNum : l.shNum, 2);
    std::size_t entryMin = program ? l.phEntryMin : l.shEntryMin;
    std::vector<Area> areas;
    if (tableAt == 0 || count == 0 || entrySize < entryMin || !Fits(tableAt, entrySize * count, fileSize))
        return areas;
    std::vector<unsigned char> entry(static_cast<std::size_t>(entrySize));
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!read(tableAt + i * entrySize, entry.size(), entry.data())) break;
        Decoder e(entry.data(), bigEndian);
        std::uint64_t kind = e.Get(program ? l.phTypeAt : l.shTypeAt, 4);
        if (kind != (program ? kProgramNote : kSectionNote)) continue;
        areas.push_back({e.Get(program ? l.phOffsetAt : l.shOffsetAt, l.wordWidth),
                         e.Get(program ? l.phSizeAt : l.shSizeAt, l.wordWidth),
                         e.Get(program ? l.phAlignAt : l.shAlignAt, l.wordWidth)});
    }
    return areas;
}

}  // namespace

std::uint64_t DecodeWord(const unsigned char* bytes, std::size_t width, bool bigEndian) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | bytes[bigEndian ? i : width - 1 - i];
    return value;
}

std::optional<ElfNote> FindElfNote(const ByteReader& read, std::uint64_t fileSize, std::string_view name,
                                   std::uint32_t type) {
    std::array<unsigned char, 64> header{};
    if (fileSize < 52 || !read(0, 16, header.data())) return std::nullopt;
    if (header[0] != 0x7f || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') return std::nullopt;
    if ((header[4] != 1 && header[4] != 2) || (header[5] != 1 && header[5] != 2)) return std::nullopt;
    const Layout& layout = header[4] == 1 ? kElf32 : kElf64;
    bool bigEndian = header[5] == 2;
    if (fileSize < layout.headerSize || !read(0, layout.headerSize, header.data())) return std::nullopt;
    Decoder decoder(header.data(), bigEndian);
    for (bool program : {true, false}) {
        auto areas = HeaderAreas(read, fileSize, decoder, layout, program, bigEndian);
        if (auto note = SearchAreas(read, fileSize, areas, bigEndian, name, type)) return note;
    }
    return std::nullopt;
}

}  // namespace version
