#include "platform/qt/grid/TextWidthCache.h"

#include "platform/qt/Text.h"
#include "platform/qt/grid/CellPainter.h"

namespace jxgrid {

void TextWidthCache::Follow(const QFont& font) {
    if (font_ && *font_ == font) return;
    font_ = font;
    // Cells set the weight themselves, as they are painted: a bold grid font still shows plain cells.
    QFont plain = font;
    plain.setBold(false);
    QFont bold = font;
    bold.setBold(true);
    metrics_[0].emplace(plain);
    metrics_[1].emplace(bold);
    for (auto& known : known_) known.clear();
}

void TextWidthCache::FollowOnOtherThread(const QFont& font) {
    if (font_ && *font_ == font) return;
    QFont own = font;
    own.setKerning(!font.kerning());  // a change gives the copy data of its own
    own.setKerning(font.kerning());
    own.setResolveMask(font.resolveMask());
    Follow(own);
}

int TextWidthCache::Pixels(const std::string& line, bool bold) {
    const size_t face = bold ? 1 : 0;
    auto& known = known_[face];
    if (auto found = known.find(line); found != known.end()) return found->second;
    if (known.size() >= kMaxTexts) known.clear();
    const int width = LineWidthPixels(jxqt::FromAnsi(line), *metrics_[face]);
    known.emplace(line, width);
    return width;
}

}  // namespace jxgrid
