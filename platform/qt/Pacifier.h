#pragma once
// The progress control of the progress windows: a status text centred over a bar that fills from a
// minimum to a maximum; the display switch shows or hides the bar.
#include <cstdint>

#include "platform/qt/ProgressAnimation.h"

namespace jxqt {

class JxPacifier : public ProgressAnimation {
    Q_OBJECT
public:
    explicit JxPacifier(QWidget* parent = nullptr);

    bool Display() const { return BarShown(); }
    void setDisplay(bool display) { setBarShown(display); }
    // Blue-green-red background behind the text and the bar.
    void setBackColor(uint32_t color);
};

}  // namespace jxqt
