#include "charts/qt/ChartWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/qt/Colors.h"

namespace jxcharts::qt {

ChartWidget::ChartWidget(QWidget* parent)
    : QWidget(parent),
      image_(1, 1, QImage::Format_RGB32),
      surface_(std::make_unique<QtImageSurface>(image_)) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    surface_->SetChangedHandler([this] { update(); });
    SyncSize();
    ApplySurfaceDefaults();
}

ChartWidget::~ChartWidget() = default;

void ChartWidget::setBackColor(Color color) {
    backColor_ = color;
    ApplySurfaceDefaults();
}

void ChartWidget::setForeColor(Color color) {
    foreColor_ = color;
    ApplySurfaceDefaults();
}

void ChartWidget::setFont(const StdFont& font) {
    font_ = font;
    ApplySurfaceDefaults();
}

void ChartWidget::setBorderStyle(int16_t style) {
    borderStyle_ = style == BorderFixedSingle ? BorderFixedSingle : BorderNone;
    SyncSize();
    update();
}

void ChartWidget::ApplySurfaceDefaults() {
    surface_->SelectFont(ToLogicalFont(font_, Dpi()));
    surface_->SetTextColor(foreColor_);
    surface_->SetBackgroundColor(backColor_);
}

DrawSurface& ChartWidget::OwnSurface() {
    SyncSize();
    return *surface_;
}

const QImage& ChartWidget::BackImage() {
    SyncSize();
    return image_;
}

void ChartWidget::Cls() {
    SyncSize();
    image_.fill(jxqt::ToQColor(static_cast<uint32_t>(backColor_)));
    update();
}

WindowFont ChartWidget::OwnFont() const {
    return {screenMetrics_, ToLogicalFont(font_, Dpi())};
}

void ChartWidget::SyncSize() {
    const int width = ClientWidth(), height = ClientHeight();
    if (image_.width() != width || image_.height() != height) {
        QImage resized(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
        resized.fill(jxqt::ToQColor(static_cast<uint32_t>(backColor_)));
        QPainter(&resized).drawImage(0, 0, image_);
        image_ = resized;
    }
    if (Scale().ClientWidth() != width || Scale().ClientHeight() != height)
        Scale().SetClientSize(width, height);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int border = BorderWidth();
    if (border > 0) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = border;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
    painter.drawImage(border, border, image_);
}

void ChartWidget::resizeEvent(QResizeEvent*) {
    SyncSize();
    OnResize();
}

namespace {
float ClientX(const QMouseEvent* e, int border) {
    return static_cast<float>(e->position().x() - border);
}
float ClientY(const QMouseEvent* e, int border) {
    return static_cast<float>(e->position().y() - border);
}
}  // namespace

void ChartWidget::mousePressEvent(QMouseEvent* e) {
    OnMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), ClientX(e, BorderWidth()),
                ClientY(e, BorderWidth()));
}

void ChartWidget::mouseMoveEvent(QMouseEvent* e) {
    OnMouseMove(ButtonOf(e->buttons()), ShiftOf(e->modifiers()), ClientX(e, BorderWidth()),
                ClientY(e, BorderWidth()));
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* e) {
    OnMouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()), ClientX(e, BorderWidth()),
              ClientY(e, BorderWidth()));
}

void ChartWidget::keyPressEvent(QKeyEvent* e) {
    OnKeyDown(KeyCodeOf(e->key()), ShiftOf(e->modifiers()));
    const QByteArray typed = e->text().toLatin1();
    if (typed.size() == 1) OnKeyPress(static_cast<unsigned char>(typed[0]));
}

void ChartWidget::keyReleaseEvent(QKeyEvent* e) {
    OnKeyUp(KeyCodeOf(e->key()), ShiftOf(e->modifiers()));
}

int16_t KeyCodeOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<int16_t>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    struct Pair {
        int qt;
        int16_t code;
    };
    static constexpr Pair kKeys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
    };
    for (const Pair& pair : kKeys)
        if (pair.qt == qtKey) return pair.code;
    return 0;
}

int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
    return static_cast<int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                (modifiers & Qt::ControlModifier ? 2 : 0) |
                                (modifiers & Qt::AltModifier ? 4 : 0));
}

int16_t ButtonOf(Qt::MouseButtons buttons) {
    return static_cast<int16_t>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                                (buttons & Qt::MiddleButton ? 4 : 0));
}

}  // namespace jxcharts::qt
