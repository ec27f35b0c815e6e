#pragma once
// Finding one note in a 32- or 64-bit ELF file of either byte order, with every offset and size
// checked against the file before it is read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace version {

// The unsigned number of width bytes at bytes in the given byte order.
std::uint64_t DecodeWord(const unsigned char* bytes, std::size_t width, bool bigEndian);

// Reads size bytes at offset into out; false when they are not all there.
using ByteReader = std::function<bool(std::uint64_t offset, std::size_t size, unsigned char* out)>;

struct ElfNote {
    std::vector<unsigned char> desc;
    bool bigEndian = false;
};

// The descriptor of the first note with that name and type, searched through the program
// headers (PT_NOTE) and then through the section headers (SHT_NOTE).
std::optional<ElfNote> FindElfNote(const ByteReader& read, std::uint64_t fileSize, std::string_view name,
                                   std::uint32_t type);

}  // namespace version
