#include "platform/qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "platform/qt/Units.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace jxqt {
namespace {

#define JX_PLACEMENT_VALUES(X) \
    X("Height", height)        \
    X("Left", left)            \
    X("Top", top)              \
    X("Width", width)

std::optional<int> WholeNumber(const registry::Key& key, std::string_view name) {
    std::optional<registry::Value> value = key.QueryValue(name);
    if (!value) return std::nullopt;
    if (value->type == registry::ValueType::DWord) return static_cast<int>(value->number);
    std::string text = value->text.substr(0, value->text.find('\0'));
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

QRect AvailableScreen(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The platform's frame around the window; none before it has a native window.
QMargins FrameMargins(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native ? native->frameMargins() : QMargins();
}

int ToPixels(int twips) {
    return TwipsToPixels(twips, ScreenDpi());
}
int ToTwips(int pixels) {
    return static_cast<int>(vb::RoundHalfEven(PixelsToTwips(pixels, ScreenDpi())));
}

}  // namespace

WindowPlacement ReadWindowPlacement(std::string_view keyPath, WindowPlacement defaults,
                                    std::string_view stateName) {
    WindowPlacement placement = defaults;
    try {
        std::optional<registry::Key> key = registry::OpenKey(keyPath);
        if (!key) return placement;
#define JX_READ_VALUE(name, member) \
    if (auto n = WholeNumber(*key, name)) placement.member = *n;
        JX_PLACEMENT_VALUES(JX_READ_VALUE)
        JX_READ_VALUE(stateName, windowState)
#undef JX_READ_VALUE
    } catch (const vb::Error&) {
        return defaults;
    }
    return placement;
}

void WriteWindowPlacement(std::string_view keyPath, const WindowPlacement& placement,
                          std::string_view stateName) {
    try {
        registry::Key key = registry::CreateKey(keyPath);
#define JX_WRITE_VALUE(name, member) \
    key.SetString(name, std::to_string(std::clamp(placement.member, -32768, 32767)));
        JX_PLACEMENT_VALUES(JX_WRITE_VALUE)
        JX_WRITE_VALUE(stateName, windowState)
#undef JX_WRITE_VALUE
    } catch (const vb::Error&) {
        // Placement is a convenience: a store that can't be written must not fail the window's close.
    }
}

WindowPlacement PlacementOf(const QWidget& window) {
    QRect normal = window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    if (!normal.isValid()) normal = window.geometry();
    WindowPlacement placement;
    placement.left = ToTwips(normal.left());
    placement.top = ToTwips(normal.top());
    placement.width = ToTwips(normal.width());
    placement.height = ToTwips(normal.height());
    placement.windowState = window.isMinimized()   ? vbMinimized
                            : window.isMaximized() ? vbMaximized
                                                   : vbNormal;
    return placement;
}

QRect NormalFrameRect(const QWidget& window) {
    const bool restored = !window.isMaximized() && !window.isMinimized() && !window.isFullScreen();
    QRect normal = restored ? window.geometry() : window.normalGeometry();
    if (!normal.isValid()) normal = window.geometry();
    return normal.marginsAdded(FrameMargins(window));
}

void SetFrameRect(QWidget& window, const QRect& frame) {
    // The frame's size is known once the platform has a window for it.
    (void)window.winId();
    window.setGeometry(frame.marginsRemoved(FrameMargins(window)));
}

void ApplyPlacement(QWidget& window, const WindowPlacement& placement, const PlacementRules& rules) {
    QRect screen = AvailableScreen(window);
    QSize minimum(ToPixels(rules.minimumTwips.width()), ToPixels(rules.minimumTwips.height()));
    window.setMinimumSize(minimum.boundedTo(screen.size()));
    window.setMaximumSize(screen.size());

    QSize size(ToPixels(std::max(placement.width, rules.minimumTwips.width())),
               ToPixels(std::max(placement.height, rules.minimumTwips.height())));
    size = size.boundedTo(screen.size());
    QPoint topLeft = rules.centred ? QPoint(screen.left() + (screen.width() - size.width()) / 2,
                                            screen.top() + (screen.height() - size.height()) / 2)
                                   : QPoint(ToPixels(placement.left), ToPixels(placement.top));
    topLeft.setX(std::clamp(topLeft.x(), screen.left(), screen.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), screen.top(), screen.bottom() + 1 - size.height()));
    window.setGeometry(QRect(topLeft, size));
    window.setWindowState(placement.windowState == vbMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

}  // namespace jxqt
