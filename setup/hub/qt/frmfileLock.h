#pragma once
// The File Access Error dialog: who holds the application's data file, and whether to go on.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <string>

#include "setup/hub/FileInUse.h"

namespace jxsetup::qt {

class frmfileLock : public QDialog {
public:
    frmfileLock(QWidget* owner, jxappl::FileLockService& locks, std::string path, const LockReport& first);

    // Cancel unless Continue or a Retry that found the file free closed it.
    LockAnswer Answer() const { return answer_; }
    QLabel& Message() { return *lblMessage; }
    QTreeWidget& Users() { return *lstUsers; }
    QPushButton& ContinueButton() { return *cmdContinue; }
    QPushButton& RetryButton() { return *cmdRetry; }
    QPushButton& CancelButton() { return *cmdCancel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const LockReport& report);
    void Retry();

    jxappl::FileLockService& locks_;
    std::string path_;
    LockAnswer answer_ = LockAnswer::Cancel;
    QGroupBox* Frame1;
    QLabel* lblMessage;
    QTreeWidget* lstUsers;
    QPushButton* cmdContinue;
    QPushButton* cmdRetry;
    QPushButton* cmdCancel;
};

// The check with this dialog, owned by `owner`.
bool isFileLocked(QWidget* owner, const std::string& path, jxappl::FileLockService* locks);

}  // namespace jxsetup::qt
