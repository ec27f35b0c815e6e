/*
 * Searches DeviceBuffer for anchor texts and converts control characters to and from dollar
 * notation. FindOffset and FindOccurance match exactly with their own loops, while the Capture
 * methods rely on FindTextPosition, so the two pairs can disagree on the same buffer. Positions
 * and counts pass through To16Bits, which throws instead of truncating.
 */
#include "capture/core/JXRS232.h"

#include <algorithm>
#include <limits>

#include "platform/vb/Error.h"
#include "tool/capture/CaptureText.h"

namespace jxcapture {
namespace {

constexpr const char* kJXRS232Source = "JXRS232";
constexpr std::string_view kInvalidNameCharacters = "\\/:*?\"<>|";

int16_t To16Bits(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw vb::Error(vb::err::Overflow, kJXRS232Source);
    return static_cast<int16_t>(value);
}

}  // namespace

std::shared_ptr<DeviceFields> JXRS232::DeviceFields() {
    // Created on first use, so callers never get null. The type needs its namespace because the
    // method's name hides it.
    if (!fields_) fields_ = std::make_shared<jxcapture::DeviceFields>();
    return fields_;
}

int16_t JXRS232::GetAbsoluteStart(int16_t RelativeStart, int16_t FindTextOffset) {
    // Adding in 64 bits lets the range check see the true sum: 32767 + 1 raises instead of
    // wrapping.
    return To16Bits(int64_t{RelativeStart} + FindTextOffset);
}

int16_t JXRS232::FindOffset(std::string_view StringToFind, int16_t StopPosition) const {
    if (StringToFind.empty() || StopPosition < 1) return 0;
    int found = 0;
    // Resuming one character on admits overlaps: in "AAA", occurrence 2 of "AA" is at position 2.
    for (size_t at = DeviceBuffer.find(StringToFind); at != std::string::npos;
         at = DeviceBuffer.find(StringToFind, at + 1)) {
        if (++found == StopPosition) return To16Bits(static_cast<int64_t>(at) + 1);
    }
    return 0;
}

int16_t JXRS232::FindOccurance(std::string_view StringToFind, int16_t StopPosition) const {
    if (StringToFind.empty()) return 0;
    int64_t count = 0;
    // Resuming past the whole match excludes overlaps.
    for (size_t at = DeviceBuffer.find(StringToFind); at != std::string::npos;
         at = DeviceBuffer.find(StringToFind, at + StringToFind.size())) {
        ++count;
        if (static_cast<int64_t>(at + StringToFind.size()) + 1 > StopPosition) break;
    }
    return To16Bits(count);
}

std::string JXRS232::ConvertBuffer(std::string_view Buffer, int ConvertType) {
    return ConvertType == 1 ? jxtool::ExpandControlCodes(Buffer) : EncodeControlCodes(Buffer);
}

int16_t JXRS232::CaptureOccurrence(std::string_view anchor, int32_t position) const {
    // Occurrences begin at distinct positions, so at most `position` begin by then; the search
    // for the last one that does halves that range, each step one scan of the buffer.
    auto beginsBy = [&](int32_t count) {
        const int32_t at = jxtool::FindTextPosition(DeviceBuffer, anchor, count);
        return at > 0 && at <= position;
    };
    int32_t low = 0;
    // A negative position becomes 0, which skips the loop and returns 0.
    int32_t high = std::max(position, 0);
    while (low < high) {
        // Rounds up, since rounding down would repeat forever once high is low + 1. With anchors
        // at 2, 6 and 12 and position 10, the middles are 5, 2 and 3, and the result is 2.
        const int32_t middle = low + (high - low + 1) / 2;
        if (beginsBy(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return To16Bits(low);
}

int16_t JXRS232::CaptureOffset(std::string_view anchor, int32_t count) const {
    return To16Bits(jxtool::FindTextPosition(DeviceBuffer, anchor, count));
}

std::string EncodeControlCodes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 128 up would be negative and pass the test below 32;
        // the cast keeps them unencoded. Code 13 becomes "$0D".
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127) {
            out += '$';
            out += kHex[code / 16];
            out += kHex[code % 16];
        } else {
            out += c;
        }
    }
    return out;
}

bool IsValidFieldName(std::string_view name) {
    // An empty name passes, as it holds none of the characters.
    return name.find_first_of(kInvalidNameCharacters) == std::string_view::npos;
}

}  // namespace jxcapture
