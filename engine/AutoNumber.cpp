// The auto-number counter (.jxn): the last number handed out, in a 128-byte block at the file's start.
#include <algorithm>
#include <cstdio>

#include "engine/Counter.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/MemberTargets.h"
#include "engine/NumberText.h"
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr size_t kCounterBlock = 128;

// The number at the start of the counter text: up to the first 0x1A, CR LF and comma, unquoted.
double LastCounterNumber(std::string text) {
    if (const size_t eof = text.find('\x1A'); eof != std::string::npos) text.resize(eof + 1);
    if (const size_t end = text.find("\r\n"); end != std::string::npos) text.resize(end);
    if (const size_t comma = text.find(','); comma != std::string::npos) text.resize(comma);
    if (text.starts_with('"') && text.ends_with('"'))
        text = text.size() < 3 ? "" : text.substr(1, text.size() - 2);
    return vb::RoundHalfEven(TextToNumber(vb::Trim(text)));
}

std::string CounterBlock(const std::string& number, double now) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, ",\"%04d-%02d-%02d\",\"%02d:%02d:%02d\"\r\n\x1A", vb::Year(now),
                  vb::Month(now), vb::Day(now), vb::Hour(now), vb::Minute(now), vb::Second(now));
    std::string block = number + stamp;
    block.resize(kCounterBlock, ' ');
    return block;
}

}  // namespace

bool IsCounterText(std::string_view head, bool /*whole*/) {
    if (head.empty()) return true;
    constexpr size_t kNumberWidth = 8;
    std::string_view number = head.substr(0, head.find_first_of(",\r\x1A"));
    if (number.starts_with('"')) number = number.substr(1, number.find('"', 1) - 1);
    number = number.substr(0, kNumberWidth);
    const auto isDigitOrBlank = [](char c) { return (c >= '0' && c <= '9') || c == ' '; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return std::all_of(number.begin(), number.end(), isDigitOrBlank) &&
           std::any_of(number.begin(), number.end(), isDigit);
}

std::string JXaccess::GetNextAutoNumber() {
    const std::string path = PathOf(kCounterExtension);
    double last = 0;
    try {
        // Read and written only as a counter: a link in its place that reaches another file, or a
        // file of another kind, keeps its bytes.
        RefuseMemberReachingElsewhere(path, Filename_, IsCounterText);
        if (PathExists(path)) last = LastCounterNumber(files::ReadText(path, kErrorSource));
    } catch (const vb::Error& e) {
        Trace("GetNextAutoNumber", "Error - " + e.Description());
        return {};
    }
    const std::string digits = PlainNumber(last + 1);
    // Eight characters would keep only the last digits of a longer number, which were handed out before.
    if (digits.size() > 8) {
        Trace("GetNextAutoNumber", "Error - Counter full");
        return {};
    }
    const std::string number = std::string(8 - digits.size(), ' ') + digits;
    try {
        files::File counter = files::File::Open(path, files::OpenMode::ReadWrite, kErrorSource);
        counter.WriteAt(0, CounterBlock(number, vb::Now()));
        counter.Close();
    } catch (const vb::Error& e) {
        Trace("GetNextAutoNumber", "Error - " + e.Description());
        return {};
    }
    Trace("GetNextAutoNumber", "Value = " + digits);
    return digits;
}

}  // namespace jxaccess
