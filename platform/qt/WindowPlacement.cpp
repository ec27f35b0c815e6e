/*
 * Carries a window's place between the settings store, in twips, and the widget, in pixels.
 * PlacementOf and WriteWindowPlacement are the saving side, ReadWindowPlacement and ApplyPlacement
 * the opening side. NormalFrameRect and SetFrameRect work in pixels on the outer rectangle, adding
 * or removing the platform's frame around the geometry Qt keeps without it.
 */
#include "platform/qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/qt/Units.h"
#include "platform/registry/WindowPlacement.h"
#include "platform/vb/Rounding.h"

namespace jxqt {
namespace {

QRect AvailableScreen(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The platform's frame around the window; none before it has a native window.
QMargins FrameMargins(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    return native ? native->frameMargins() : QMargins();
}

}  // namespace

WindowPlacement ReadWindowPlacement(std::string_view keyPath, WindowPlacement defaults,
                                    std::string_view stateName) {
    const registry::StoredPlacement stored = registry::ReadStoredPlacement(keyPath, stateName);
    // Each value falls back by itself, so a stored width is used even when the left edge is
    // missing.
    return {stored.left.value_or(defaults.left), stored.top.value_or(defaults.top),
            stored.width.value_or(defaults.width), stored.height.value_or(defaults.height),
            stored.state.value_or(defaults.windowState)};
}

void WriteWindowPlacement(std::string_view keyPath, const WindowPlacement& placement,
                          std::string_view stateName) {
    // A value out of range is cut, not refused: 40000 twips are stored as 32767, about 2184 pixels
    // at 96 dpi.
    const auto kept = [](int value) { return std::clamp(value, -32768, 32767); };
    registry::WriteStoredPlacement(keyPath,
                                   {kept(placement.left), kept(placement.top), kept(placement.width),
                                    kept(placement.height), kept(placement.windowState)},
                                   stateName);
}

WindowPlacement PlacementOf(const QWidget& window) {
    // A maximised or minimised window's own geometry is not the one to restore, so the normal one
    // is read instead; if Qt has no valid one, the current geometry stands in.
    QRect normal = window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    if (!normal.isValid()) normal = window.geometry();
    WindowPlacement placement;
    placement.left = PixelsToWholeTwips(normal.left());
    placement.top = PixelsToWholeTwips(normal.top());
    placement.width = PixelsToWholeTwips(normal.width());
    placement.height = PixelsToWholeTwips(normal.height());
    // A window can be minimised and maximised at once; minimised is tested first and wins.
    placement.windowState = window.isMinimized()   ? vbMinimized
                            : window.isMaximized() ? vbMaximized
                                                   : vbNormal;
    return placement;
}

QRect NormalFrameRect(const QWidget& window) {
    // Full screen counts as not restored here, so its normal rectangle is used too.
    const bool restored = !window.isMaximized() && !window.isMinimized() && !window.isFullScreen();
    QRect normal = restored ? window.geometry() : window.normalGeometry();
    if (!normal.isValid()) normal = window.geometry();
    return normal.marginsAdded(FrameMargins(window));
}

void SetFrameRect(QWidget& window, const QRect& frame) {
    // The frame's size is known once the platform has a window for it.
    (void)window.winId();
    // With margins of 8 left, right and below and 31 above, a frame of 816 by 639 at 0, 0 leaves a
    // geometry of 800 by 600 at 8, 31.
    window.setGeometry(frame.marginsRemoved(FrameMargins(window)));
}

void ApplyPlacement(QWidget& window, const WindowPlacement& placement, const PlacementRules& rules) {
    QRect screen = AvailableScreen(window);
    QSize minimum(TwipsToPixels(rules.minimumTwips.width()), TwipsToPixels(rules.minimumTwips.height()));
    // The minimum is cut to the screen so that it never exceeds the maximum set next.
    window.setMinimumSize(minimum.boundedTo(screen.size()));
    window.setMaximumSize(screen.size());

    QSize size(TwipsToPixels(std::max(placement.width, rules.minimumTwips.width())),
               TwipsToPixels(std::max(placement.height, rules.minimumTwips.height())));
    // This must come before the position is worked out: a size larger than the screen would put
    // the upper limits of the clamps below their lower ones, which std::clamp does not allow.
    size = size.boundedTo(screen.size());
    QPoint topLeft = rules.centred ? QPoint(screen.left() + (screen.width() - size.width()) / 2,
                                            screen.top() + (screen.height() - size.height()) / 2)
                                   : QPoint(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
    // QRect::right() is the last pixel inside, hence the +1: on a screen from 0 to 1919 a window
    // 800 wide can start at 1120 at most.
    topLeft.setX(std::clamp(topLeft.x(), screen.left(), screen.right() + 1 - size.width()));
    topLeft.setY(std::clamp(topLeft.y(), screen.top(), screen.bottom() + 1 - size.height()));
    // The geometry goes in before the state, so a maximised window has this rectangle to return
    // to.
    window.setGeometry(QRect(topLeft, size));
    window.setWindowState(placement.windowState == vbMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

}  // namespace jxqt
