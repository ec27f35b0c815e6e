/*
 * Drawing goes through surface_ into image_, and painting copies image_ to the window inside the
 * border. SyncSize keeps the image at the client size, and whatever reads the pixels flushes the
 * surface first, as drawing may still be pending there. A redraw put off by RedrawWhenSettled
 * waits until DrawIfDue runs from a paint, a mouse event or a read of the picture; Cls cancels it,
 * because it starts a new drawing.
 */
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
    // A resize keeps the old pixels: the first image holds the background too, not what memory held.
    image_.fill(jxqt::ToQColor(static_cast<uint32_t>(backColor_)));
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
    // Any value but BorderFixedSingle counts as no border. The border takes 2 pixels on each side,
    // so a control 236 pixels wide has a client width of 232, and the image must follow.
    borderStyle_ = style == BorderFixedSingle ? BorderFixedSingle : BorderNone;
    SyncSize();
    update();
}

// Fills no pixels itself: a new back colour reaches the image at the next Cls, or where SyncSize
// fills a grown image.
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
    DrawIfDue();
    surface_->Flush();
    return image_;
}

void ChartWidget::Cls() {
    SyncSize();
    // Pending drawing is dropped, since a later flush would put it on top of the cleared image.
    surface_->Discard();
    ++drawPasses_;
    drawnSize_ = image_.size();
    printPicture_ = QImage();
    drawnSinceResize_ = true;
    image_.fill(jxqt::ToQColor(static_cast<uint32_t>(backColor_)));
    update();
}

void ChartWidget::KeepPrintPicture(const std::function<void()>& finish) {
    SyncSize();
    surface_->Flush();
    // QImage shares its pixels until one copy is written to, so this keeps the picture cheaply
    // while finish draws on image_.
    const QImage shown = image_;
    const int level = surface_->SaveState();
    try {
        finish();
    } catch (...) {
        // What finish left pending must go before the image is put back, or it would land on the
        // restored picture. An older printPicture_ stays.
        surface_->Discard();
        surface_->RestoreState(level);
        image_ = shown;
        throw;
    }
    surface_->Flush();
    surface_->RestoreState(level);
    printPicture_ = image_;
    image_ = shown;
}

bool ChartWidget::HasPrintPicture() const {
    // Comes before the test, because a due redraw that calls Cls drops the print picture.
    DrawIfDue();
    return !printPicture_.isNull() && printPicture_.size() == image_.size() &&
           image_.size() == QSize(std::max(1, ClientWidth()), std::max(1, ClientHeight()));
}

WindowFont ChartWidget::OwnFont() const {
    return {screenMetrics_, ToLogicalFont(font_, Dpi())};
}

void ChartWidget::SyncSize() {
    const int width = ClientWidth(), height = ClientHeight();
    if (image_.width() != width || image_.height() != height) {
        // Pending drawing belongs to the old image and has to be in it before the copy.
        surface_->Flush();
        QImage resized(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
        resized.fill(jxqt::ToQColor(static_cast<uint32_t>(backColor_)));
        QPainter(&resized).drawImage(0, 0, image_);
        image_ = resized;
    }
    if (Scale().ClientWidth() != width || Scale().ClientHeight() != height)
        Scale().SetClientSize(width, height);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    DrawIfDue();
    surface_->Flush();
    QPainter painter(this);
    const int border = BorderWidth();
    if (border > 0) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = border;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
    painter.drawImage(border, border, paintsPrintPicture_ && HasPrintPicture() ? printPicture_ : image_);
}

void ChartWidget::resizeEvent(QResizeEvent*) {
    SyncSize();
    OnResize();
}

void ChartWidget::RedrawWhenSettled(std::function<void()> redraw) {
    drawnSinceResize_ = false;
    redraw_ = std::move(redraw);
    update();
}

void ChartWidget::DrawIfDue() const {
    // Reading what was drawn draws what is due: the widget itself is never a const object.
    auto& self = const_cast<ChartWidget&>(*this);
    if (drawsHeld_ > 0) return;
    self.RedrawIfDue();
}

void ChartWidget::RedrawIfDue() {
    if (drawnSinceResize_ || !redraw_) return;
    // Set before redraw_ runs, so that a DrawIfDue reached from within the redraw returns at once
    // instead of starting it again.
    drawnSinceResize_ = true;
    // Resized back to the size it was drawn at, or told of a size it was drawn at already.
    SyncSize();
    if (image_.size() == drawnSize_) return;
    redraw_();
}

namespace {
// With a border of 2, a widget x of 10 is client x 8; over the left border the result is negative.
float ClientX(const QMouseEvent* e, int border) {
    return static_cast<float>(e->position().x() - border);
}
float ClientY(const QMouseEvent* e, int border) {
    return static_cast<float>(e->position().y() - border);
}
}  // namespace

// The mouse works on the chart as drawn at the control's size: a redraw a resize left comes first.
void ChartWidget::mousePressEvent(QMouseEvent* e) {
    DrawIfDue();
    OnMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), ClientX(e, BorderWidth()),
                ClientY(e, BorderWidth()));
}

void ChartWidget::mouseMoveEvent(QMouseEvent* e) {
    DrawIfDue();
    OnMouseMove(ButtonOf(e->buttons()), ShiftOf(e->modifiers()), ClientX(e, BorderWidth()),
                ClientY(e, BorderWidth()));
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* e) {
    DrawIfDue();
    OnMouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()), ClientX(e, BorderWidth()),
              ClientY(e, BorderWidth()));
}

void ChartWidget::keyPressEvent(QKeyEvent* e) {
    OnKeyDown(KeyCodeOf(e->key()), ShiftOf(e->modifiers()));
    const QByteArray typed = e->text().toLatin1();
    // Keys such as the arrows give no text and raise no OnKeyPress. The unsigned cast keeps codes
    // above 127 positive: 0xE9 arrives as 233, not -23.
    if (typed.size() == 1) OnKeyPress(static_cast<unsigned char>(typed[0]));
}

void ChartWidget::keyReleaseEvent(QKeyEvent* e) {
    OnKeyUp(KeyCodeOf(e->key()), ShiftOf(e->modifiers()));
}

}  // namespace jxcharts::qt
