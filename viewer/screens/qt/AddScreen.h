#pragma once
// The Add screen on the window's record entry control: the hand-over of the open application and
// the screen that follows a finished entry.
#include <QObject>

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;

class AddScreen : public QObject {
public:
    AddScreen(ScreenSet& screens, ViewerState& viewer);

    void InitAdd();
    void JXupdateControl1_UpdateComplete(bool Cancel, bool NeedsRefresh);

private:
    // The tab at tabMain.Tag.
    void SelectPreviousTab();

    ScreenSet& screens_;
    ViewerState& viewer_;
    // Set by UpdateComplete, which may run inside Display.
    bool updateCompleted_ = false;
};

}  // namespace viewer::qt
