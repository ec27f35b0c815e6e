#pragma once
// Where a printed picture and its header and footer lie on a page (device pixels).
#include <cstdint>

namespace viewer {

struct PageRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const PageRect&) const = default;
};

// The picture at its own proportions, as large as fits inside 90 % of the page's width and of its
// height, centred on the page.
PageRect PictureOnPage(int32_t pageWidth, int32_t pageHeight, int32_t pictureWidth, int32_t pictureHeight);
// The left edge of a text of that width centred across the page.
int32_t CentredTextX(int32_t pageWidth, int32_t textWidth);

}  // namespace viewer
