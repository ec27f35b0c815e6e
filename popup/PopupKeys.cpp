/*
 * Converts popup keys between their blank-padded and compact forms and derives parents, levels and
 * search patterns from them. The functions share no state, and most go through CompactKey first,
 * so they take either form.
 */
#include "popup/PopupKeys.h"

#include <algorithm>

#include "platform/vb/Strings.h"

namespace popup {

std::string CompactKey(std::string_view storedKey) {
    std::string compact;
    for (char c : storedKey) {
        if (c != ' ') compact += c;
    }
    return compact;
}

std::string StoredKey(std::string_view compactKey, int levels) {
    const std::string compact = CompactKey(compactKey);
    const size_t width = static_cast<size_t>(std::max(levels, 0)) * 2;
    if (compact.size() >= width || compact.size() < 2) return compact;
    std::string stored(width, ' ');
    stored.replace(0, compact.size() - 2, compact.substr(0, compact.size() - 2));
    stored.replace(width - 2, 2, compact.substr(compact.size() - 2));
    return stored;
}

// The parent is cut to leave room for the own two digits. Parent "  01", number 5 and 2 levels
// give "0105".
std::string NewStoredKey(std::string_view parentStoredKey, int number, int levels) {
    const size_t width = static_cast<size_t>(std::max(levels, 1)) * 2;
    std::string stored(width, ' ');
    const std::string parent = CompactKey(parentStoredKey).substr(0, width - 2);
    stored.replace(0, parent.size(), parent);
    const std::string own = vb::Right(std::string("0") + std::to_string(number), 2);
    stored.replace(width - 2, 2, own);
    return stored;
}

std::string ParentCompactKey(std::string_view key) {
    const std::string compact = CompactKey(key);
    return compact.size() <= 2 ? std::string() : compact.substr(0, compact.size() - 2);
}

std::string OwnNumber(std::string_view key) {
    return std::string(key.size() <= 2 ? key : key.substr(key.size() - 2));
}

int KeyLevel(std::string_view key) {
    return static_cast<int>(CompactKey(key).size() / 2);
}

// With 3 levels, "    01" gives "01  *": the blanks in the middle keep grandchildren such as
// "010203" out. With 2 levels, "0102" fills all three places as "010", and the asterisk is gone.
std::string ChildKeyPattern(std::string_view key, int levels) {
    std::string pattern(static_cast<size_t>(std::max(2 * levels - 2, 0)), ' ');
    pattern += '*';
    const std::string compact = CompactKey(vb::Trim(key));
    pattern.replace(0, std::min(compact.size(), pattern.size()), compact.substr(0, pattern.size()));
    return pattern;
}

}  // namespace popup
