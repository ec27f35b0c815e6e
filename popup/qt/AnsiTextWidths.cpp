/*
 * Measures each ANSI character once in the constructor, so that a text's width is then a sum of
 * table entries.
 */
#include "popup/qt/AnsiTextWidths.h"

#include <QFontMetrics>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/CellPainter.h"

namespace popup::qt {

AnsiTextWidths::AnsiTextWidths(const QFont& font) {
    const QFontMetrics metrics(font);
    for (size_t c = 1; c < advance_.size(); ++c)
        advance_[c] = metrics.horizontalAdvance(jxqt::FromAnsi(std::string(1, static_cast<char>(c))));
}

double AnsiTextWidths::Twips(const std::string& text) const {
    int pixels = 2 * jxgrid::kCellPadding + 1;
    // The cast keeps characters above 127 from becoming negative indexes.
    for (const char c : text) pixels += advance_[static_cast<unsigned char>(c)];
    return jxqt::PixelsToTwips(pixels);
}

}  // namespace popup::qt
