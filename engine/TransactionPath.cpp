#include "engine/TransactionPath.h"

#include <algorithm>

#include "platform/fs/Path.h"
#include "platform/vb/Strings.h"

namespace jxaccess {

std::string TransactionFilePath(std::string_view logFile, std::string_view applicationFolder) {
    std::string name = vb::Trim(logFile);
    if (name.empty()) return {};
    if (files::FileNameOf(name) == name && !files::IsAbsolute(name))
        return files::WithTrailingSeparator(applicationFolder) + name;
    return name;
}

bool IsTransactionText(std::string_view head, bool whole) {
    if (head.empty()) return true;
    // Every append ends its lines with CR LF: a file is ended so, and its sample holds a line end.
    if (whole ? !head.ends_with("\r\n") : head.find("\r\n") == std::string_view::npos) return false;
    const std::string_view lines = head.substr(0, head.rfind("\r\n"));
    return std::none_of(lines.begin(), lines.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n' && c != '\t';
    });
}

}  // namespace jxaccess
