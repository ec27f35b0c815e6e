/*
 * Ends a folder name with a separator in the folder's own style, adding none where one is already
 * there.
 */
#include "engine/PathNames.h"

#include "platform/fs/Path.h"

namespace jxaccess {

std::string WithTrailingSeparator(std::string_view folder) {
    std::string result(folder);
    if (!result.empty() && files::IsSeparator(result.back())) return result;
    // Mixed separators count as "/": C:\a/b becomes C:\a/b/.
    const bool backslashes = result.find('\\') != std::string::npos && result.find('/') == std::string::npos;
    return result + (backslashes ? '\\' : '/');
}

}  // namespace jxaccess
