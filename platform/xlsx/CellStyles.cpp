#include "platform/xlsx/CellStyles.h"

#include <cctype>

namespace xlsx {

bool IsBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool IsDateFormatCode(std::string_view code) {
    // Only the first section decides, as it formats the positive numbers dates are.
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';') return false;
        if (c == '"') {
            const size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos) return false;
            const std::string_view inside = code.substr(i + 1, close - i - 1);
            // Elapsed time ([h], [mm], [ss]) is a time; colours and locales are not.
            if (!inside.empty()) {
                const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(inside[0])));
                if (first == 'h' || first == 'm' || first == 's') {
                    bool same = true;
                    for (char k : inside)
                        if (std::tolower(static_cast<unsigned char>(k)) != first) same = false;
                    if (same) return true;
                }
            }
            i = close;
        } else {
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 's') return true;
        }
    }
    return false;
}

std::vector<bool> DateStyles(const std::vector<int>& styleFormats,
                             const std::map<int, std::string>& customFormats) {
    std::vector<bool> dates;
    dates.reserve(styleFormats.size());
    for (const int id : styleFormats) {
        const auto custom = customFormats.find(id);
        dates.push_back(custom != customFormats.end() ? IsDateFormatCode(custom->second)
                                                      : IsBuiltInDateFormat(id));
    }
    return dates;
}

}  // namespace xlsx
