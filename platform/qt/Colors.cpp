#include "platform/qt/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace jxqt {

bool IsSystemColor(uint32_t value) {
    return (value & 0x80000000u) != 0;
}

namespace {

QPalette::ColorRole RoleOf(uint32_t index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
        case 2: return QPalette::Highlight;  // active title bar
        case 3: group = QPalette::Inactive; return QPalette::Highlight;
        case 4: return QPalette::Window;  // menu bar
        case 5: return QPalette::Base;
        case 6: return QPalette::Shadow;
        case 7: return QPalette::WindowText;
        case 8: return QPalette::Text;
        case 9: return QPalette::HighlightedText;
        case 0xD: return QPalette::Highlight;
        case 0xE: return QPalette::HighlightedText;
        case 0xF: return QPalette::Button;
        case 0x10: return QPalette::Mid;
        case 0x11: group = QPalette::Disabled; return QPalette::Text;
        case 0x12: return QPalette::ButtonText;
        case 0x13: group = QPalette::Inactive; return QPalette::HighlightedText;
        case 0x14: return QPalette::Light;
        case 0x15: return QPalette::Shadow;
        case 0x16: return QPalette::Midlight;
        case 0x17: return QPalette::ToolTipText;
        case 0x18: return QPalette::ToolTipBase;
        default: return QPalette::Window;  // scroll bars, desktop, borders, workspace
    }
}

}  // namespace

QColor ToQColor(uint32_t value) {
    if (IsSystemColor(value)) {
        QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
        QPalette::ColorGroup group;
        QPalette::ColorRole role = RoleOf(value & 0xFFu, group);
        return palette.color(group, role);
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

uint32_t FromQColor(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

}  // namespace jxqt
