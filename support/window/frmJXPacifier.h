#pragma once
// The version lister's progress window while it reads the product file and searches for the
// listed files: banner and one centred line of text, repainted at every change.
#include <QDialog>
#include <string_view>

#include "support/ProductFile.h"

class QLabel;

namespace support {

class frmJXPacifier : public QDialog, public ScanProgress {
    Q_OBJECT
public:
    explicit frmJXPacifier(QWidget* parent = nullptr);

    QLabel& lblStatus() { return *status_; }

    void Show(std::string_view text) override;
    void Close() override;

private:
    QLabel* status_;
};

}  // namespace support
