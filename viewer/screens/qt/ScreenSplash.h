#pragma once
// The splash window over the main window while a screen is built: its progress steps, and the
// main window usable again however the build ends.
#include <string>

#include "platform/qt/WindowProgress.h"

namespace viewer::qt {

class ScreenSplash {
public:
    ScreenSplash(QWidget& owner, int first, int last);
    ~ScreenSplash();
    ScreenSplash(const ScreenSplash&) = delete;
    ScreenSplash& operator=(const ScreenSplash&) = delete;

    // Each step lets pending window events run.
    void Step(int value);
    void Step(const std::string& text, int value);

private:
    QWidget& owner_;
    jxqt::WindowProgress progress_;
};

}  // namespace viewer::qt
