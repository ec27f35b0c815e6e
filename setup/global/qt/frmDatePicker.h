#pragma once
// The expiry date picker: a month view that writes the clicked date, "Clear" and "Cancel".
#include <QCalendarWidget>
#include <QDialog>
#include <QPushButton>
#include <optional>
#include <string>

namespace jxglobal::qt {

class frmDatePicker : public QDialog {
public:
    // Opens on the cell's yy-mm-dd date (century rule), else on today.
    frmDatePicker(QWidget* owner, const std::string& cellText);

    // After the dialog closed: the cell's new text, or nothing when it was cancelled.
    const std::optional<std::string>& Result() const { return result_; }

    QCalendarWidget& MonthView() { return *dpJXSecurity; }
    QPushButton& ClearButton() { return *cmdClear; }
    QPushButton& CancelButton() { return *cmdcancel; }

private:
    QCalendarWidget* dpJXSecurity;
    QPushButton* cmdClear;
    QPushButton* cmdcancel;
    std::optional<std::string> result_;
};

}  // namespace jxglobal::qt
