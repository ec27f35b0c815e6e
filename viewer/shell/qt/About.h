#pragma once
// The viewer's About box: the program's title and version and the maker's web address, centred
// over the main window, modal.
#include "platform/qt/AboutBox.h"

namespace viewer::qt {

jxqt::AboutSetup ViewerAbout();

}  // namespace viewer::qt
