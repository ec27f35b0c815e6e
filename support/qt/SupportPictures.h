#pragma once
// The pictures the support tools draw for themselves: the banner across the top of their windows,
// the packer's logo and the three marks of its list.
#include <QImage>
#include <QPixmap>
#include <QSize>

#include "support/Inventory.h"

namespace support::qt {

// The suite's name on the dark blue of the banners, in a picture of that size.
QPixmap BannerPicture(QSize pixels);
// A small square picture of the mark, as the list shows it before a row's text.
QImage MarkPicture(Mark mark);

}  // namespace support::qt
