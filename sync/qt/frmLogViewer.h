#pragma once
// Shows the whole activity log file, read-only. A log that is missing or cannot be read shows an
// empty box.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace jxsync::qt {

class frmLogViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmLogViewer(QWidget* owner = nullptr);

    QPlainTextEdit& txtLog() { return *txtLog_; }
    QPushButton& cmdOk() { return *cmdOk_; }

private:
    QPlainTextEdit* txtLog_;
    QPushButton* cmdOk_;
};

}  // namespace jxsync::qt
