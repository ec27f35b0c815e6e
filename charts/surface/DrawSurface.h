#pragma once
// What every chart draws on: the screen image of a control, a printer page, an SVG picture, a
// recorded picture or a test log. The surface keeps the selected objects, modes and clipping
// and a stack of saved states; a device only draws one call at a time with the state it is
// handed. Lines exclude their end point; shapes take their bounding rectangle without its right
// and bottom edge, as the charts' coordinates assume.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/surface/DrawObjects.h"
#include "charts/surface/TextMetrics.h"

namespace jxcharts {

struct Picture;

class DrawSurface {
public:
    explicit DrawSurface(const TextMetrics& metrics) : metrics_(&metrics) {}
    virtual ~DrawSurface() = default;
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    // Saved states nest; RestoreState(level) goes back to the state saved at that level
    // (the number SaveState returned), RestoreState(-1) to the last one saved. A level that was
    // never saved changes nothing and answers false.
    int SaveState();
    bool RestoreState(int level = -1);
    int SavedLevels() const { return static_cast<int>(saved_.size()); }

    // Clipping: SetClipRect replaces the clip, IntersectClipRect narrows it.
    void SetClipRect(const Rect& rect);
    void IntersectClipRect(const Rect& rect);
    void RemoveClip();

    // Each Select gives back the object it replaced. Pens and brushes change around every point
    // of a chart: inline.
    Pen SelectPen(const Pen& pen) { return std::exchange(state_.pen, pen); }
    Brush SelectBrush(const Brush& brush) { return std::exchange(state_.brush, brush); }
    Font SelectFont(const Font& font);
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    Color SetBackgroundColor(Color color);
    Color SetTextColor(Color color);
    RasterOp SetRasterOp(RasterOp op);
    const DrawState& State() const { return state_; }

    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void Polygon(const std::vector<Point>& points);
    void RoundRect(const Rect& rect, int32_t ellipseWidth, int32_t ellipseHeight);
    void Ellipse(const Rect& rect);
    // Text with its top-left reference point at (x, y), turned by the font's escapement.
    void TextOut(int32_t x, int32_t y, std::string_view text);
    // Formatted text in a rectangle (DT_* flags). Answers the height of the text; with
    // DT_CALCRECT nothing is drawn and the rectangle's right and bottom are set to the text's.
    int32_t DrawText(std::string_view text, Rect& rect, uint32_t format, TextMargins margins = {});
    // Fills, with the current brush, the connected pixels around (x, y) that have exactly
    // surfaceColor. Only raster devices can; the others ignore it.
    void FloodFill(int32_t x, int32_t y, Color surfaceColor);
    // A raised two-pixel edge along the four sides of rect, in the system's 3D colours.
    void DrawRaisedEdge(const Rect& rect);

    Size TextExtent(std::string_view text) const { return metrics_->Extent(state_.font, text); }
    int32_t AverageCharWidth() const { return metrics_->AverageCharWidth(state_.font); }
    const TextMetrics& Metrics() const { return *metrics_; }
    virtual DeviceCaps Caps() const = 0;

protected:
    // Changes whenever a part of the state other than the pen and the brush may have changed; a
    // device handed State() itself knows by it that two calls' states differ at most in those.
    uint64_t SettingsVersion() const { return settingsVersion_; }

    // The device's part: draw one call with the state given.
    virtual void DeviceLine(const DrawState& state, Point from, Point to) = 0;
    virtual void DevicePolygon(const DrawState& state, const std::vector<Point>& points) = 0;
    virtual void DeviceRoundRect(const DrawState& state, const Rect& rect, Size corner) = 0;
    virtual void DeviceEllipse(const DrawState& state, const Rect& rect) = 0;
    // One line of text; underline is the index of the character to underline, or -1.
    virtual void DeviceText(const DrawState& state, Point at, std::string_view text, int underline) = 0;
    virtual void DeviceFloodFill(const DrawState& state, Point seed, Color surfaceColor) = 0;

private:
    friend void PlayPicture(DrawSurface& target, const Picture& picture, const Rect& dest);

    DrawState& Settings() {
        ++settingsVersion_;
        return state_;
    }

    const TextMetrics* metrics_;
    DrawState state_;
    uint64_t settingsVersion_ = 1;
    std::vector<DrawState> saved_;
};

}  // namespace jxcharts
