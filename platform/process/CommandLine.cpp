/*
 * Splits a command line into words and adapts its program name to this machine. One index runs
 * through the text: the program is read first under simple quote rules, then arguments under the
 * backslash rules, with blanks skipped in between. Both readers stop at an unquoted blank or at
 * the end.
 */
#include "platform/process/CommandLine.h"

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace process {
namespace {

constexpr const char* kProgramExtension = ".exe";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void SkipBlanks(const std::string& text, size_t& i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
}

// Backslashes are ordinary characters here, so a quoted folder ending in one still closes at its
// quote.
std::string ReadProgram(const std::string& text, size_t& i) {
    std::string word;
    bool quoted = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (IsBlank(c) && !quoted) {
            break;
        } else {
            word += c;
        }
    }
    return word;
}

std::string ReadArgument(const std::string& text, size_t& i) {
    std::string word;
    bool quoted = false;
    while (i < text.size()) {
        const char c = text[i];
        if (IsBlank(c) && !quoted) break;
        if (c == '\\') {
            size_t backslashes = 0;
            while (i < text.size() && text[i] == '\\') ++backslashes, ++i;
            if (i < text.size() && text[i] == '"') {
                // Three backslashes and a quote give one backslash and a literal quote. After an
                // even count the index stays on the quote, and the next round lets it toggle
                // quoting.
                word.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    word += '"';
                    ++i;
                }
            } else {
                word.append(backslashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                word += '"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        word += c;
        ++i;
    }
    return word;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> words;
    size_t i = 0;
    SkipBlanks(commandLine, i);
    if (i >= commandLine.size()) return words;
    words.push_back(ReadProgram(commandLine, i));
    // Each argument starts on a non-blank, so every round advances; a pair of quotes alone yields
    // an empty argument.
    for (SkipBlanks(commandLine, i); i < commandLine.size(); SkipBlanks(commandLine, i))
        words.push_back(ReadArgument(commandLine, i));
    return words;
}

std::string LocateProgram(const std::string& program) {
    const bool hasFolder = program.find_first_of("\\/") != std::string::npos;
    const size_t extensionLength = std::string_view(kProgramExtension).size();
    const bool hasExtension =
        program.size() > extensionLength &&
        files::EqualsIgnoreCase(program.substr(program.size() - extensionLength), kProgramExtension);
    // Other names pass unchanged, including a bare ".exe", which has nothing before the extension.
    if (!hasExtension) return program;
    if (hasFolder && files::exists(files::resolve(files::NativePath(program)))) return program;
    // "convert.exe" becomes "convert" without a look at the disk.
    return program.substr(0, program.size() - extensionLength);
}

}  // namespace process
