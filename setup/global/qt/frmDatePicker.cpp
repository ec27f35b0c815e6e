/*
 * Shows a small calendar and turns a click into the new text of an expiry cell. A clicked day or
 * Clear stores the text and accepts; Cancel stores nothing. The dialog does not touch the cell:
 * its caller reads Result afterwards and writes the text itself.
 */
#include "setup/global/qt/frmDatePicker.h"

#include <QDate>

#include "setup/global/UsersEditor.h"
#include "setup/global/qt/ScreenParts.h"

namespace jxglobal::qt {

frmDatePicker::frmDatePicker(QWidget* owner, const std::string& cellText)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dpJXSecurity(new QCalendarWidget(this)),
      cmdClear(new QPushButton(QStringLiteral("Clear"), this)),
      cmdcancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setFixedSize(jxqt::TwipsToPixels(2808), jxqt::TwipsToPixels(2892));
    jxqt::PlaceInTwips(*dpJXSecurity, 48, 48, 2664, 2256);
    jxqt::PlaceInTwips(*cmdClear, 48, 2376, 1260, 375);
    jxqt::PlaceInTwips(*cmdcancel, 1452, 2376, 1260, 375);
    // As the default button, Cancel is what Enter normally presses, which leaves the cell as it
    // was.
    cmdcancel->setDefault(true);
    dpJXSecurity->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    dpJXSecurity->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The month view keeps its fixed size; a smaller face lets every day fit.
    QFont small = dpJXSecurity->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    dpJXSecurity->setFont(small);

    const QDate today = QDate::currentDate();
    const CalendarDate start = PickerStartDate(cellText, {today.year(), today.month(), today.day()});
    const QDate shown(start.year, start.month, start.day);
    dpJXSecurity->setSelectedDate(shown);
    dpJXSecurity->setCurrentPage(shown.year(), shown.month());

    connect(dpJXSecurity, &QCalendarWidget::clicked, this, [this](QDate date) {
        // Stored before accept, so the result is in place by the time the caller goes on.
        result_ = PickedDateText({date.year(), date.month(), date.day()});
        accept();
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        // An empty string, not an empty optional, lets the caller tell clearing from cancelling.
        result_ = std::string();
        accept();
    });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace jxglobal::qt
