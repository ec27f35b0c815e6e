#pragma once
// The banner across the top of the sync tool's windows.
#include <QLabel>

namespace jxsync::qt {

QLabel* MakeBanner(QWidget* parent);

}  // namespace jxsync::qt
