/*
 * Loads script texts with their includes expanded, joins two of them, detects the language and
 * builds error reports. ReadScriptFile starts a recursion in which each file expands its own
 * includes before its text is pasted into the including one. The set of resolved paths passed down
 * that recursion is what ends cycles and limits depth.
 */
#include "platform/script/ScriptFiles.h"

#include <set>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Strings.h"

namespace script {
namespace {

constexpr std::string_view kInclude = "$INCLUDE ";

bool HasFolder(std::string_view name) {
    return name.find('\\') != std::string_view::npos || name.find('/') != std::string_view::npos;
}

std::string ReadExpanded(std::string_view path, std::set<std::string>& including) {
    if (!files::exists(path) || files::isFolder(path)) return {};
    // The set holds the files above this one and not yet this file. The outermost call sees 0, a
    // file nested 32 deep sees 32 and is still read, and one at 33 yields nothing.
    if (including.size() > static_cast<size_t>(kMaxIncludeDepth)) return {};
    std::string key = files::resolve(path);
    if (!including.insert(key).second) return {};  // an include cycle: the repeated file adds nothing
    std::string text;
    try {
        text = files::ReadAllBytes(path);
    } catch (const std::exception&) {
        text.clear();
    }
    if (text.size() < 2) text.clear();
    if (!text.empty() && text.back() == '\x1A') text.pop_back();
    std::string folder = files::FolderOf(path);
    // Each pass searches from the start again. The pasted text comes back already expanded,
    // without a marker of its own, so the loop moves on to the next include and ends.
    for (size_t p; (p = text.find(kInclude)) != std::string::npos;) {
        size_t end = text.find("\r\n", p);
        size_t nameEnd = end == std::string::npos ? text.size() : end;
        std::string name =
            vb::Trim(std::string_view(text).substr(p + kInclude.size(), nameEnd - p - kInclude.size()));
        if (!HasFolder(name)) name = folder + name;
        std::string after = end == std::string::npos ? std::string() : text.substr(end + 2);
        text = text.substr(0, p) + ReadExpanded(name, including) + after;
    }
    // Only files still being expanded stay in the set, so one file may be included twice side by
    // side.
    including.erase(key);
    return text;
}

}  // namespace

std::string ReadScriptFile(std::string_view path) {
    std::set<std::string> including;
    return ReadExpanded(path, including);
}

std::string CombineScripts(std::string_view globalText, std::string_view applicationText) {
    std::string app(applicationText);
    if (!globalText.empty()) {
        size_t at = vb::UCase(app).find("OPTION EXPLICIT");
        // VBScript accepts Option Explicit only before other statements, which the global text
        // would now precede. The quote turns the rest of that line into a comment. The position
        // comes from the capitals copy, so that copy must keep the text's length.
        if (at != std::string::npos) app.insert(at, "'");
    }
    return std::string(globalText) + app;
}

std::string GetScriptLanguage(std::string_view text) {
    std::string_view first = text.substr(0, text.find("\r\n"));
    return vb::UCase(vb::Trim(first)).find("JSCRIPT") != std::string::npos ? "JSCRIPT" : "VBSCRIPT";
}

std::string GetScriptLine(std::string_view text, long lineNo) {
    if (lineNo <= 0) return {};
    size_t start = 0;
    for (long line = 1;; ++line) {
        size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) return {};
        if (line == lineNo) {
            size_t length = lf - start;
            return std::string(text.substr(start, length > 0 ? length - 1 : 0));
        }
        start = lf + 1;
    }
}

std::string FormatScriptError(long number, std::string_view description, std::string_view procedure,
                              long line, std::string_view scriptText) {
    return FormatScriptErrorQuoting(number, description, procedure, line, GetScriptLine(scriptText, line));
}

std::string FormatScriptErrorQuoting(long number, std::string_view description, std::string_view procedure,
                                     long line, std::optional<std::string_view> lineText) {
    std::string report = "Error " + std::to_string(number) + ": " + std::string(description) +
                         "\r\n\r\nProcedure: " + std::string(procedure) + "\r\n\r\nLine " +
                         std::to_string(line);
    if (lineText) report += ": " + std::string(*lineText);
    return report;
}

}  // namespace script
