#include "select/qt/frmPopCal.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <algorithm>
#include <cmath>

#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"

namespace jxselect::qt {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kCalendarWidth = 2280;  // twips
constexpr int kCalendarHeight = 2205;
const QDate kDayZero(1899, 12, 30);

}  // namespace

frmPopCal::frmPopCal(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmPopCal");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(palette);
    setAutoFillBackground(true);

    dateView_ = new QCalendarWidget(this);
    dateView_->setObjectName("DateView");
    dateView_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Three-letter day names do not fit the narrow columns.
    dateView_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The window is as large as its calendar needs, at least the designed 2280 x 2205 twips: in a
    // narrower one the last days of each week are cut off and cannot be clicked.
    const QSize needed = dateView_->minimumSizeHint();
    const int width = std::max(jxqt::TwipsToPixels(kCalendarWidth), needed.width());
    const int calendarHeight = std::max(jxqt::TwipsToPixels(kCalendarHeight), needed.height());
    const auto below = [calendarHeight](int twips) {
        return calendarHeight + jxqt::TwipsToPixels(twips - kCalendarHeight);
    };
    setFixedSize(width, below(2805));
    dateView_->setGeometry(0, 0, width, calendarHeight);
    timeView_ = new QTimeEdit(this);
    timeView_->setObjectName("TimeView");
    timeView_->setDisplayFormat("HH:mm:ss");
    timeView_->setGeometry(0, calendarHeight, width, jxqt::TwipsToPixels(285));
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    cancel->setGeometry(jxqt::TwipsToPixels(10), below(2535), jxqt::TwipsToPixels(852),
                        jxqt::TwipsToPixels(252));
    ok_ = new QPushButton("Ok", this);
    ok_->setObjectName("cmdOk");
    // Kept as far from the right edge as the design has it.
    ok_->setGeometry(width - jxqt::TwipsToPixels(kCalendarWidth - 1410), below(2535),
                     jxqt::TwipsToPixels(852), jxqt::TwipsToPixels(252));
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, [this] { ClickOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
    // So that Enter confirms the picked date at once.
    connect(dateView_, &QCalendarWidget::clicked, this, [this] { ok_->setFocus(); });
}

void frmPopCal::DisplayDialog(double initial, int32_t left, int32_t top, double& answer) {
    picked_ = initial;
    move(jxqt::TwipsToPixels(left), jxqt::TwipsToPixels(top));
    const double days = std::floor(initial);
    dateView_->setSelectedDate(kDayZero.addDays(static_cast<qint64>(days)));
    const int seconds = static_cast<int>(std::lround((initial - days) * kSecondsPerDay));
    timeView_->setTime(QTime(0, 0).addSecs(seconds));
    jxqt::RunModal(*this);
    answer = picked_;
}

void frmPopCal::ClickOk() {
    const double days = static_cast<double>(kDayZero.daysTo(dateView_->selectedDate()));
    picked_ = days + QTime(0, 0).secsTo(timeView_->time()) / static_cast<double>(kSecondsPerDay);
    hide();
}

}  // namespace jxselect::qt
