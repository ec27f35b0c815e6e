#pragma once
// The progress window of the merge's long writes: the program's title over the progress control.
// The user cannot close it; the writer unloads it.
#include <QWidget>

#include "merge/Progress.h"

namespace jxqt {
class JxPacifier;
}

namespace jxmerge {

class frmPacifier : public QWidget, public Progress {
    Q_OBJECT
public:
    frmPacifier();

    jxqt::JxPacifier& JxPacifier1() { return *pacifier_; }

    void setMessage(const std::string& message) override;
    void setMin(int32_t value) override;
    void setMax(int32_t value) override;
    void setValue(int32_t value) override;
    void ShowModeless(bool withOwner) override;
    void Unload() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    jxqt::JxPacifier* pacifier_ = nullptr;
};

}  // namespace jxmerge
