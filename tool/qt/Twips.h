#pragma once
// Places and sizes of the tool library's windows, given in twips as their layouts state them.
#include "platform/qt/Units.h"

namespace jxtool {

inline int Px(double twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

}  // namespace jxtool
