#pragma once
// The hourglass over the program's windows for as long as the object lives, restored however the
// work ends.
#include <QApplication>

namespace jxqt {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace jxqt
