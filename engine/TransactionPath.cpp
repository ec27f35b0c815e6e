#include "engine/TransactionPath.h"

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

}  // namespace jxaccess
