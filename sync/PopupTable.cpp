/*
 * Reads the first two columns of a table with fixed-length records as code and text, and turns
 * them into sorted POPUP lines. ReadPopupTable loads the whole file and checks the header's
 * lengths against its size before it cuts out any record. A file that is absent, unreadable or
 * inconsistent ends in NotFound, so BuildPopupLines then still writes one line, holding the
 * placeholder.
 */
#include "sync/PopupTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceText.h"

namespace jxsync {

namespace {
constexpr size_t kDescriptorSize = 32;
constexpr size_t kFirstDescriptor = 32;
constexpr size_t kWidthInDescriptor = 16;
constexpr size_t kHeaderLengthAt = 8, kRecordLengthAt = 10;

// Low byte first: 61 00 (hex) gives 97. The unsigned casts keep bytes above 127 from turning
// negative. The caller makes sure that at + 1 lies inside the bytes.
uint16_t Word(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The width is a single byte, 0 to 255. For column 1 it stands at 32 + 1 * 32 + 16 = 80, within
// the 96 bytes checked beforehand.
size_t WidthOfColumn(std::string_view bytes, size_t column) {
    return static_cast<unsigned char>(
        bytes[kFirstDescriptor + column * kDescriptorSize + kWidthInDescriptor]);
}

std::vector<std::string> NotFound(const std::string& popupPath) {
    WriteLog("Error: Popup File \"" + popupPath +
             "\" was not found. Please make sure the popup exists and Resend the template.");
    return {std::string(kPopupNotFound)};
}

// Inner blanks go as well: "A 1 " at width 4 gives "A1" and two blanks.
std::string CodeEntry(std::string_view code, size_t width) {
    std::string kept;
    for (const char c : code)
        if (c != ' ') kept += c;
    if (kept.size() < width) kept.append(width - kept.size(), ' ');
    return kept;
}
}  // namespace

std::vector<std::string> ReadPopupTable(const std::string& PopupPath) {
    const std::string path = PopupPath + ".ypd";
    if (!files::exists(path)) return NotFound(PopupPath);
    std::string bytes;
    try {
        bytes = files::ReadAllBytes(path, "ReadPopupTable");
    } catch (const vb::Error&) {
        return NotFound(PopupPath);
    }
    // The two column descriptors must be there, and the header and record lengths must describe
    // the file; otherwise the counts below would divide by zero or read past its end.
    const size_t descriptorsEnd = kFirstDescriptor + 2 * kDescriptorSize;
    if (bytes.size() < descriptorsEnd) return NotFound(PopupPath);
    const size_t headerLength = Word(bytes, kHeaderLengthAt);
    const size_t recordLength = Word(bytes, kRecordLengthAt);
    const size_t codeWidth = WidthOfColumn(bytes, 0);
    const size_t textWidth = WidthOfColumn(bytes, 1);
    // The 1 is the mark byte in front of each record: widths 4 and 20 need a record length of at
    // least 25.
    if (headerLength < descriptorsEnd || headerLength > bytes.size() || recordLength == 0 ||
        1 + codeWidth + textWidth > recordLength)
        return NotFound(PopupPath);

    // One byte is taken off for the end of the file. With header 97, records of 25 and 173 bytes
    // this gives 75 / 25 = 3; without that last byte, 2.96 still rounds to 3.
    const double exact = (static_cast<double>(bytes.size()) - static_cast<double>(headerLength) - 1) /
                         static_cast<double>(recordLength);
    const long count = std::max(0L, std::lrint(exact));  // half to even
    std::vector<std::string> entries;
    size_t at = headerLength;
    // The count can round up past the last whole record: 187 bytes give 3.56, so 4, but the fourth
    // would end at 197 and the second condition stops the loop.
    for (long n = 0; n < count && at + recordLength <= bytes.size(); ++n, at += recordLength) {
        const std::string_view record = std::string_view(bytes).substr(at, recordLength);
        if (record.front() != ' ') continue;
        entries.push_back(CodeEntry(record.substr(1, codeWidth), codeWidth) + "-" +
                          std::string(record.substr(1 + codeWidth, textWidth)));
    }
    return entries;
}

std::string BuildPopupLines(const std::string& PopupPath) {
    std::vector<std::string> entries = ReadPopupTable(PopupPath);
    std::sort(entries.begin(), entries.end());
    std::string lines;
    for (const std::string& entry : entries) lines += FormatKeyLine("POPUP", entry) + std::string(kCrLf);
    return lines;
}

}  // namespace jxsync
