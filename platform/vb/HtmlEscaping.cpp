#include "platform/vb/HtmlEscaping.h"

namespace vb {

namespace {

// "" for a character that goes into the page as it is.
std::string_view EntityOf(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        default: return {};
    }
}

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text) {
    // The runs between the characters to escape are appended whole.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view entity = EntityOf(text[i]);
        if (entity.empty()) continue;
        out.append(text.data() + run, i - run);
        out.append(entity.data(), entity.size());
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendHtmlEscaped(out, text);
    return out;
}

}  // namespace vb
