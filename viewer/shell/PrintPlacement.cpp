#include "viewer/shell/PrintPlacement.h"

#include "platform/vb/Rounding.h"

namespace viewer {
namespace {

int32_t Rounded(double v) {
    return static_cast<int32_t>(vb::RoundHalfEven(v));
}

}  // namespace

PageRect PictureOnPage(int32_t pageWidth, int32_t pageHeight) {
    PageRect r;
    r.width = Rounded(pageWidth * 0.9);
    r.height = Rounded(pageHeight * 0.9);
    r.x = Rounded((pageWidth - r.width) / 2.0);
    r.y = Rounded((pageHeight - r.height) / 2.0);
    return r;
}

int32_t CentredTextX(int32_t pageWidth, int32_t textWidth) {
    return Rounded((pageWidth - textWidth) / 2.0);
}

}  // namespace viewer
