#pragma once
// The widget under every chart control: a persistent back image that the control draws on
// (what is drawn stays until Cls), repainted to the window; the surface properties BackColor,
// ForeColor, Enabled, Font and BorderStyle; the control host; mouse and key input in the
// system's button, shift and key numbers.
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "charts/chart_module/TextMeasure.h"
#include "charts/host/ControlHost.h"
#include "charts/qt/QtSurfaces.h"
#include "platform/qt/Colors.h"
#include "platform/qt/InputCodes.h"

namespace jxcharts::qt {

// The fore colour a new chart control starts with: the system button text colour.
inline constexpr Color kSystemButtonText = static_cast<Color>(jxqt::vbButtonText);

enum BorderStyleConstants : int16_t { BorderNone = 0, BorderFixedSingle = 1 };

class ChartWidget : public QWidget, public ControlHost {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    Color BackColor() const { return backColor_; }
    void setBackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color color);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font);
    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t style);

    // The inner size in pixels, inside the border.
    int32_t ClientWidth() const { return std::max(0, width() - 2 * BorderWidth()); }
    int32_t ClientHeight() const { return std::max(0, height() - 2 * BorderWidth()); }

    // The control's own surface: the back image, in the surface's font and colours. A hidden
    // widget gets no resize events, so the image and the pixel scale catch up with the client
    // size here, in Cls and in BackImage.
    DrawSurface& OwnSurface();
    // Fills the back image with BackColor.
    void Cls();
    const QImage& BackImage();
    void SyncSize();
    // The control window's own font, for measuring texts as the window shows them.
    WindowFont OwnFont() const;
    int32_t Dpi() const { return 96; }

    // How many drawing passes the control has begun (each clears the surface first); counting
    // draws nothing that is due.
    int64_t DrawPasses() const { return drawPasses_; }
    // The picture that prints in place of the back image: the back image as it stands, with what
    // `finish` draws on the surface added, while the back image and the surface's drawing state stay
    // as they were. It lasts until the next Cls and fits only while the client size stays.
    void KeepPrintPicture(const std::function<void()>& finish);
    bool HasPrintPicture() const;
    // While set, the widget paints its print picture, when it has one that fits, for the back image.
    void setPaintsPrintPicture(bool paints) { paintsPrintPicture_ = paints; }
    // Runs the redraw a resize left for later (RedrawWhenSettled), if any. Whatever reads or adds
    // to what the control drew (its picture, positions of points, markers and cursor, the layout,
    // the mouse) calls it first, so it sees the drawing at the control's size.
    void DrawIfDue() const;

protected:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; X and Y in client pixels.
    virtual void OnMouseDown(int16_t, int16_t, float, float) {}
    virtual void OnMouseMove(int16_t, int16_t, float, float) {}
    virtual void OnMouseUp(int16_t, int16_t, float, float) {}
    virtual void OnKeyDown(int16_t, int16_t) {}
    virtual void OnKeyPress(int16_t) {}
    virtual void OnKeyUp(int16_t, int16_t) {}
    // After the client size changed; the back image has the new size.
    virtual void OnResize() {}
    // Runs redraw before the control is next seen (painted, grabbed, printed or its picture read),
    // unless the control is drawn anew (Cls) before then: a control resized several times while
    // its window is laid out, or while hidden, draws once, at the size it is seen at.
    void RedrawWhenSettled(std::function<void()> redraw);
    // While one lives, reading what the control drew draws nothing: for the control's own steps
    // that lay it out between drawings.
    class HoldDraws {
    public:
        explicit HoldDraws(ChartWidget& control) : control_(control) { ++control_.drawsHeld_; }
        ~HoldDraws() { --control_.drawsHeld_; }
        HoldDraws(const HoldDraws&) = delete;
        HoldDraws& operator=(const HoldDraws&) = delete;

    private:
        ChartWidget& control_;
    };

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ApplySurfaceDefaults();
    void RedrawIfDue();
    int32_t BorderWidth() const { return borderStyle_ == BorderFixedSingle ? 2 : 0; }

    Color backColor_ = kWhite;
    Color foreColor_ = kBlack;
    StdFont font_;
    int16_t borderStyle_ = BorderNone;
    QImage image_;
    QImage printPicture_;
    bool paintsPrintPicture_ = false;
    int64_t drawPasses_ = 0;
    std::unique_ptr<QtImageSurface> surface_;
    bool drawnSinceResize_ = true;
    QSize drawnSize_;
    std::function<void()> redraw_;
    int drawsHeld_ = 0;
    QtTextMetrics screenMetrics_;
};

using jxqt::ButtonOf;
using jxqt::KeyCodeOf;
using jxqt::ShiftOf;

}  // namespace jxcharts::qt
