#include "tool/html/MediaRules.h"

#include <cctype>

#include "platform/vb/Strings.h"

namespace jxtool {
namespace {

// Just after the comment that opens at `at` ("/*"), or the end of an unclosed one.
size_t AfterComment(std::string_view css, size_t at) {
    const size_t close = css.find("*/", at + 2);
    return close == std::string_view::npos ? css.size() : close + 2;
}

// Just after the string that opens at `at`; an unescaped line end also ends it.
size_t AfterString(std::string_view css, size_t at) {
    const char quote = css[at];
    size_t i = at + 1;
    while (i < css.size() && css[i] != quote && css[i] != '\n') i += css[i] == '\\' ? 2 : 1;
    return std::min(i + 1, css.size());
}

// Just after the comment, string or escape that starts at `at`; `at` itself for anything else.
size_t AfterToken(std::string_view css, size_t at) {
    if (css.compare(at, 2, "/*") == 0) return AfterComment(css, at);
    if (css[at] == '"' || css[at] == '\'') return AfterString(css, at);
    if (css[at] == '\\') return std::min(at + 2, css.size());
    return at;
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsMediaRule(std::string_view css, size_t at) {
    constexpr std::string_view kMedia = "@MEDIA";
    return at + kMedia.size() <= css.size() && vb::UCase(css.substr(at, kMedia.size())) == kMedia &&
           (at + kMedia.size() == css.size() || !IsNameCharacter(css[at + kMedia.size()]));
}

// Just after the rule that starts at `at`: its ";" when it has no block, else its block's closing
// brace, the braces inside counted. A "}" before the rule has a block closes the block around it and
// stays.
size_t AfterRule(std::string_view css, size_t at) {
    int depth = 0;
    size_t i = at;
    while (i < css.size()) {
        if (const size_t next = AfterToken(css, i); next != i) {
            i = next;
            continue;
        }
        const char c = css[i];
        if (c == ';' && depth == 0) return i + 1;
        if (c == '{') ++depth;
        if (c == '}') {
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        }
        ++i;
    }
    return css.size();
}

// Just after the start tag of a <style> element found at `at`, quoted attribute values skipped.
size_t AfterStartTag(std::string_view page, size_t at) {
    for (size_t i = at; i < page.size(); ++i) {
        if (page[i] == '>') return i + 1;
        if (page[i] == '"' || page[i] == '\'') {
            const size_t close = page.find(page[i], i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        }
    }
    return page.size();
}

bool IsStyleTag(std::string_view folded, size_t at) {
    constexpr std::string_view kStyle = "<STYLE";
    const size_t after = at + kStyle.size();
    return folded.compare(at, kStyle.size(), kStyle) == 0 &&
           (after == folded.size() || folded[after] == '>' || folded[after] == '/' ||
            std::isspace(static_cast<unsigned char>(folded[after])));
}

}  // namespace

std::string WithoutMediaRules(std::string_view styleSheet) {
    std::string kept;
    size_t i = 0;
    while (i < styleSheet.size()) {
        if (const size_t next = AfterToken(styleSheet, i); next != i) {
            kept.append(styleSheet.substr(i, next - i));
            i = next;
        } else if (IsMediaRule(styleSheet, i)) {
            i = AfterRule(styleSheet, i);
        } else {
            kept += styleSheet[i++];
        }
    }
    return kept;
}

std::string PageWithoutMediaRules(std::string_view page) {
    const std::string folded = vb::UCase(page);
    std::string kept;
    size_t copied = 0;
    size_t i = 0;
    while ((i = folded.find('<', i)) != std::string::npos) {
        if (folded.compare(i, 4, "<!--") == 0) {
            const size_t close = folded.find("-->", i + 4);
            i = close == std::string::npos ? folded.size() : close + 3;
            continue;
        }
        if (!IsStyleTag(folded, i)) {
            ++i;
            continue;
        }
        const size_t start = AfterStartTag(page, i);
        const size_t end = std::min(folded.find("</STYLE", start), folded.size());
        kept.append(page.substr(copied, start - copied))
            .append(WithoutMediaRules(page.substr(start, end - start)));
        copied = i = end;
    }
    kept.append(page.substr(copied));
    return kept;
}

}  // namespace jxtool
