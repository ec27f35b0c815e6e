#pragma once
// The date-range window: the begin and end date-times shown as text, each picked in the pop-up
// calendar, Ok or Cancel.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace jxtool::qt {

class PopDates;

class frmPopDates : public QDialog {
public:
    explicit frmPopDates(PopDates& owner);

    void ShowDates();
    void PickBegin();
    void PickEnd();

    QLineEdit* BeginBox() const { return txtBegin_; }
    QLineEdit* EndBox() const { return txtEnd_; }
    QPushButton* BeginButton() const { return cmdBegin_; }
    QPushButton* OkButton() const { return cmdOk_; }
    QPushButton* CancelButton() const { return cmdCancel_; }
    // Esc and the Cancel button; the close box ends the window without an answer.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double Pick(double current, const QLineEdit* box);

    PopDates& owner_;
    bool closing_ = false;
    QLineEdit* txtBegin_;
    QLineEdit* txtEnd_;
    QPushButton* cmdBegin_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
};

}  // namespace jxtool::qt
