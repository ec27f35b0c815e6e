#pragma once
// The drawing objects a chart selects into a surface: pens, brushes and fonts, the background
// and mix modes, the formatted-text flags and the device capabilities. Numbers are the ones the
// charts pass around (pen styles 0..6, mix modes 7 and 13, text flags such as 0x8026).
#include <cstdint>
#include <optional>
#include <string>

#include "charts/surface/Geometry.h"

namespace jxcharts {

// 0x00BBGGRR; a set high bit names a system colour, resolved by the surface that draws.
using Color = int32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

enum PenStyle : int32_t {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6,
};

struct Pen {
    PenStyle Style = PS_SOLID;
    int32_t Width = 1;
    Color Colour = kBlack;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    bool Hollow = false;
    Color Colour = kWhite;
    static Brush Solid(Color c) { return {false, c}; }
    static Brush HollowBrush() { return {true, 0}; }
    bool operator==(const Brush&) const = default;
};

inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;
inline constexpr int32_t OUT_DEFAULT_PRECIS = 0;
inline constexpr int32_t OUT_TT_ONLY_PRECIS = 7;

// A logical font. Height is the character height in device pixels; Escapement and Orientation
// turn the text counter-clockwise in tenths of a degree; Width 0 keeps the face's aspect.
struct Font {
    std::string FaceName = "System";
    int32_t Height = 16;
    int32_t Width = 0;
    int32_t Escapement = 0;
    int32_t Orientation = 0;
    int32_t Weight = FW_BOLD;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int32_t OutPrecision = OUT_DEFAULT_PRECIS;
    bool operator==(const Font&) const = default;
};

enum class BackgroundMode : int32_t { Transparent = 1, Opaque = 2 };

enum class RasterOp : int32_t { XorPen = 7, CopyPen = 13 };

// Formatted-text flags.
enum TextFormat : uint32_t {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// Left and right inner margins of formatted text, in pixels.
struct TextMargins {
    int32_t Left = 0;
    int32_t Right = 0;
};

struct DeviceCaps {
    int32_t HORZSIZE = 0;  // millimetres
    int32_t VERTSIZE = 0;
    int32_t HORZRES = 0;  // pixels
    int32_t VERTRES = 0;
    int32_t LOGPIXELSX = 96;  // pixels per inch
    int32_t LOGPIXELSY = 96;
    bool operator==(const DeviceCaps&) const = default;
};

// Everything that decides how one drawing call comes out.
struct DrawState {
    Pen pen;
    Brush brush;
    Font font;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    Color backgroundColor = kWhite;
    Color textColor = kBlack;
    RasterOp rasterOp = RasterOp::CopyPen;
    std::optional<Rect> clip;  // none: the whole device
    bool operator==(const DrawState&) const = default;
};

}  // namespace jxcharts
