#pragma once
// Pixel widths of single-line cell texts, remembered across fits: shaping a text costs far more
// than looking it up, and a grid refitted after a reload measures mostly the texts it had.
#include <QFont>
#include <QFontMetrics>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace jxgrid {

class TextWidthCache {
public:
    // Widths are those of this font (and its bold face); another font forgets them all.
    void Follow(const QFont& font);
    // Follow for a cache used on another thread than the font's: it keeps a copy of the font that
    // shares no data with it (a font's data holds the faces loaded for one thread).
    void FollowOnOtherThread(const QFont& font);
    // The text's width with the cell's padding; the text holds no line break.
    int Pixels(const std::string& line, bool bold);

private:
    // Enough for a large grid's distinct texts, few enough to keep a runaway fill from hoarding.
    static constexpr size_t kMaxTexts = 50000;
    std::optional<QFont> font_;
    std::array<std::optional<QFontMetrics>, 2> metrics_;
    std::array<std::unordered_map<std::string, int>, 2> known_;
};

}  // namespace jxgrid
