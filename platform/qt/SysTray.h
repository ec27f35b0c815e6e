#pragma once
// The icon of a program in the notification area: its picture, tip text and mouse events, and the
// parent window it minimises and restores. Where the desktop has no notification area (the
// offscreen platform) it keeps the same state and raises the same events, so programs run and
// tests drive it through IconMessage.
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QSystemTrayIcon;
class QWidget;

namespace jxqt {

class SysTray : public QObject {
    Q_OBJECT
public:
    // The mouse messages that reach the icon.
    enum Message {
        LeftDown = 0x201,
        LeftUp = 0x202,
        LeftDoubleClick = 0x203,
        RightDown = 0x204,
        RightUp = 0x205,
        RightDoubleClick = 0x206,
        MiddleDown = 0x207,
        MiddleUp = 0x208,
        MiddleDoubleClick = 0x209,
    };

    // Whether the desktop has a notification area at all. Without one a program that would live
    // there shows its main window instead, so that it stays in reach.
    static bool Available();
    static void SetAvailableForTesting(std::optional<bool> available);

    explicit SysTray(QObject* parent = nullptr);
    ~SysTray() override;

    void setParentForm(QWidget* window) { parentForm_ = window; }
    QWidget* ParentForm() const { return parentForm_; }
    const QIcon& Icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    const QString& ToolTip() const { return toolTip_; }
    // The tip shows at most 63 characters.
    void setToolTip(const QString& text);
    QString ShownToolTip() const;

    // Minimises and shows the parent window, then shows the icon. Error 91 without a parent.
    void NotifyAdd();
    void NotifyRemove();
    bool Added() const { return added_; }
    void RestoreWindow(bool alwaysOnTop);
    void SetAlwaysOnTop(bool state);

    // One mouse message on the icon: raises MouseDown or MouseUp with button 1 (left), 2 (right)
    // or 4 (middle); double clicks raise nothing. Messages that come while a handler still runs
    // are dropped, so handlers that open a menu never nest.
    void IconMessage(int message, int shift = 0);

signals:
    void MouseDown(int button, int shift);
    void MouseUp(int button, int shift);
    void ToolTipChange(const QString& newToolTip);
    void IconChange(const QIcon& newIcon);

private:
    void Update();

    QPointer<QWidget> parentForm_;
    QIcon icon_;
    QString toolTip_;
    bool added_ = false;
    bool busy_ = false;
    QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace jxqt
