#pragma once
// The progress window of the merge's long writes: the program's title over the progress control.
// The user cannot close it; the writer unloads it (the current progress shows it: platform/ui).
#include <QWidget>

namespace jxqt {
class JxPacifier;
}

namespace jxmerge::qt {

class frmPacifier : public QWidget {
    Q_OBJECT
public:
    frmPacifier();

    jxqt::JxPacifier& JxPacifier1() { return *pacifier_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    jxqt::JxPacifier* pacifier_ = nullptr;
};

}  // namespace jxmerge::qt
