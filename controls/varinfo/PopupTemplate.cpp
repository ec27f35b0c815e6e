/*
 * Parses a popup template by position: title on the first line, level count on the second, one
 * line for each level, then a field count and one line for each field. Both counts are capped by
 * the lines present, so short text yields shorter lists.
 */
#include "controls/varinfo/PopupTemplate.h"

#include <algorithm>

#include "controls/varinfo/TextRoutines.h"
#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxvarinfo {
namespace {

// Here n counts from 1, because element 0 of the split line holds the number of fields. A line
// with too few fields gives an empty string.
std::string FieldOf(const std::string& line, size_t n) {
    try {
        const std::vector<std::string> fields = SplitDelimitedLine(line);
        return n < fields.size() ? fields[n] : std::string();
    } catch (const vb::Error&) {
        return {};  // a lone quote reads as an empty field
    }
}

// A count line: its number, never more than the lines that follow can describe.
size_t CountAt(const std::vector<std::string>& lines, size_t index) {
    if (index >= lines.size()) return 0;
    const double count = vb::Val(lines[index]);
    // Written as a negation so that a count that is not a number is refused along with zero and
    // negative ones.
    if (!(count > 0)) return 0;
    // With six lines and the count on index 1, a count of 9 becomes 4.
    return std::min(static_cast<size_t>(count), lines.size() - index - 1);
}

}  // namespace

PopupTemplate ParsePopupTemplate(std::string_view text) {
    const std::vector<std::string> lines = files::SplitLines(text);
    PopupTemplate popup;
    if (!lines.empty()) popup.title = FieldOf(lines[0], 1);
    const size_t levels = CountAt(lines, 1);
    for (size_t k = 0; k < levels; ++k) popup.questions.push_back(FieldOf(lines[2 + k], 2));
    // The field count follows the last question: with three levels it is on index 5 and the fields
    // start on index 6.
    const size_t fieldsLine = 2 + levels;
    const size_t fields = CountAt(lines, fieldsLine);
    for (size_t k = 0; k < fields; ++k) popup.fields.push_back(FieldOf(lines[fieldsLine + 1 + k], 3));
    return popup;
}

PopupTemplate ReadPopupTemplate(const std::string& path) {
    return ParsePopupTemplate(files::ReadAllBytes(path));
}

std::string PopupFileItem(const std::string& name, const PopupTemplate& popup) {
    return name + " - " + popup.title;
}

std::string NumberedItem(size_t k, const std::string& text) {
    return std::to_string(k) + ". " + text;
}

std::string NotFoundItem(const std::string& name) {
    return name + " - [Not Found]";
}

}  // namespace jxvarinfo
