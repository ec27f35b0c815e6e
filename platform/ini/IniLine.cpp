/*
 * Splits one line into key and value, and builds one line from them. Both directions are plain
 * text functions without state; the layout passed in decides blanks, "=" column, key case and
 * cutting.
 */
#include "platform/ini/IniLine.h"

#include <algorithm>

#include "platform/vb/Strings.h"

namespace ini {

IniLine ParseIniLine(std::string_view line, KeyCase keyCase) {
    const auto cased = [keyCase](const std::string& text) {
        return keyCase == KeyCase::Upper ? vb::UCase(text) : text;
    };
    std::string cleaned(line);
    for (char& c : cleaned) {
        // Done before trimming, so a tab between key and "=" goes away with the trailing blanks.
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    }
    cleaned = vb::Trim(cleaned);
    IniLine result;
    if (cleaned.empty()) return result;
    if (cleaned.front() == '[') {
        result.key = cased(cleaned);
        return result;
    }
    const size_t equals = cleaned.find('=');
    if (equals == std::string::npos) return result;
    result.key = cased(vb::RTrim(cleaned.substr(0, equals)));
    result.value = vb::Trim(cleaned.substr(equals + 1));
    return result;
}

std::string FormatKeyField(std::string_view key, const KeyLayout& layout) {
    std::string field(static_cast<size_t>(std::max(layout.leadingSpaces, 0)), ' ');
    field += layout.upperCaseKeys ? vb::UCase(key) : std::string(key);
    // Column 17 gives a width of 16: "Name" after 3 blanks fills 7, is padded to 16, and "=" lands
    // in column 17.
    const size_t width = layout.equalColumn > 1 ? static_cast<size_t>(layout.equalColumn - 1) : 0;
    if (field.size() < width || layout.cutLongKeys) field.resize(width, ' ');
    return field + "=";
}

std::string FormatIniLine(std::string_view key, std::string_view value, const KeyLayout& layout) {
    const std::string trimmed = vb::Trim(value);
    return FormatKeyField(key, layout) + (trimmed.empty() ? "" : " " + trimmed) + "\r\n";
}

}  // namespace ini
