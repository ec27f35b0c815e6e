#pragma once
// The banner across the top of the sync tool's windows.
#include <QLabel>

namespace syncwin {

QLabel* MakeBanner(QWidget* parent);

}  // namespace syncwin
