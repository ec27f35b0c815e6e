#pragma once
// A control's drawing frame: in pixel mode (3) its left and top are 0 and its width and height
// the client size; in user mode (0) they are whatever was set. Setting any of the four values
// switches to user mode; going back to pixels restores the client frame.
#include <cstdint>

namespace jxcharts {

enum ScaleModeConstants : int16_t { vbUser = 0, vbPixels = 3 };

class DrawingScale {
public:
    int16_t ScaleMode() const { return mode_; }
    // Only user and pixel modes exist; another value raises 380.
    void setScaleMode(int16_t mode);
    float ScaleLeft() const { return left_; }
    float ScaleTop() const { return top_; }
    float ScaleWidth() const { return width_; }
    float ScaleHeight() const { return height_; }
    void setScaleLeft(float value);
    void setScaleTop(float value);
    void setScaleWidth(float value);
    void setScaleHeight(float value);

    // The window layer reports the client size in pixels.
    void SetClientSize(int32_t width, int32_t height);
    int32_t ClientWidth() const { return clientWidth_; }
    int32_t ClientHeight() const { return clientHeight_; }

private:
    void ToPixels();

    int16_t mode_ = vbPixels;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int32_t clientWidth_ = 0, clientHeight_ = 0;
};

}  // namespace jxcharts
