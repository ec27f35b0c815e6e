/*
 * Trims a folder's tail to one separator, and tests whether a folder can be listed by opening it,
 * with failure returned as a result.
 */
#include "setup/hub/HubState.h"

#include <filesystem>
#include <system_error>

#include "platform/fs/Path.h"

namespace jxsetup {

std::string WithOneSeparator(const std::string& folder) {
    std::string text = folder;
    // Stops at one character, so a lone separator stays.
    while (text.size() > 1 && files::IsSeparator(text.back()) && files::IsSeparator(text[text.size() - 2]))
        text.pop_back();
    if (!text.empty() && files::IsSeparator(text.back())) return text;
    return files::WithTrailingSeparator(text);
}

bool FolderListable(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator listing(files::resolve(folder), error);
    return !error;
}

}  // namespace jxsetup
