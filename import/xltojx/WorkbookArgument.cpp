/*
 * Joining with blanks restores a path containing single spaces that arrived split into several
 * arguments.
 */
#include "import/xltojx/WorkbookArgument.h"

#include "platform/vb/Strings.h"

namespace xltojx {

std::string WorkbookArgument(const std::vector<std::string>& arguments) {
    std::string text = vb::Trim(vb::Join(arguments, " "));
    // The length test keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace xltojx
