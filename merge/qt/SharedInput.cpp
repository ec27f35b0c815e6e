/*
 * Holds the shared input dialog in a function-local static, constructed on the first call.
 */
#include "merge/qt/SharedInput.h"

namespace jxmerge::qt {

jxdlg::qt::InputDialog& SharedInputDialog() {
    static jxdlg::qt::InputDialog dialog;
    return dialog;
}

}  // namespace jxmerge::qt
