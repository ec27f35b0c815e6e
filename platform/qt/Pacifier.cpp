/*
 * Centres the status text and gives the window and the caption one background colour.
 */
#include "platform/qt/Pacifier.h"

namespace jxqt {

JxPacifier::JxPacifier(QWidget* parent) : ProgressAnimation(parent) {
    setStatusTextAlignment(AlignCenter);
}

void JxPacifier::setBackColor(uint32_t color) {
    setWindowBackColor(color);
    setCaptionBackColor(color);
}

}  // namespace jxqt
