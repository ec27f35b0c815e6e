/*
 * Small path, message and stream helpers that keep no state. The path functions work on the text
 * alone and do not look at the disk.
 */
#include "setup/appl/PathUtilities.h"

#include <cctype>

#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"

namespace jxappl {
std::string GetBaseFileName(std::string_view path) {
    return files::BaseNameOf(path);
}

std::string GetFilePath(std::string_view path) {
    return files::FolderOf(path);
}

bool IsUNCPath(std::string_view path) {
    return path.starts_with("\\\\") || path.starts_with("//");
}

bool IsNetworkPath(std::string_view path) {
    return IsUNCPath(path);
}

std::string GetUNCPath(std::string_view) {
    return {};
}

std::string GetPathDrive(std::string_view path) {
    // The cast matters because isalpha is undefined for negative char values, which bytes above
    // 127 can be.
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        return std::string(path.substr(0, 2));
    }
    return std::string(path);
}

void ShowMessage(const std::string& title, const std::string& prompt) {
    ui::MsgBox(prompt, ui::vbOKOnly, title);
}

std::string ReadFileString(std::istream& file, std::size_t length) {
    if (length == 0) return {};
    std::string bytes(length, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(length));
    // Near the end of the stream fewer bytes arrive; cutting to gcount drops the zero padding, so
    // the result may be shorter than asked.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

}  // namespace jxappl
