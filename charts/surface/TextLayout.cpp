/*
 * Breaks text into lines, takes out the prefix characters, shortens what doesn't fit and works out
 * where each line starts. It draws nothing: DrawSurface::DrawText sends the result to the device
 * or only takes its measures. The order matters, since the width test and the underline index both
 * refer to the text without its prefixes.
 */
#include "charts/surface/TextLayout.h"

namespace jxcharts {
namespace {

constexpr std::string_view kEllipsis = "...";

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the first half of a "\r\n" pair so that the pair makes one break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(current);
            current.clear();
        } else {
            current += text[i];
        }
    }
    // Added even when empty: empty text counts as one line, and "a\n" gives "a" and an empty
    // second line, which adds to the height.
    lines.push_back(current);
    return lines;
}

// The longest head of text that fits in width with "..." after it.
std::string WithEndEllipsis(const TextMetrics& metrics, const Font& font, const std::string& text,
                            int32_t width, int& underline) {
    if (metrics.Extent(font, text).cx <= width) return text;
    size_t keep = text.size();
    while (keep > 0 && metrics.Extent(font, text.substr(0, keep) + std::string(kEllipsis)).cx > width) --keep;
    // An underlined character that was cut off loses its mark. With four characters kept, index 3
    // stays and index 5 becomes -1. If not even one character fits, "..." is returned alone,
    // however narrow the space.
    if (underline >= static_cast<int>(keep)) underline = -1;
    return text.substr(0, keep) + std::string(kEllipsis);
}

}  // namespace

// The index refers to the returned text: "&File" gives "File" and 0, "a&&b" gives "a&b" and -1.
// With several marks the last one counts, and a lone "&" at the very end is shown as it is.
std::string StripPrefix(std::string_view text, int& underline) {
    std::string shown;
    underline = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&') underline = static_cast<int>(shown.size());
        }
        shown += text[i];
    }
    return shown;
}

TextLayout LayOutText(const TextMetrics& metrics, const Font& font, std::string_view text, const Rect& rect,
                      uint32_t format, TextMargins margins) {
    const bool single = (format & DT_SINGLELINE) != 0;
    std::vector<std::string> lines = single ? std::vector<std::string>{std::string(text)} : SplitLines(text);

    const int32_t left = rect.Left + margins.Left;
    const int32_t right = rect.Right - margins.Right;
    const int32_t lineHeight = metrics.Extent(font, "").cy;
    TextLayout layout;
    layout.height = lineHeight * static_cast<int32_t>(lines.size());
    int32_t top = rect.Top;
    // Vertical placement applies to single-line text only. A 14-pixel line in a rectangle 20 high
    // with its top at 10 starts at 13. If DT_BOTTOM is set as well, it wins because it is applied
    // last.
    if (single && (format & DT_VCENTER)) top = rect.Top + (rect.Height() - lineHeight) / 2;
    if (single && (format & DT_BOTTOM)) top = rect.Bottom - lineHeight;

    for (size_t i = 0; i < lines.size(); ++i) {
        LaidOutLine line;
        line.text = (format & DT_NOPREFIX) ? lines[i] : StripPrefix(lines[i], line.underline);
        // Skipped when measuring, so that DT_CALCRECT reports the full width the text needs, not
        // the width of a shortened one.
        if ((format & DT_END_ELLIPSIS) && !(format & DT_CALCRECT))
            line.text = WithEndEllipsis(metrics, font, line.text, right - left, line.underline);
        const int32_t width = metrics.Extent(font, line.text).cx;
        int32_t x = left;
        if (format & DT_CENTER) x = left + (right - left - width) / 2;
        if (format & DT_RIGHT) x = right - width;
        line.at = {x, top + lineHeight * static_cast<int32_t>(i)};
        // The widest line plus both margins sets the width, so a rectangle sized by DT_CALCRECT
        // has room for the margins too.
        if (width + margins.Left + margins.Right > layout.width)
            layout.width = width + margins.Left + margins.Right;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace jxcharts
