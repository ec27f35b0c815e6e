#include "platform/xlsx/SheetRows.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/xlsx/WriteFailure.h"

namespace xlsx {
namespace {

inline constexpr std::string_view kEmptySheetData = "<sheetData></sheetData>";
inline constexpr std::string_view kNoSheetData = "<sheetData/>";
inline constexpr size_t kDataStart = std::string_view("<sheetData>").size();

uint32_t Crc(std::string_view text) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// The part's new content, already deflated: the markup before the rows, the rows, the markup
// after them, each a deflate stream that does not reach back into the one before.
struct DeflatedPart {
    std::string head;
    const DeflatedText* rows = nullptr;
    std::string tail;
    uint64_t size = 0;
    uint32_t crc = 0;
    time_t modified = 0;
    uint64_t at = 0;  // read so far
    zip_error_t error = {};

    uint64_t CompressedSize() const { return head.size() + rows->compressedSize + tail.size(); }
    zip_int64_t Read(char* into, uint64_t length);
};

zip_int64_t DeflatedPart::Read(char* into, uint64_t length) {
    uint64_t given = 0;
    const auto take = [&](const char* from, uint64_t available) {
        const uint64_t n = std::min(available, length - given);
        std::memcpy(into + given, from, n);
        given += n;
        at += n;
    };
    if (at < head.size()) take(head.data() + at, head.size() - at);
    const uint64_t rowsEnd = head.size() + rows->compressedSize;
    if (given < length && at < rowsEnd) {
        const size_t wanted = static_cast<size_t>(std::min(rowsEnd - at, length - given));
        const size_t read = std::fread(into + given, 1, wanted, rows->data);
        if (read != wanted) {
            zip_error_set(&error, ZIP_ER_READ, 0);
            return -1;
        }
        given += read;
        at += read;
    }
    if (given < length && at >= rowsEnd && at < CompressedSize())
        take(tail.data() + (at - rowsEnd), tail.size() - (at - rowsEnd));
    return static_cast<zip_int64_t>(given);
}

// The zip source that hands the part over as deflated data, which the archive copies as it is.
zip_int64_t PartSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto& part = *static_cast<DeflatedPart*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            part.at = 0;
            if (std::fseek(part.rows->data, 0, SEEK_SET) != 0) {
                zip_error_set(&part.error, ZIP_ER_SEEK, 0);
                return -1;
            }
            return 0;
        case ZIP_SOURCE_READ: return part.Read(static_cast<char*>(data), length);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                          ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
            stat->size = part.size;
            stat->comp_size = part.CompressedSize();
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->encryption_method = ZIP_EM_NONE;
            stat->crc = part.crc;
            stat->mtime = part.modified;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&part.error, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&part.error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

std::string ReadPart(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat) {
    std::string text(static_cast<size_t>(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) return {};
    const zip_int64_t read = zip_fread(file, text.data(), stat.size);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size)) return {};
    return text;
}

}  // namespace

void PutDeflatedRows(const std::string& path, const std::string& part, const DeflatedText& rows) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), 0, &error);
    if (!archive) FailWriting("package not opened");
    DeflatedPart deflated;  // read by the archive until it is closed or dropped
    zip_error_init(&deflated.error);
    try {
        const zip_int64_t index = zip_name_locate(archive, part.c_str(), 0);
        zip_stat_t stat;
        if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            FailWriting("no sheet part");
        const std::string xml = ReadPart(archive, static_cast<zip_uint64_t>(index), stat);
        const size_t data = xml.find(kEmptySheetData);
        if (data == std::string::npos) {
            // A sheet without cells has no rows to take.
            if (rows.size == 0 && xml.find(kNoSheetData) != std::string::npos) {
                zip_discard(archive);
                return;
            }
            FailWriting("no sheet data");
        }
        const std::string_view head = std::string_view(xml).substr(0, data + kDataStart);
        const std::string_view tail = std::string_view(xml).substr(data + kDataStart);
        deflated.head = DeflatedPiece(head, false);
        deflated.rows = &rows;
        deflated.tail = DeflatedPiece(tail, true);
        deflated.size = head.size() + rows.size + tail.size();
        deflated.crc = static_cast<uint32_t>(
            crc32_combine(crc32_combine(Crc(head), rows.crc, static_cast<z_off_t>(rows.size)), Crc(tail),
                          static_cast<z_off_t>(tail.size())));
        deflated.modified = stat.mtime;
        zip_source_t* source = zip_source_function(archive, &PartSource, &deflated);
        if (!source) FailWriting("no source");
        if (zip_file_replace(archive, static_cast<zip_uint64_t>(index), source, 0) != 0) {
            zip_source_free(source);
            FailWriting("sheet part not replaced");
        }
        if (zip_close(archive) != 0) FailWriting("package not written", SystemErrorOf(archive), path);
    } catch (...) {
        zip_discard(archive);
        zip_error_fini(&deflated.error);
        throw;
    }
    zip_error_fini(&deflated.error);
}

}  // namespace xlsx
