#pragma once
// The rule tip: a small window without caption bar at the top right corner of the main window,
// over its menu bar and toolbar, naming the rule that the current variable's record range 2
// violates. It follows the main window every timer tick and hides while nothing is violated.
#include <QFrame>
#include <QTimer>

#include "charts/host/StdFont.h"

class QLabel;

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class frmMain;

class frmRuleDesc : public QFrame {
public:
    frmRuleDesc(frmMain& owner, const ViewerState& viewer);

    void Update();
    void setGeneralFont(const jxcharts::StdFont& font);
    const jxcharts::StdFont& GeneralFont() const { return font_; }
    QString Text() const;

    static constexpr int kTimerMs = 100;

protected:
    // The user's close only hides the tip; the main window unloads it by deleting it.
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceWindow();

    frmMain& owner_;
    const ViewerState& viewer_;
    QLabel* text_ = nullptr;
    QTimer timer_;
    jxcharts::StdFont font_;
    // The width the tip had when it loaded: the text wraps there.
    int loadWidth_ = 0;
};

}  // namespace viewer::qt
