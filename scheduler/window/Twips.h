#pragma once
// The scheduler windows' sizes are kept in twips.
#include "platform/qt/Units.h"

namespace schedwin {

inline int Px(double twips) {
    return jxqt::TwipsToPixels(twips);
}

inline double Twips(int pixels) {
    return jxqt::PixelsToTwips(pixels);
}

}  // namespace schedwin
