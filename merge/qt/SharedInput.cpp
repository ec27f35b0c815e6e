#include "merge/qt/SharedInput.h"

namespace jxmerge {

jxdlg::InputDialog& SharedInputDialog() {
    static jxdlg::InputDialog dialog;
    return dialog;
}

}  // namespace jxmerge
