/*
 * Turns strings to send into raw characters and cuts values out of received text, with no state
 * kept between calls. ExtractFieldValue asks FindFieldSpan for the place, which looks up an anchor
 * with FindTextPosition, and then cleans the characters by field type. ValidateFieldValue is meant
 * for that cleaned value and reports a problem as text, not as an error. RulerMark and
 * ShownCharacter stand apart and serve to display a reception.
 */
#include "tool/capture/CaptureText.h"

#include <algorithm>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

constexpr const char* kNumericType = "N";
constexpr std::string_view kNumericCharacters = "0123456789.-";

// A limit as the messages write it: ".5", "-.25", "0".
std::string LimitText(double limit) {
    std::string text = vb::CStr(vb::Variant(limit));
    const size_t zero = text.front() == '-' ? 1 : 0;
    // The index skips a minus sign: "-0.25" has "0." at 1 and becomes "-.25", while "0" and "10"
    // don't match and stay.
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    return text;
}

std::string Message(const CaptureFieldRules& field, const std::string& what) {
    return "Value for '" + field.Name + "' " + what + "\r\n";
}

constexpr std::string_view kRuler =
    "....+....1....+....2....+....3....+....4....+....5....+....6....+....7....+....8....+....9....+....0";
constexpr char kLineFeedShown = '\xBB';        // »
constexpr char kCarriageReturnShown = '\xAB';  // «
constexpr char kOtherShown = '\xB6';           // ¶

}  // namespace

char RulerMark(int32_t position) {
    // Position 5 is index 4, a "+"; position 101 wraps to index 0 and starts the ruler again.
    return kRuler[static_cast<size_t>(position - 1) % kRuler.size()];
}

char ShownCharacter(unsigned char code) {
    if (code == 10) return kLineFeedShown;
    if (code == 13) return kCarriageReturnShown;
    if ((code >= 32 && code <= 126) || code >= 161) return static_cast<char>(code);
    return kOtherShown;
}

int32_t HexToCode(std::string_view digits) {
    int32_t value = 0;
    for (char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return -1;
        value = static_cast<int16_t>(value * 16 + digit);
    }
    return value;
}

std::string ExpandControlCodes(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$') {
            // At the end of the text fewer than two characters may be left: "x$1" gives code 1,
            // and a closing "$" gives code 0, since HexToCode returns 0 for no digits.
            const std::string_view digits = text.substr(i + 1, 2);
            const int32_t code = HexToCode(digits);
            if (code != -1) {
                out += static_cast<char>(code);
                i += digits.size();
                continue;
            }
        }
        // Only the "$" itself is copied, so in "$$0D" the second "$" is still tried as a code.
        out += text[i];
    }
    return out;
}

int32_t FindTextPosition(std::string_view text, std::string_view anchor, int32_t count) {
    // An empty anchor would be found at every place without moving on.
    if (count < 1 || anchor.empty()) return 0;
    // Places in the folded copy are returned as places in the text, which needs UCase to keep the
    // length.
    const std::string folded = vb::UCase(text);
    const std::string sought = vb::UCase(anchor);
    size_t from = 0;
    for (int32_t found = 1;; ++found) {
        const size_t at = folded.find(sought, from);
        if (at == std::string::npos) return 0;
        if (found == count) return static_cast<int32_t>(at) + 1;
        from = at + sought.size();
    }
}

std::optional<FieldSpan> FindFieldSpan(const CaptureFieldRules& field, std::string_view text) {
    // 64 bits keep the sums below from overflowing.
    int64_t begin = field.Start;
    int64_t length = field.Length;
    if (field.FindText.empty()) {
        if (begin < 1) return std::nullopt;
    } else {
        const int32_t anchor = FindTextPosition(text, field.FindText, field.FindCount);
        if (anchor == 0) return std::nullopt;
        begin = anchor + static_cast<int64_t>(field.Start);
        if (begin < 1) {
            // The part before the text is taken off the length: with "mm" at 5 in "12.5mm", Start
            // -6 and Length 6, begin is -1, so 6 - 2 leaves 4 characters from position 1. Without
            // an anchor, a begin below 1 gives nothing instead.
            length += begin - 1;
            begin = 1;
        }
    }
    const int64_t size = static_cast<int64_t>(text.size());
    if (begin > size || length <= 0) return std::nullopt;
    // begin is at most size here, so at least one character remains: from 15 of 20, Length 10 is
    // cut to 6.
    length = std::min(length, size - begin + 1);
    return FieldSpan{static_cast<int32_t>(begin), static_cast<int32_t>(length)};
}

std::string ExtractFieldValue(const CaptureFieldRules& field, std::string_view text) {
    const std::optional<FieldSpan> span = FindFieldSpan(field, text);
    if (!span) return {};
    const std::string_view raw =
        text.substr(static_cast<size_t>(span->begin - 1), static_cast<size_t>(span->length));
    return field.FieldType == kNumericType ? CleanNumeric(raw) : CleanText(raw);
}

std::string CleanNumeric(std::string_view raw) {
    std::string kept;
    for (char c : raw)
        if (kNumericCharacters.find(c) != std::string_view::npos) kept += c;
    // A minus survives only as the single one in front: "5-3" becomes "53" and "--5" becomes "5".
    if (!(kept.size() > 0 && kept.front() == '-' && CountChar(kept, '-') == 1))
        kept.erase(std::remove(kept.begin(), kept.end(), '-'), kept.end());
    if (CountChar(kept, '.') > 1) kept.erase(std::remove(kept.begin(), kept.end(), '.'), kept.end());
    // A bare "-" or "." gets this far and is no number, so it must not reach CDbl.
    if (kept.empty() || !vb::IsNumeric(vb::Variant(kept))) return {};
    return vb::CStr(vb::Variant(vb::CDbl(vb::Variant(kept))));
}

std::string CleanText(std::string_view raw) {
    std::string kept;
    for (char c : raw) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code <= 126) kept += c;
    }
    return kept;
}

int32_t CountChar(std::string_view text, char c) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), c));
}

std::string ValidateFieldValue(const CaptureFieldRules& field, const std::string& value) {
    std::string message;
    // Limits of 0 and 0 mean no range check. CDbl needs a numeric value, as CleanNumeric returns
    // it.
    if (field.FieldType == kNumericType && !value.empty() && !(field.MinValue == 0 && field.MaxValue == 0)) {
        const double number = vb::CDbl(vb::Variant(value));
        if (number < field.MinValue)
            message = Message(field, "received is below Minimum (" + LimitText(field.MinValue) + ")");
        // With Minimum 5 and Maximum 0, a 3 fails both checks and this message replaces the first.
        // The Required check can't replace either, as it needs an empty value.
        if (number > field.MaxValue)
            message = Message(field, "received is above Maximum (" + LimitText(field.MaxValue) + ")");
    }
    if (field.Required && value.empty()) message = Message(field, "is Required");
    return message;
}

}  // namespace jxtool
