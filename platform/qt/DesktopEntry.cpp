#include "platform/qt/DesktopEntry.h"

#include <filesystem>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxqt {
namespace {

// Characters that make an Exec argument need quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters escaped with a backslash inside a quoted argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// The escapes of a string value, applied to the whole value after the quoting of arguments; the
// system's text becomes UTF-8, which every value of an entry must be.
std::string EscapeValue(const std::string& text) {
    std::string out;
    for (char c : files::Windows1252ToUtf8(text)) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string QuoteArgument(const std::string& argument) {
    std::string out;
    const bool quoted = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
    if (quoted) out += '"';
    for (char c : argument) {
        if (c == '%') {
            out += "%%";  // a field code otherwise
            continue;
        }
        if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    if (quoted) out += '"';
    return out;
}

bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return true;
}

}  // namespace

std::string DesktopEntryText(const DesktopEntry& entry) {
    std::string exec = QuoteArgument(entry.program);
    for (const std::string& argument : entry.arguments) exec += " " + QuoteArgument(argument);
    std::string text = "[Desktop Entry]\nType=Application\nName=" + EscapeValue(entry.name) + "\n";
    if (!entry.comment.empty() && entry.comment != entry.name)
        text += "Comment=" + EscapeValue(entry.comment) + "\n";
    text += "Exec=" + EscapeValue(exec) + "\n";
    // The desktop changes to this folder itself: it must be this machine's path.
    if (!entry.workingFolder.empty())
        text += "Path=" + EscapeValue(files::NativePath(entry.workingFolder)) + "\n";
    if (!entry.icon.empty()) text += "Icon=" + EscapeValue(entry.icon) + "\n";
    return text;
}

bool WriteDesktopEntry(const std::string& folder, const DesktopEntry& entry) {
    if (!SafeName(entry.name)) return false;
    try {
        // The file name too is UTF-8, as the desktop shows file names.
        const std::string path = files::WithTrailingSeparator(files::resolve(folder)) +
                                 files::Windows1252ToUtf8(entry.name) + ".desktop";
        files::replaceFile(path, DesktopEntryText(entry));
        using std::filesystem::perms;
        std::filesystem::permissions(files::resolve(path),
                                     perms::owner_exec | perms::group_exec | perms::others_exec,
                                     std::filesystem::perm_options::add);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace jxqt
