#pragma once
// The progress display of the progress and splash windows: a status text (lines split at CR LF)
// over a bar that fills from a minimum to a maximum. Its stripes move while it is shown, on a timer,
// so the caller never waits on it; the caller lets the event loop run to repaint.
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace jxqt {

class ProgressAnimation : public QWidget {
    Q_OBJECT
public:
    // Status text alignment: 0 left, 1 right, 2 centred.
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit ProgressAnimation(QWidget* parent = nullptr);

    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    // The value reads back as it was set; only the bar is held inside the range.
    int32_t Value() const { return value_; }
    void setMin(int32_t value);
    void setMax(int32_t value);
    void setValue(int32_t value);
    // How far the bar is filled, 0 to 1 (0 when the range is empty).
    double Fraction() const;

    const QString& StatusText() const { return statusText_; }
    void setStatusText(const QString& text);
    int StatusTextAlignment() const { return alignment_; }
    void setStatusTextAlignment(int alignment);
    // Blue-green-red colours: the bar's background and the status text's background.
    uint32_t WindowBackColor() const { return windowBackColor_; }
    void setWindowBackColor(uint32_t color);
    uint32_t CaptionBackColor() const { return captionBackColor_; }
    void setCaptionBackColor(uint32_t color);

    bool Animating() const { return timer_.isActive(); }
    // Off: the status text alone, no bar.
    bool BarShown() const { return barShown_; }
    void setBarShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Repaints now when still, else with the next frame.
    void Changed();

    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t value_ = 0;
    QString statusText_;
    int alignment_ = AlignLeft;
    uint32_t windowBackColor_ = 0x8000000F;  // button face
    uint32_t captionBackColor_ = 0x8000000F;
    QTimer timer_;
    int phase_ = 0;
    bool barShown_ = true;
};

}  // namespace jxqt
