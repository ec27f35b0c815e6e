#pragma once
// The failure window of the live value server on screen: address, value, message and the Retry,
// Cancel and Accept buttons, laid out in twips as the window was designed.
#include <QDialog>

#include "liveserver/COMform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace jxcom::qt {

class COMformWindow : public QDialog {
    Q_OBJECT
public:
    explicit COMformWindow(const COMform& form, QWidget* parent = nullptr);

    // The button that closed the window (the close box unless a button was clicked).
    FormAnswer Answer() const { return answer_; }

    QLineEdit* ResultBox() const { return result_; }
    QPushButton* RetryButton() const { return retry_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* AcceptButton() const { return accept_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Close(FormButton button);

    FormAnswer answer_{FormButton::CloseBox, std::nullopt};
    QLineEdit* result_;
    QPushButton* retry_;
    QPushButton* cancel_;
    QPushButton* accept_;
};

// Shows COMformWindow for failed transfers when the program has a display; without one the
// headless answers stay in place.
void InstallCOMformWindow();

}  // namespace jxcom::qt
