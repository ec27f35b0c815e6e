#pragma once
// The scheduler's colour scheme for its grids and their headings, shared by the main window and
// the column pickers.
#include <QLabel>
#include <QPalette>
#include <cstdint>

#include "platform/qt/Colors.h"
#include "platform/qt/grid/Grid.h"

namespace sched::qt {

// Colours as 0x00BBGGRR.
inline constexpr uint32_t kSchemeCellBack = 0xA8A800;   // RGB(0,168,168)
inline constexpr uint32_t kSchemeFixedBack = 0xD2D2A5;  // RGB(165,210,210)
inline constexpr uint32_t kSchemeBlack = 0x000000;
inline constexpr uint32_t kSchemeWhite = 0xFFFFFF;

// Black text on the cells and the header cells, white on black for the selection.
inline void ApplyGridScheme(jxgrid::Grid& grid) {
    jxgrid::GridLook& look = grid.Look();
    look.foreColor = kSchemeBlack;
    look.backColor = kSchemeCellBack;
    look.foreColorFixed = kSchemeBlack;
    look.backColorFixed = kSchemeFixedBack;
    look.foreColorSel = kSchemeWhite;
    look.backColorSel = kSchemeBlack;
    grid.LookChanged();
}

// A grid's heading in the header cells' colours.
inline void ApplyHeadingScheme(QLabel& heading) {
    QPalette palette = heading.palette();
    palette.setColor(QPalette::Window, jxqt::ToQColor(kSchemeFixedBack));
    palette.setColor(QPalette::WindowText, jxqt::ToQColor(kSchemeBlack));
    heading.setPalette(palette);
    heading.setAutoFillBackground(true);
}

}  // namespace sched::qt
