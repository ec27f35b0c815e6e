#pragma once
// The one input dialog of the program, made on first use; settings a prompt leaves alone keep the
// values of its previous use.
#include "dialogs/qt/InputDialog.h"

namespace jxmerge::qt {

jxdlg::qt::InputDialog& SharedInputDialog();

}  // namespace jxmerge::qt
