/*
 * Shows a text tip once the pointer has rested on a registered widget or on a rectangle of it.
 * AddTool installs the object as the widget's event filter; mouse moves then pick a tool into
 * pending_ and restart delay_, whose timeout runs ShowPending, and visible_ later runs Hide.
 * pending_ points into tools_, whose map nodes stay put while others are added, so it must be
 * cleared before its own entry is erased. Without a tip window the tools and settings are still
 * kept, but nothing is shown.
 */
#include "platform/qt/cToolTip.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>

#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"

namespace jxqt {

// The tip itself: never takes the mouse, drawn as a rectangle or a balloon with a pointer.
class TipWindow : public QWidget {
public:
    TipWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
        // ShowWithoutActivating leaves the keyboard focus where it was, and the translucent
        // background lets the area around a balloon's outline show through.
        setObjectName("cToolTipWindow");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    void Present(const QString& text, int maxWidth, bool balloon, const QColor& fore, const QColor& back) {
        text_ = text;
        balloon_ = balloon;
        fore_ = fore;
        back_ = back;
        // Measures with the same wrap flag that paintEvent draws with, so the lines break alike. A
        // text of 100 by 15 pixels gives a window of 110 by 25, or 110 by 37 as a balloon, whose
        // pointer takes the top 12 rows.
        const QRect bounds =
            fontMetrics().boundingRect(QRect(0, 0, std::max(maxWidth, 10), 10000), Qt::TextWordWrap, text_);
        textSize_ = bounds.size();
        resize(textSize_.width() + 2 * kPad, textSize_.height() + 2 * kPad + (balloon_ ? kPointer : 0));
        update();
    }
    const QString& Text() const { return text_; }
    bool Balloon() const { return balloon_; }

    static constexpr int kPad = 5;
    static constexpr int kPointer = 12;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, balloon_);
        painter.setPen(fore_);
        painter.setBrush(back_);
        // The half-pixel offset centres the one-pixel outline on a pixel row, and the size less
        // one keeps the right and bottom edges inside the window.
        const QRectF body(0.5, (balloon_ ? kPointer : 0) + 0.5, width() - 1.0,
                          height() - (balloon_ ? kPointer : 0) - 1.0);
        if (balloon_) {
            QPainterPath shape;
            shape.addRoundedRect(body, 6, 6);
            QPainterPath pointer;
            // The pointer's base lies one pixel inside the body so that the two shapes overlap and
            // unite into one outline, with no line between them.
            pointer.moveTo(14, body.top() + 1);
            pointer.lineTo(10, 0.5);
            pointer.lineTo(26, body.top() + 1);
            pointer.closeSubpath();
            painter.drawPath(shape.united(pointer));
        } else {
            painter.drawRect(body);
        }
        painter.drawText(QRect(kPad, (balloon_ ? kPointer : 0) + kPad, textSize_.width(), textSize_.height()),
                         Qt::TextWordWrap, text_);
    }

private:
    QString text_;
    bool balloon_ = false;
    QColor fore_, back_;
    QSize textSize_;
};

cToolTip::cToolTip() {
    // A QWidget can't be made without a QApplication, so tip_ may stay null and its users test it
    // first.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) tip_ = std::make_unique<TipWindow>();
    delay_.setSingleShot(true);
    visible_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &cToolTip::ShowPending);
    connect(&visible_, &QTimer::timeout, this, &cToolTip::Hide);
    setStyle(StandardStyle);
    setTipWidth(300);
    setBkColor(0xEEFFFF);
    setTxtColor(0);
    setDelayTime(500);
    setVisibleTime(2000);
}

cToolTip::~cToolTip() {
    // A widget with several tools is met several times; removing a filter that is already gone
    // does nothing. The QPointer is null for a widget destroyed earlier, while the raw pointer in
    // the key would dangle.
    for (auto& [key, tool] : tools_)
        if (tool.window) tool.window->removeEventFilter(this);
}

void cToolTip::setTxtColor(int32_t color) {
    txtColor_ = color;
    if (tip_) tip_->update();
}
void cToolTip::setBkColor(int32_t color) {
    bkColor_ = color;
    if (tip_) tip_->update();
}
void cToolTip::setVisibleTime(int32_t ms) {
    visibleTime_ = ms;
}
void cToolTip::setDelayTime(int32_t ms) {
    delayTime_ = ms;
}
void cToolTip::setTipWidth(int32_t pixels) {
    tipWidth_ = pixels;
}

void cToolTip::setAlwaysOnTop(bool onTop) {
    alwaysOnTop_ = onTop;
    if (tip_ && onTop) tip_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void cToolTip::setStyle(int32_t style) {
    // Another code is kept for Style() to return, but balloon_ keeps the last valid shape. A tip
    // on screen is presented again because its size depends on the shape, which also restarts its
    // visible time.
    style_ = style;
    if (!tip_ || (style != StandardStyle && style != BalloonStyle)) return;
    balloon_ = style == BalloonStyle;
    if (tip_->isVisible()) ShowPending();
}

bool cToolTip::IsBalloon() const {
    return balloon_;
}

// Using a key again replaces the tool in place, so pending_ stays valid. Mouse tracking is needed
// for moves to arrive with no button down; installing the filter twice on one widget still leaves
// a single one.
void cToolTip::AddTool(QWidget* window, int32_t id, Tool tool) {
    if (!window) return;
    window->setMouseTracking(true);
    window->installEventFilter(this);
    tools_[{window, id}] = std::move(tool);
}

void cToolTip::SetToolTipObj(QWidget* window, const std::string& text, bool centred) {
    AddTool(window, kWholeWidget, Tool{window, QRect(), text, centred});
}

void cToolTip::SetToolTipItem(QWidget* window, int32_t id, int32_t left, int32_t top, int32_t right,
                              int32_t bottom, const std::string& text, bool centred) {
    // Right and bottom are exclusive here but a QRect's corners are inclusive: left 10 and right
    // 20 cover pixels 10 to 19.
    AddTool(window, id, Tool{window, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), text, centred});
}

void cToolTip::DelToolTip(QWidget* window, int32_t id) {
    const auto found = tools_.find({window, id < 0 ? kWholeWidget : id});
    if (found == tools_.end()) return;
    // Must come before the erase, or the running delay would end in ShowPending reading a freed
    // tool. The event filter stays on the widget, where its other tools may need it.
    if (pending_ == &found->second) {
        Hide();
        pending_ = nullptr;
    }
    tools_.erase(found);
}

void cToolTip::AjustItemRect(QWidget* window, int32_t id, int32_t left, int32_t top, int32_t right,
                             int32_t bottom) {
    // An unknown identifier is ignored. A tip already on screen doesn't move; the next mouse move
    // is judged by the new rectangle.
    const auto found = tools_.find({window, id});
    if (found != tools_.end()) found->second.rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// A rectangle wins over the whole-widget tool, which is why that one is only remembered until the
// loop ends. Where rectangles overlap, the lowest identifier wins, as the map is ordered by widget
// and then identifier.
const cToolTip::Tool* cToolTip::ToolAt(QWidget* window, const QPoint& at) const {
    const Tool* whole = nullptr;
    for (const auto& [key, tool] : tools_) {
        if (key.first != window) continue;
        if (tool.rect.isNull()) {
            whole = &tool;
        } else if (tool.rect.contains(at)) {
            return &tool;
        }
    }
    return whole;
}

// Answers false for each event, so the widget still handles it as usual.
bool cToolTip::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const Tool* tool = ToolAt(window, at);
            // Moving to another tool, or off them all, takes the old tip down at once; moving
            // within the same tool leaves it up.
            if (tool != pending_) {
                Hide();
                pending_ = tool;
            }
            pendingAt_ = window->mapToGlobal(at);
            // Each move while no tip is up restarts the delay, so the pointer has to rest for the
            // whole of it. That includes moves after a tip has timed out, since Hide keeps
            // pending_: the same tip can then come up again.
            if (pending_ && !IsShowing()) {
                const int wait = delayTime_ >= 0
                                     ? delayTime_
                                     : QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
                delay_.start(wait);
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            Hide();
            pending_ = nullptr;
            break;
        default: break;
    }
    return false;
}

void cToolTip::ShowPending() {
    // The widget may have been destroyed while the delay ran.
    if (!tip_ || !pending_ || !pending_->window) return;
    tip_->Present(FromAnsi(pending_->text), tipWidth_, balloon_, ToQColor(static_cast<uint32_t>(txtColor_)),
                  ToQColor(static_cast<uint32_t>(bkColor_)));
    QPoint place = pendingAt_ + QPoint(0, 18);
    // Relies on Present having sized the tip. For an area 100 pixels wide and a tip of 40, the
    // left edge is 49 - 20 = 29 in the widget's coordinates.
    if (pending_->centred) {
        const QRect area = pending_->rect.isNull() ? pending_->window->rect() : pending_->rect;
        place =
            pending_->window->mapToGlobal(QPoint(area.center().x() - tip_->width() / 2, area.bottom() + 2));
    }
    tip_->move(place);
    tip_->show();
    tip_->raise();
    // The platform's own time, when asked for, is ten seconds as Qt's tips keep.
    visible_.start(visibleTime_ >= 0 ? visibleTime_ : 10000);
}

// Leaves pending_ alone; callers that are done with the tool clear it themselves.
void cToolTip::Hide() {
    delay_.stop();
    visible_.stop();
    if (tip_) tip_->hide();
}

bool cToolTip::IsShowing() const {
    return tip_ && tip_->isVisible();
}

std::string cToolTip::ShownText() const {
    return IsShowing() ? ToAnsi(tip_->Text()) : std::string();
}

QWidget* cToolTip::Window() const {
    return tip_.get();
}

}  // namespace jxqt
