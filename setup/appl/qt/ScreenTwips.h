#pragma once
// Sizes the save's windows keep in twips, in pixels of the screen they are shown on.
#include "platform/qt/Units.h"

namespace jxappl {

inline int ScreenPixels(int twips) {
    return jxqt::TwipsToPixels(twips, jxqt::ScreenDpi());
}

}  // namespace jxappl
