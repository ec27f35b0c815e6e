#pragma once
// Colours as the system stores them: 0x00BBGGRR, or a system colour when the high bit is set
// (0x80000000 | index), which is mapped through the palette only when drawing.
#include <QColor>
#include <cstdint>

namespace jxqt {

// System colour indexes the system's files use.
enum SystemColor : uint32_t {
    vbScrollBars = 0x80000000,
    vbDesktop = 0x80000001,
    vbActiveTitleBar = 0x80000002,
    vbInactiveTitleBar = 0x80000003,
    vbMenuBar = 0x80000004,
    vbWindowBackground = 0x80000005,
    vbWindowFrame = 0x80000006,
    vbMenuText = 0x80000007,
    vbWindowText = 0x80000008,
    vbTitleBarText = 0x80000009,
    vbActiveBorder = 0x8000000A,
    vbInactiveBorder = 0x8000000B,
    vbApplicationWorkspace = 0x8000000C,
    vbHighlight = 0x8000000D,
    vbHighlightText = 0x8000000E,
    vbButtonFace = 0x8000000F,
    vbButtonShadow = 0x80000010,
    vbGrayText = 0x80000011,
    vbButtonText = 0x80000012,
    vbInactiveCaptionText = 0x80000013,
    vb3DHighlight = 0x80000014,
    vb3DDKShadow = 0x80000015,
    vb3DLight = 0x80000016,
    vbInfoText = 0x80000017,
    vbInfoBackground = 0x80000018,
};

bool IsSystemColor(uint32_t value);
// The colour to draw with: a BGR value taken as it is, a system colour through the palette.
QColor ToQColor(uint32_t value);
// The BGR value of a colour (alpha dropped).
uint32_t FromQColor(const QColor& color);

}  // namespace jxqt
