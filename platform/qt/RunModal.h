#pragma once
// Showing a window modally without ever waiting for a person who isn't there.
#include <functional>

class QDialog;

namespace jxqt {

// With a display: runs the dialog's own modal loop until it closes. Without one (offscreen, no
// display server): shows it, hands it to the test driver if one is set, and closes whatever is
// still open as the window's close box would, so the caller always gets control back at once.
// Answers whether someone closed the dialog (the user, or the test driver); false when it was
// closed for want of anyone to answer it.
bool RunModal(QDialog& dialog);

// Tests set a driver that works the shown dialog (fills fields, clicks buttons). Empty: none.
using ModalDriver = std::function<void(QDialog&)>;
void SetModalDriverForTesting(ModalDriver driver);

}  // namespace jxqt
