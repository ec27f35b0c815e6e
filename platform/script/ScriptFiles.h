#pragma once
// The user-script files every script host of the system loads: reading a file with its
// "$INCLUDE " lines expanded, joining the global and the application script, choosing the
// language from the first line, and quoting a line in an error report.
#include <optional>
#include <string>
#include <string_view>

namespace script {

// The text of a script file (Windows-1252), "" when it does not exist or cannot be read. A text of
// fewer than two characters counts as empty; a final end-of-file mark (26) is dropped. Each
// "$INCLUDE name" (exact capitals, anywhere on a line) is replaced, through the end of its line and
// its CR LF, by the expanded text of the named file; a name without a folder is taken in the folder
// of the including file. A file that includes itself, directly or through others, contributes
// nothing the second time, so cycles end; so does a file nested deeper than kMaxIncludeDepth.
inline constexpr int kMaxIncludeDepth = 32;
std::string ReadScriptFile(std::string_view path);

// The global text followed directly by the application text. When there is a global text, the
// first "OPTION EXPLICIT" of the application text (any case) becomes a comment.
std::string CombineScripts(std::string_view globalText, std::string_view applicationText);

// "JSCRIPT" when the first line (up to the first CR LF, else the whole text), trimmed and in capitals,
// contains "JSCRIPT"; else "VBSCRIPT".
std::string GetScriptLanguage(std::string_view text);

// Line `lineNo` (1-based, counted at line feeds) without its line end; "" for 0, for a line beyond
// the last line feed, and for a last line without line end.
std::string GetScriptLine(std::string_view text, long lineNo);

// The three-part report of a script error: "Error <n>: <description>", "Procedure: <procedure>",
// "Line <n>: <text of that line>", separated by empty lines.
std::string FormatScriptError(long number, std::string_view description, std::string_view procedure,
                              long line, std::string_view scriptText);
// The same report quoting `lineText` after "Line <n>: "; without a text the third part is "Line <n>"
// alone, for scripts whose lines must not be shown.
std::string FormatScriptErrorQuoting(long number, std::string_view description, std::string_view procedure,
                                     long line, std::optional<std::string_view> lineText);

}  // namespace script
