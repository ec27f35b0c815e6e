#pragma once
// The pictures the support tools draw for themselves: the packer's logo and the three marks of
// its list.
#include <QImage>
#include <QPixmap>
#include <QSize>

#include "support/Inventory.h"

namespace support::qt {

// A small square picture of the mark, as the list shows it before a row's text.
QImage MarkPicture(Mark mark);

}  // namespace support::qt
