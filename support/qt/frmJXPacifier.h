#pragma once
// The version lister's progress window while it reads the product file and searches for the
// listed files: banner and one centred line of text, without a bar. The current progress shows it
// (platform/ui/Progress.h).
#include <QDialog>

#include "platform/qt/Pacifier.h"

namespace support::qt {

class frmJXPacifier : public QDialog {
    Q_OBJECT
public:
    explicit frmJXPacifier(QWidget* parent = nullptr);

    jxqt::JxPacifier& lblStatus() { return *status_; }

private:
    jxqt::JxPacifier* status_;
};

}  // namespace support::qt
