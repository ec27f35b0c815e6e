#pragma once
// The sync tool's progress window: the banner, the program's name, the status line and the transfer
// animation. Closing it only hides it (and the main window); the connection attempts go on.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/qt/ProgressAnimation.h"

namespace jxsync::qt {

enum class AnimationSegment { None, ToPC, ToDevice };

class frmPacifier : public QWidget {
    Q_OBJECT
public:
    explicit frmPacifier(QWidget* parent = nullptr);

    void SetStatus(const std::string& text);
    std::string StatusText() const;
    void PlayAVI(bool ToPC);
    void StopAVI();
    // Stops the animation and hides the window.
    void HidePacifier();
    AnimationSegment PlayingSegment() const { return segment_; }

    // Runs when the close box hides the window, so the owner can hide its main window too.
    std::function<void()> onCloseBox;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* banner_;
    QLabel* lblApp_;
    QLabel* lblStatus_;
    jxqt::ProgressAnimation* animation_;
    AnimationSegment segment_ = AnimationSegment::None;
};

}  // namespace jxsync::qt
