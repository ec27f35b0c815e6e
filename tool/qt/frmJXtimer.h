#pragma once
// The elapsed-time window: the time since it opened and a running value, four ticks a second.
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace jxtool::qt {

class Timer;

class frmJXtimer : public QDialog {
public:
    explicit frmJXtimer(Timer& owner);

    void Run();
    void Tick();
    void Finish(bool cancelled);

    QLabel* HeaderValue() const { return lblHeaderValue_; }
    QLabel* FooterValue() const { return lblFooterValue_; }
    QLabel* FooterTitle() const { return lblFooterTitle_; }
    QPushButton* OkButton() const { return cmdOk_; }
    const QTimer& Master() const { return tmrMaster_; }
    // Esc and any other way out without Ok.
    void reject() override;

private:
    Timer& owner_;
    bool finished_ = false;
    QLabel* lblHeaderTitle_;
    QLabel* lblHeaderValue_;
    QLabel* lblFooterTitle_;
    QLabel* lblFooterValue_;
    QPushButton* cmdOk_;
    QTimer tmrMaster_;
};

}  // namespace jxtool::qt
