/*
 * Creates the wizard's widgets with a name and a place in one call, and refreshes them from the
 * wizard's state without sending signals back. The Make functions leave ownership to the parent
 * widget. The Show functions compare first and then set the value with signals blocked, so a
 * refresh is not taken for a user's change. The time helpers convert between day numbers and
 * QTime.
 */
#pragma once
// Small helpers that make and refresh the wizard window's widgets; places and sizes in twips.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>
#include <QTimeEdit>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace jxselect::qt::wizard_widgets {

inline constexpr double kSecondsPerDay = 86400;
inline constexpr std::string_view kOrderLabel = "   O R D E R ";

// The time-of-day part of a day number, and back.
inline QTime TimeOfDay(double days) {
    // floor rounds down for negative numbers too, so the part stays from 0 up to 1: -1.25 gives
    // 0.75, shown as 18:00.
    const double part = days - std::floor(days);
    // Rounded to the nearest second, as a fraction of a day is seldom exact. A part that rounds up
    // to 86400 wraps round to 00:00:00.
    return QTime(0, 0).addSecs(static_cast<int>(std::lround(part * kSecondsPerDay)));
}
inline double DayFraction(const QTime& time) {
    // Whole seconds since midnight over the seconds of a day: 06:00 is 21600 / 86400 = 0.25. The
    // result carries no date.
    return QTime(0, 0).secsTo(time) / kSecondsPerDay;
}

inline QString Q(std::string_view text) {
    return jxqt::FromAnsi(std::string(text));
}

template <class T, class... Args>
T* Make(QWidget* parent, const char* name, double x, double y, double w, double h, Args&&... args) {
    // The parent goes last, so T needs a constructor that takes the extra arguments followed by
    // the parent. The parent then deletes the widget.
    T* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    jxqt::PlaceInTwips(*widget, x, y, w, h);
    return widget;
}

inline QPushButton* MakeButton(QWidget* parent, const char* name, std::string_view caption,
                               std::string_view tip, double x, double y, double w, double h) {
    QPushButton* button = Make<QPushButton>(parent, name, x, y, w, h, Q(caption));
    if (!tip.empty()) button->setToolTip(Q(tip));
    // Push buttons in a QDialog are auto-default, and Enter would otherwise press the one that has
    // the focus.
    button->setAutoDefault(false);
    return button;
}

// A time-of-day picker as the wizard shows its times.
inline QTimeEdit* MakeTimePicker(QWidget* parent, const char* name, std::string_view tip, double x, double y,
                                 double w, double h) {
    QTimeEdit* picker = Make<QTimeEdit>(parent, name, x, y, w, h);
    picker->setDisplayFormat("HH:mm:ss");
    picker->setToolTip(Q(tip));
    return picker;
}

// Leaves the caret alone when the text is already shown.
inline void ShowText(QLineEdit* box, const std::string& text) {
    const QString shown = Q(text);
    if (box->text() == shown) return;
    // setText would emit textChanged, and a handler would see the refresh as typing.
    QSignalBlocker block(box);
    box->setText(shown);
}

inline void ShowIndex(QComboBox* box, int index) {
    if (box->currentIndex() == index) return;
    // Without the block, currentIndexChanged would run for a choice the code itself made.
    QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

inline void ShowRow(QListWidget* list, int row) {
    if (list->currentRow() == row) return;
    QSignalBlocker block(list);
    list->setCurrentRow(row);
}

// The vertical "order" caption beside a pair of up and down arrows: one letter a line, centred.
class OrderCaption : public QLabel {
public:
    explicit OrderCaption(QWidget* parent) : QLabel(Q(kOrderLabel), parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Painting by hand bypasses the label's own greying, so the disabled colour is picked
        // here.
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Spaces are removed, leaving the five letters of "ORDER" from the spaced caption.
        const QString letters = text().simplified().remove(' ');
        const int line = fontMetrics().height();
        // The column is centred by its total height: five lines of 16 in a height of 100 start at
        // 10. If it is too tall, y is negative and both ends are cut off alike.
        int y = (height() - line * static_cast<int>(letters.size())) / 2;
        for (const QChar letter : letters) {
            painter.drawText(QRect(0, y, width(), line), Qt::AlignCenter, QString(letter));
            y += line;
        }
    }
};

inline QLabel* OrderLabel(QWidget* parent, const char* name, double x, double y, double h) {
    auto* label = new OrderCaption(parent);
    label->setObjectName(name);
    jxqt::PlaceInTwips(*label, x, y, 255, h);
    return label;
}

}  // namespace jxselect::qt::wizard_widgets
