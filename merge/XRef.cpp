/*
 * Splits and joins cross-reference lists and reads the source and variable numbers out of their
 * items. Both numbers go through LeadingNumber, which stops at the first character that is not a
 * digit and gives 0 when there is none.
 */
#include "merge/XRef.h"

#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr int kOverflow = 6;

// The leading digits of `text` from `start`, as a 16-bit number.
int16_t LeadingNumber(const std::string& text, size_t start, size_t end) {
    int32_t value = 0;
    for (size_t i = start; i < end && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so the 32-bit value never passes 327679 and cannot overflow
        // before the error is raised.
        if (value > 32767) throw vb::Error(kOverflow);
    }
    return static_cast<int16_t>(value);
}

}  // namespace

CountedList SplitXRef(const std::string& text) {
    CountedList list;
    // The placeholder keeps real items starting at index 1; for empty text it stays "0" and the
    // count stays 0.
    list.items.emplace_back("0");
    if (text.empty()) return list;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // "1V3,,2V5" gives three items, the second empty; a comma at the end gives an empty last
        // item.
        list.items.push_back(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    list.count = static_cast<int16_t>(list.items.size() - 1);
    list.items[0] = std::to_string(list.count);
    return list;
}

std::string JoinXRef(const CountedList& list) {
    std::string text;
    for (int i = 1; i <= list.count; ++i) {
        if (i > 1) text += ',';
        text += list.Item(i);
    }
    return text;
}

int16_t XRefSourceNo(std::string& item) {
    // The "V" is found before the rewrite, as the lists have always been read.
    const size_t v = item.find('V');
    const size_t p = item.find('P');
    // For "P12V3" the "V" was found at 3 and the item becomes "12V3". The old position is now only
    // an upper bound: reading stops at the "V" itself and gives 12.
    if (p != std::string::npos) item = item.substr(p + 1);
    if (v == std::string::npos) return 0;
    return LeadingNumber(item, 0, v);
}

int16_t XRefVariableNo(const std::string& item) {
    // A "C" wins over a "V": "1V3C2" gives 2, "1V3" gives 3.
    const size_t c = item.find('C');
    if (c != std::string::npos) return LeadingNumber(item, c + 1, item.size());
    const size_t v = item.find('V');
    if (v != std::string::npos) return LeadingNumber(item, v + 1, item.size());
    return 0;
}

int16_t SourceNoOf(std::string item) {
    return XRefSourceNo(item);
}

}  // namespace jxmerge
