/*
 * Builds one input dialog on the first call and gives every caller that same object.
 */
#include "merge/window/SharedInput.h"

namespace jxmerge {

jxdlg::InputDialog& SharedInputDialog() {
    static jxdlg::InputDialog dialog;
    return dialog;
}

}  // namespace jxmerge
