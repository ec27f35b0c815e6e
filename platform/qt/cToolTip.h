#pragma once
// A tip, rectangular or balloon-shaped, shown over a whole widget or over a rectangle of it after the
// pointer rests there, with its own colours, width and timing. One object owns one tip window and any
// number of tools, each keyed by its widget and an identifier.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QWidget;

namespace jxqt {

class TipWindow;

class cToolTip : public QObject {
    Q_OBJECT
public:
    enum Styles : int32_t { StandardStyle = 1, BalloonStyle = 2 };

    // Without a running application there is no tip window: property writes then only store.
    cToolTip();
    ~cToolTip() override;

    // Blue-green-red colours.
    int32_t TxtColor() const { return txtColor_; }
    void setTxtColor(int32_t color);
    int32_t BkColor() const { return bkColor_; }
    void setBkColor(int32_t color);
    // Milliseconds a tip stays up / the pointer must rest first; -1 the platform's own time.
    int32_t VisibleTime() const { return visibleTime_; }
    void setVisibleTime(int32_t ms);
    int32_t DelayTime() const { return delayTime_; }
    void setDelayTime(int32_t ms);
    // Longer texts wrap at this many pixels.
    int32_t TipWidth() const { return tipWidth_; }
    void setTipWidth(int32_t pixels);
    bool AlwaysOnTop() const { return alwaysOnTop_; }
    void setAlwaysOnTop(bool onTop);
    // 1 rectangle, 2 balloon; another code is stored and changes nothing.
    int32_t Style() const { return style_; }
    void setStyle(int32_t style);

    // A tool over the whole widget.
    void SetToolTipObj(QWidget* window, const std::string& text, bool centred = false);
    // A tool over a rectangle of the widget (its own coordinates), under an identifier.
    void SetToolTipItem(QWidget* window, int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        const std::string& text, bool centred = false);
    // An identifier below 0 removes the whole-widget tool.
    void DelToolTip(QWidget* window, int32_t id);
    void AjustItemRect(QWidget* window, int32_t id, int32_t left, int32_t top, int32_t right, int32_t bottom);

    // What is shown now (tests, screenshots).
    bool HasWindow() const { return tip_ != nullptr; }
    // The tip window's shape.
    bool IsBalloon() const;
    bool IsShowing() const;
    std::string ShownText() const;
    QWidget* Window() const;
    size_t ToolCount() const { return tools_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QPointer<QWidget> window;
        QRect rect;  // empty: the whole widget
        std::string text;
        bool centred = false;
    };
    using Key = std::pair<QWidget*, int32_t>;
    static constexpr int32_t kWholeWidget = -1;

    void AddTool(QWidget* window, int32_t id, Tool tool);
    const Tool* ToolAt(QWidget* window, const QPoint& at) const;
    void ShowPending();
    void Hide();

    int32_t txtColor_ = 0;
    int32_t bkColor_ = 0xEEFFFF;
    int32_t visibleTime_ = 2000;
    int32_t delayTime_ = 500;
    int32_t tipWidth_ = 300;
    bool alwaysOnTop_ = false;
    int32_t style_ = StandardStyle;
    bool balloon_ = false;  // the window's shape, which only codes 1 and 2 change

    std::unique_ptr<TipWindow> tip_;
    std::map<Key, Tool> tools_;
    QTimer delay_;
    QTimer visible_;
    const Tool* pending_ = nullptr;
    QPoint pendingAt_;
};

}  // namespace jxqt
