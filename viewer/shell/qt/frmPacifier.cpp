/*
 * Lays out a plain progress window: one progress control in an 8.25-point font, inset from the
 * edges and centred on the screen.
 */
#include "viewer/shell/qt/frmPacifier.h"

#include "platform/qt/Pacifier.h"
#include "platform/qt/Units.h"

namespace viewer::qt {
namespace {

constexpr int kWidth = 5070, kHeight = 1455, kMargin = 120;

}  // namespace

frmPacifier::frmPacifier(QWidget* owner)
    : ProgressWindow(owner, kWidth, kHeight), pacifier_(new jxqt::JxPacifier(this)) {
    setObjectName("frmPacifier");
    pacifier_->setObjectName("PacifierControl1");
    QFont text("MS Sans Serif");
    text.setPointSizeF(8.25);
    pacifier_->setFont(text);
    // The margin comes off twice, once for each side, so the control follows the pixel size the
    // window got.
    const int margin = jxqt::TwipsToPixels(kMargin);
    pacifier_->setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin);
    CentreOnScreen(*this);
}

}  // namespace viewer::qt
