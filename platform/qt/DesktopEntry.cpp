#include "platform/qt/DesktopEntry.h"

#include <filesystem>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"

namespace jxqt {
namespace {

// Characters that make an Exec argument need quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
// Characters escaped with a backslash inside a quoted argument.
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// The escapes of a string value: applied to the whole value, after the quoting of arguments.
std::string EscapeValue(const std::string& text) {
    std::string out;
    for (char c : text) {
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
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           EscapeValue(entry.name) + "\n" + "Comment=" + EscapeValue(entry.name) + "\n" +
           "Exec=" + EscapeValue(exec) + "\n" + "Path=" + EscapeValue(entry.workingFolder) + "\n";
}

bool WriteDesktopEntry(const std::string& folder, const DesktopEntry& entry) {
    if (!SafeName(entry.name)) return false;
    try {
        const std::string path = files::WithTrailingSeparator(folder) + entry.name + ".desktop";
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
