#pragma once
// "Format Date/Time": the date and time formats the repository shows, stored in the options.
#include <QDialog>

class QRadioButton;
class QPushButton;

namespace viewer::qt {

class frmDateTime : public QDialog {
    Q_OBJECT
public:
    // Loading: the stored formats select their options (compared in upper case); centred on the owner.
    explicit frmDateTime(QWidget* owner);

    QRadioButton& optDateFormat(int index) { return *dateOptions_[index]; }
    QRadioButton& optTimeFormat(int index) { return *timeOptions_[index]; }
    QPushButton& cmdOK() { return *ok_; }
    QPushButton& cmdCancel() { return *cancel_; }

private:
    // Writes both formats (telling of each failed write), then closes.
    void Accept();

    QRadioButton* dateOptions_[3];
    QRadioButton* timeOptions_[2];
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace viewer::qt
