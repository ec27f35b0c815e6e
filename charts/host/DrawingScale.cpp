/*
 * Holds a drawing frame that follows the client size in pixel mode and keeps its set values in
 * user mode.
 */
#include "charts/host/DrawingScale.h"

#include "platform/vb/Error.h"

namespace jxcharts {

void DrawingScale::setScaleMode(int16_t mode) {
    if (mode != vbUser && mode != vbPixels) throw vb::Error(vb::err::InvalidPropertyValue);
    mode_ = mode;
    if (mode == vbPixels) ToPixels();
}

void DrawingScale::setScaleLeft(float value) {
    // Leaving pixel mode here keeps the next resize from overwriting the value; the other three
    // values stay as they were.
    mode_ = vbUser;
    left_ = value;
}
void DrawingScale::setScaleTop(float value) {
    mode_ = vbUser;
    top_ = value;
}
void DrawingScale::setScaleWidth(float value) {
    mode_ = vbUser;
    width_ = value;
}
void DrawingScale::setScaleHeight(float value) {
    mode_ = vbUser;
    height_ = value;
}

void DrawingScale::SetClientSize(int32_t width, int32_t height) {
    // The size is stored in user mode too, so a later return to pixels uses the current one.
    clientWidth_ = width;
    clientHeight_ = height;
    if (mode_ == vbPixels) ToPixels();
}

void DrawingScale::ToPixels() {
    left_ = top_ = 0;
    width_ = static_cast<float>(clientWidth_);
    height_ = static_cast<float>(clientHeight_);
}

}  // namespace jxcharts
