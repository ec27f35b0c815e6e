#include "liveserver/ValueFile.h"

#include <algorithm>

#include "engine/MemberTargets.h"
#include "platform/vb/Format.h"

namespace jxcom {

std::string BuildValueRecord(std::string_view value, double localNow) {
    vb::Variant now = vb::Variant::FromDate(localNow);
    std::string record = std::string(value) + ",\"" + vb::Format(now, "yyyy-mm-dd") + "\",\"" +
                         vb::Format(now, "hh:mm:ss") + "\"\r\n\x1A";
    if (record.size() < kValueRecordSize) record.resize(kValueRecordSize, ' ');
    return record;
}

std::string ValueOfFileText(std::string_view text) {
    std::string_view line = text;
    if (size_t eof = line.find('\x1A'); eof != std::string_view::npos) line = line.substr(0, eof + 1);
    if (size_t crlf = line.find("\r\n"); crlf != std::string_view::npos) line = line.substr(0, crlf);
    if (!line.empty() && line.front() == '"') {
        size_t close = line.find('"', 1);
        if (close != std::string_view::npos) return std::string(line.substr(1, close - 1));
    }
    // A line without a comma has no field to cut: the whole line is the value.
    return std::string(line.substr(0, line.find(',')));
}

bool IsValueFileText(std::string_view head, bool /*whole*/) {
    // One line of text: no control character before its end, and after its CR LF the record's
    // Ctrl-Z (a file of lines, a counter's stamp apart, is some other program's).
    const size_t end = head.find_first_of("\r\x1A");
    const std::string_view line = head.substr(0, end);
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    if (end == std::string_view::npos || head[end] == '\x1A') return true;
    return head.substr(end).starts_with("\r\n\x1A");
}

void RefuseValueFileTarget(const std::string& path, const std::string& ownBase) {
    jxaccess::RefuseWriteTarget(jxaccess::kOutputFileKey, path, IsValueFileText, ownBase);
}

}  // namespace jxcom
