#pragma once
// The program's About window: the suite's common box with the program's name as its title line.
#include <QWidget>

#include "dialogs/qt/frmAbout.h"

namespace jxsync::qt {

inline constexpr double kAboutTitlePoints = 13.5;

// Shown modally over `owner` without waiting; it deletes itself when closed.
jxdlg::qt::frmAbout* ShowAbout(QWidget* owner);

}  // namespace jxsync::qt
