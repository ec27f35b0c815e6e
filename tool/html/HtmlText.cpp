/*
 * Edits the text of an HTML buffer: it ends sent lines, replaces text ignoring case and reads a
 * file in as CR LF lines.
 */
#include "tool/html/HtmlText.h"

#include <algorithm>

#include "platform/fs/File.h"
#include "platform/vb/Strings.h"

namespace jxtool {

std::string SentLine(std::string_view line) {
    std::string text(line);
    std::replace(text.begin(), text.end(), '`', '"');
    return text + kCrLf;
}

std::string ReplaceIgnoringCase(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    // Matches are found in the folded copy but cut from the original at the same offsets, so
    // folding must not change the length of the text.
    const std::string foldedText = vb::UCase(text);
    const std::string foldedFrom = vb::UCase(from);
    std::string result;
    size_t start = 0;
    for (size_t found; (found = foldedText.find(foldedFrom, start)) != std::string::npos;
         start = found + from.size()) {
        result.append(text.substr(start, found - start));
        result.append(to);
    }
    result.append(text.substr(start));
    return result;
}

std::string FileLines(const std::string& filename) {
    if (filename.empty() || !files::exists(filename) || files::isFolder(filename)) return {};
    const std::string bytes = files::ReadAllBytes(filename);
    std::string text;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\r', start);
        if (end == std::string::npos) end = bytes.size();
        text.append(bytes, start, end - start).append(kCrLf);
        // Steps over the LF of a CR LF pair. An LF without a CR before it stays inside its line,
        // and a final CR adds no empty line.
        if (end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return text;
}

}  // namespace jxtool
