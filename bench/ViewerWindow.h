#pragma once
// The viewer's main window with its screens, as the program makes it, for window benchmarks (the
// offscreen application made first).
#include <memory>

#include "viewer/screens/qt/ScreenSet.h"
#include "viewer/shell/Application.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace jxbench {

struct ViewerWindow {
    std::unique_ptr<viewer::qt::frmMain> window;
    std::shared_ptr<viewer::Application> application;
};

inline ViewerWindow MakeViewerWindow() {
    viewer::ResetViewerState();
    viewer::qt::InstallScreens();
    viewer::TheViewerState().windowWidth = 12000;
    viewer::TheViewerState().windowHeight = 8000;
    ViewerWindow made;
    made.window = std::make_unique<viewer::qt::frmMain>(viewer::TheViewerState());
    made.application = viewer::Application::Create(*made.window);
    return made;
}

}  // namespace jxbench
