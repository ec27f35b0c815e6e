/*
 * Ties a splash window to a scope: the constructor shows it, disables the owner and sets the
 * range, and the destructor unloads it and enables the owner.
 */
#include "viewer/screens/qt/ScreenSplash.h"

#include "platform/ui/Ui.h"
#include "viewer/shell/qt/frmSplash.h"

namespace viewer::qt {

ScreenSplash::ScreenSplash(QWidget& owner, int first, int last)
    : owner_(owner), progress_([&owner] { return std::make_unique<frmSplash>(&owner); }) {
    progress_.Show();
    if (QWidget* splash = progress_.Window()) splash->setFocus();
    ui::DoEvents();
    // Disabled after DoEvents, so events already pending are handled while the owner still accepts
    // input.
    owner_.setEnabled(false);
    progress_.SetMinimum(first);
    progress_.SetMaximum(last);
}

ScreenSplash::~ScreenSplash() {
    progress_.Unload();
    owner_.setEnabled(true);
}

void ScreenSplash::Step(int value) {
    progress_.Step(value);
}

void ScreenSplash::Step(const std::string& text, int value) {
    progress_.SetCaption(text);
    Step(value);
}

}  // namespace viewer::qt
