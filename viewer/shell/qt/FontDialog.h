#pragma once
// The font dialog of the Global Font and Add/Edit Font commands.
#include <optional>
#include <string>

#include "charts/host/StdFont.h"

class QWidget;

namespace viewer::qt {

// The chosen face, size, bold and italic (never underline or strike-out), or nothing when the user
// cancels. The dialog starts at the font's size rounded to whole points, titled `caption`.
std::optional<jxcharts::StdFont> ShowFontDialog(QWidget* owner, const std::string& caption,
                                                const jxcharts::StdFont& font);
// -(points x the vertical pixels per logical inch of the window's screen / 72), rounded.
int PointsToLogicalHeight(const QWidget* window, double points);

}  // namespace viewer::qt
