#pragma once
// The plainer progress window of the interval calculation; the main window stays usable.
#include "viewer/shell/qt/ProgressWindow.h"

namespace jxqt {
class JxPacifier;
}

namespace viewer::qt {

class frmPacifier : public ProgressWindow {
    Q_OBJECT
public:
    explicit frmPacifier(QWidget* owner);
    jxqt::JxPacifier& PacifierControl1() { return *pacifier_; }

private:
    jxqt::JxPacifier* pacifier_;
};

}  // namespace viewer::qt
