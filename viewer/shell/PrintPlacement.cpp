#include "viewer/shell/PrintPlacement.h"

#include <algorithm>

#include "platform/vb/Rounding.h"

namespace viewer {
namespace {

constexpr double kPictureShare = 0.9;

int32_t Rounded(double v) {
    return static_cast<int32_t>(vb::RoundHalfEven(v));
}

}  // namespace

PageRect PictureOnPage(int32_t pageWidth, int32_t pageHeight, int32_t pictureWidth, int32_t pictureHeight) {
    PageRect r;
    const double widest = pageWidth * kPictureShare, tallest = pageHeight * kPictureShare;
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        r.width = Rounded(widest);
        r.height = Rounded(tallest);
    } else {
        const double scale = std::min(widest / pictureWidth, tallest / pictureHeight);
        r.width = Rounded(pictureWidth * scale);
        r.height = Rounded(pictureHeight * scale);
    }
    r.x = Rounded((pageWidth - r.width) / 2.0);
    r.y = Rounded((pageHeight - r.height) / 2.0);
    return r;
}

int32_t CentredTextX(int32_t pageWidth, int32_t textWidth) {
    return Rounded((pageWidth - textWidth) / 2.0);
}

}  // namespace viewer
