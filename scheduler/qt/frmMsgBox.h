#pragma once
// The scheduler's message window: one message with OK, sized to the text; closed by OK or when it
// loses the focus. There is one such window; a second message replaces the first.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace sched::qt {

class frmMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit frmMsgBox(QWidget* owner);

    std::string Message;
    // Sizes the window to Message and shows it in the label.
    void Pre_Load();

    QLabel& lblMessage() { return *lblMessage_; }
    QPushButton& cmdOK() { return *cmdOK_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double MessageWidthTwips() const;

    QLabel* lblMessage_;
    QPushButton* cmdOK_;
};

}  // namespace sched::qt
