#pragma once
// The pop-up calendar: a month calendar for the date and a time picker for the time of day, with
// Ok and Cancel. Date-times are day numbers (days since 1899-12-30, the fraction the time).
#include <QDialog>
#include <cstdint>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

namespace jxselect::qt {

class frmPopCal : public QDialog {
public:
    explicit frmPopCal(QWidget* owner = nullptr);

    // Shows the window modally with its top-left corner at (left, top), screen twips; `answer`
    // receives the picked date-time, or the initial one when the user cancelled.
    void DisplayDialog(double initial, int32_t left, int32_t top, double& answer);
    double PickedDateTime() const { return picked_; }

    QCalendarWidget* DateView() const { return dateView_; }
    QTimeEdit* TimeView() const { return timeView_; }

    // Esc: Cancel.
    void reject() override { hide(); }

private:
    void ClickOk();

    double picked_ = 0;
    QCalendarWidget* dateView_;
    QTimeEdit* timeView_;
    QPushButton* ok_;
};

}  // namespace jxselect::qt
