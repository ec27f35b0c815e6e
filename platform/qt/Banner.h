#pragma once
// The suite's banner: its name in white on a band of the suite's blue, as the About box, the progress
// windows and the support programs' windows show it.
#include <QPixmap>
#include <QSize>

namespace jxqt {

QPixmap SuiteBanner(QSize size);

}  // namespace jxqt
