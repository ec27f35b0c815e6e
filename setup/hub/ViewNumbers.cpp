/*
 * Lists the views' numbers in directory order and closes the engine's file before returning.
 */
#include "setup/hub/ViewNumbers.h"

#include "engine/JXaccess.h"
#include "engine/Views.h"

namespace jxsetup {

std::vector<int> ViewNumbers(const std::string& templatePath) {
    jxaccess::JXaccess access;
    access.OpenFile(vb::Variant(templatePath));
    access.LoadViewsDirectory();
    std::vector<int> numbers;
    const std::shared_ptr<jxaccess::Views> views = access.Views();
    // Views are counted from 1, so Count() itself is a valid index.
    for (int i = 1; i <= views->Count(); ++i) numbers.push_back((*views)(i)->No());
    access.CloseFile();
    return numbers;
}

}  // namespace jxsetup
