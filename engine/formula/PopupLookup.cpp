/*
 * Reads popup tables from two files that share a base name: the .ypt text describes the layout and
 * the .ypd binary holds the records. LookupValue finds the record for a key, and LookupCompData
 * cuts one component out of a record with the start and length given in the .ypt. The files are
 * read anew on each call, so nothing is cached between calls. An absent file gives 0 or an empty
 * string, not an error.
 */
#include "engine/formula/PopupLookup.h"

#include <vector>

#include "engine/EngineTrace.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

void Trace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(jxaccess::kTraceModule, procedure, message);
}

std::vector<std::string> TemplateLines(const std::string& popup) {
    return files::SplitLines(files::ReadText(popup + ".ypt"), files::LineEnds::CrLfOnly);
}

// Reads two bytes, low byte first. The caller must make sure that at + 1 lies inside the data. The
// casts to unsigned char keep bytes of 128 and above from turning negative.
unsigned Word(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

}  // namespace

int16_t GetPopupKeyLength(const std::string& popup) {
    if (!files::exists(popup + ".ypt")) return 0;
    const std::vector<std::string> lines = TemplateLines(popup);
    if (lines.size() < 2) return 0;
    // The key length is twice the number on the second line, so "4" gives 8.
    return vb::CInt(vb::Variant(2 * vb::Val(lines[1])));
}

std::string LookupValue(const std::string& popup, const std::string& key) {
    constexpr std::string_view kProcedure = "LookupValue";
    Trace(kProcedure, popup + ", Key = " + key);
    const std::string path = popup + ".ypd";
    if (!files::exists(path)) {
        Trace(kProcedure, "Error - File not found");
        return {};
    }
    const std::string table = files::ReadAllBytes(path);
    std::string result;
    // The last header byte read below is at offset 48, so shorter files are not searched.
    if (table.size() >= 49) {
        const size_t headerLength = Word(table, 8);
        const size_t recordLength = Word(table, 10);
        const size_t keyLength = static_cast<unsigned char>(table[48]);
        // A damaged header with records of no length has no records to search.
        const double records = recordLength == 0 ? 0
                                                 : vb::RoundHalfEven((static_cast<double>(table.size()) -
                                                                      static_cast<double>(headerLength) - 1) /
                                                                     static_cast<double>(recordLength));
        // The count is kept as a double because a header length beyond the file size makes it
        // negative, and the loop then does not run. A file of 331 bytes with header 130 and record
        // length 50 gives (331 - 130 - 1) / 50 = 4 records.
        for (double i = 0; i < records; ++i) {
            const size_t at = headerLength + static_cast<size_t>(i) * recordLength;
            // The count is rounded and can exceed what the file holds; without this stop substr
            // would throw.
            if (at >= table.size()) break;
            const std::string_view record = std::string_view(table).substr(at, recordLength);
            // A record matches only if its first byte is blank and the key field after it equals
            // the key in full, so the key must come padded to keyLength. The size test keeps a
            // cut-off last record out.
            if (record.size() > keyLength && record[0] == ' ' && record.substr(1, keyLength) == key) {
                // The whole record is returned with its leading blank, and the first match wins.
                result = record;
                break;
            }
        }
    }
    Trace(kProcedure, "Return: " + result);
    return result;
}

std::string LookupCompData(const std::string& popup, const std::string& record, int32_t compData) {
    constexpr std::string_view kProcedure = "LookupCompData";
    Trace(kProcedure, popup);
    if (!files::exists(popup + ".ypt")) {
        Trace(kProcedure, "Error - File Not Found");
        return {};
    }
    const std::vector<std::string> lines = TemplateLines(popup);
    if (lines.size() < 2) return {};
    const double wanted = compData + vb::RoundHalfEven(vb::Val(lines[1])) + 3;
    if (wanted < 1 || wanted > static_cast<double>(lines.size())) return {};
    const std::string& line = lines[static_cast<size_t>(wanted) - 1];
    const size_t comma = line.find(',');
    // A line without start and length (the count line) selects nothing.
    if (comma == std::string::npos) return {};
    const int32_t start = vb::CLng(vb::Variant(vb::Val(line.substr(0, comma))));
    const int32_t length = vb::CLng(vb::Variant(vb::Val(line.substr(comma + 1))));
    std::string result;
    // The start counts from 0 and Mid from 1, so "12,5" takes five characters from position 13.
    // Widening to 64 bits keeps the added 1 from overflowing at the largest start.
    if (start >= 0 && length > 0) result = vb::Mid(record, int64_t{start} + 1, length);
    Trace(kProcedure, "Return: " + result);
    return result;
}

}  // namespace formula
