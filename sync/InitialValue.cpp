#include "sync/InitialValue.h"

#include "platform/fs/File.h"
#include "platform/vb/Error.h"

namespace jxsync {

namespace {
constexpr char kEndOfFile = 26;

void CutBefore(std::string& text, std::string_view mark) {
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.resize(at);
}
}  // namespace

std::string ReadInitialValue(const std::string& InputFile) {
    if (InputFile.empty() || !files::exists(InputFile) || files::isFolder(InputFile)) return {};
    std::string text;
    try {
        text = files::ReadAllBytes(InputFile);
    } catch (const vb::Error&) {
        // A file that vanished or cannot be read gives no initial value, as a missing one does.
        return {};
    }
    CutBefore(text, std::string_view(&kEndOfFile, 1));
    CutBefore(text, "\r\n");
    CutBefore(text, ",");
    if (!text.empty() && text.front() == '"' && text.back() == '"')
        text = text.size() < 3 ? std::string() : text.substr(1, text.size() - 2);
    return text;
}

}  // namespace jxsync
