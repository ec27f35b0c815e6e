#pragma once
// A tiny legacy workbook for tests: one worksheet of text cells as an Excel 97 (BIFF8) workbook
// stream in a compound file, written from scratch so that no outside workbook is needed.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fs/File.h"

namespace xlstest {

class Bytes {
public:
    void U8(uint32_t v) { data.push_back(static_cast<char>(v & 0xFF)); }
    void U16(uint32_t v) { U8(v), U8(v >> 8); }
    void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
    void Text(const std::string& t) { data += t; }
    void Record(uint16_t type, const Bytes& body) {
        U16(type);
        U16(static_cast<uint32_t>(body.data.size()));
        data += body.data;
    }
    std::string data;
};

// A BIFF8 string of 8-bit characters: its length in `lengthBytes`, no high bytes.
inline void Characters(Bytes& out, const std::string& text, int lengthBytes) {
    if (lengthBytes == 1)
        out.U8(static_cast<uint32_t>(text.size()));
    else
        out.U16(static_cast<uint32_t>(text.size()));
    out.U8(0);
    out.Text(text);
}

inline Bytes Bof(uint16_t kind) {
    Bytes b;
    b.U16(0x0600), b.U16(kind), b.U16(0x0DBB), b.U16(0x07CC), b.U32(0), b.U32(0x06);
    return b;
}

// The workbook stream: globals (code page, the sheet, the shared strings) and the sheet.
inline std::string WorkbookStream(const std::string& sheetName,
                                  const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> strings;
    size_t columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
        strings.insert(strings.end(), row.begin(), row.end());
    }
    Bytes sst;
    sst.U32(static_cast<uint32_t>(strings.size())), sst.U32(static_cast<uint32_t>(strings.size()));
    for (const std::string& s : strings) Characters(sst, s, 2);
    Bytes codePage;
    codePage.U16(1252);
    // Keeps the stream above the size the compound file would keep in its small-stream area.
    Bytes filler;
    filler.Text(std::string(4200, '\0'));

    auto globals = [&](uint32_t sheetOffset) {
        Bytes g;
        g.Record(0x0809, Bof(0x0005));
        g.Record(0x0042, codePage);
        Bytes sheet;
        sheet.U32(sheetOffset), sheet.U8(0), sheet.U8(0);
        Characters(sheet, sheetName, 1);
        g.Record(0x0085, sheet);
        g.Record(0x00FC, sst);
        g.Record(0x01C1, filler);
        g.Record(0x000A, Bytes());
        return g;
    };
    const uint32_t sheetOffset = static_cast<uint32_t>(globals(0).data.size());
    Bytes stream = globals(sheetOffset);
    stream.Record(0x0809, Bof(0x0010));
    Bytes dimensions;
    dimensions.U32(0), dimensions.U32(static_cast<uint32_t>(rows.size())), dimensions.U16(0);
    dimensions.U16(static_cast<uint32_t>(columns)), dimensions.U16(0);
    stream.Record(0x0200, dimensions);
    uint32_t index = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            Bytes cell;
            cell.U16(static_cast<uint32_t>(r)), cell.U16(static_cast<uint32_t>(c)), cell.U16(0x0F),
                cell.U32(index++);
            stream.Record(0x00FD, cell);
        }
    stream.Record(0x000A, Bytes());
    return stream.data;
}

// The compound file: header, one allocation-table sector, one directory sector, the stream.
inline std::string CompoundFile(const std::string& stream) {
    constexpr uint32_t kSector = 512, kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD;
    const uint32_t streamSectors = static_cast<uint32_t>((stream.size() + kSector - 1) / kSector);
    Bytes file;
    file.Text("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    file.Text(std::string(16, '\0'));
    file.U16(0x003E), file.U16(0x0003), file.U16(0xFFFE), file.U16(9), file.U16(6);
    file.Text(std::string(6, '\0'));
    file.U32(0), file.U32(1), file.U32(1), file.U32(0), file.U32(0x1000), file.U32(kEnd), file.U32(0);
    file.U32(kEnd), file.U32(0);
    file.U32(0);
    for (int i = 1; i < 109; ++i) file.U32(kFree);
    // Sector 0: the allocation table.
    file.U32(kFatSector), file.U32(kEnd);
    for (uint32_t s = 0; s < streamSectors; ++s) file.U32(s + 1 < streamSectors ? 3 + s : kEnd);
    while (file.data.size() < 2 * kSector) file.U32(kFree);
    // Sector 1: the directory.
    auto entry = [&](const std::string& name, uint8_t type, uint32_t child, uint32_t start, uint32_t size) {
        Bytes e;
        for (char c : name) e.U16(static_cast<unsigned char>(c));
        e.U16(0);
        e.Text(std::string(64 - e.data.size(), '\0'));
        e.U16(name.empty() ? 0 : static_cast<uint32_t>((name.size() + 1) * 2));
        e.U8(type), e.U8(1), e.U32(kFree), e.U32(kFree), e.U32(child);
        e.Text(std::string(16 + 4 + 16, '\0'));
        e.U32(start), e.U32(size), e.U32(0);
        file.Text(e.data);
    };
    entry("Root Entry", 5, 1, kEnd, 0);
    entry("Workbook", 2, kFree, 2, static_cast<uint32_t>(stream.size()));
    entry("", 0, kFree, 0, 0);
    entry("", 0, kFree, 0, 0);
    file.Text(stream);
    file.Text(std::string(streamSectors * kSector - stream.size(), '\0'));
    return file.data;
}

inline void WriteXls(const std::string& path, const std::string& sheetName,
                     const std::vector<std::vector<std::string>>& rows) {
    files::WriteAllBytes(path, CompoundFile(WorkbookStream(sheetName, rows)));
}

}  // namespace xlstest
