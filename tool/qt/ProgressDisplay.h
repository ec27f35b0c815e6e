#pragma once
// The progress display behind JXtool.Pacifier: a caption, a bar of the work done against its goal,
// numbered message lines and a Cancel button. It stays up without blocking its caller from show to
// hide.
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace jxqt {
class JxPacifier;
}

namespace jxtool::qt {

class ProgressDisplay : public QWidget {
public:
    ProgressDisplay();

    // Shows the display over the host window's place on the screen.
    void ShowOver(const QWidget& host);
    void setCaption(const std::string& caption);
    void SetProgress(int32_t value, int32_t goal);
    void SetMessage(int32_t line, const std::string& text);
    // -1 once the user cancelled, else 0; nothing resets it.
    int32_t CancelState() const { return cancelState_; }

    jxqt::JxPacifier* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancel_; }
    QString MessageText() const;

private:
    jxqt::JxPacifier* bar_;
    QPushButton* cancel_;
    QVBoxLayout* lines_;
    std::map<int32_t, QLabel*> messages_;
    int32_t cancelState_ = 0;
};

}  // namespace jxtool::qt
