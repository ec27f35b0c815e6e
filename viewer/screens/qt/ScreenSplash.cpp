#include "viewer/screens/qt/ScreenSplash.h"

#include "platform/qt/Pacifier.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"

namespace viewer {

ScreenSplash::ScreenSplash(QWidget& owner, int first, int last) : owner_(owner), splash_(&owner) {
    splash_.show();
    splash_.setFocus();
    ui::DoEvents();
    owner_.setEnabled(false);
    splash_.PacifierControl1().setMin(first);
    splash_.PacifierControl1().setMax(last);
}

ScreenSplash::~ScreenSplash() {
    splash_.Unload();
    owner_.setEnabled(true);
}

void ScreenSplash::Step(int value) {
    splash_.PacifierControl1().setValue(value);
    ui::DoEvents();
}

void ScreenSplash::Step(const std::string& text, int value) {
    splash_.PacifierControl1().setStatusText(jxqt::FromAnsi(text));
    Step(value);
}

}  // namespace viewer
