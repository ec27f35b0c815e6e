#pragma once
// The options dialog: the tick interval, single mode, start with the desktop and the start-up
// window state, the log settings, and the two column pickers. OK takes the settings into the
// scheduler; Cancel and the close box change nothing.
#include <QDialog>

#include "scheduler/JXScheduler.h"
#include "scheduler/LoopTimer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sched::qt {

class frmOptions : public QDialog {
    Q_OBJECT

public:
    // `tmrScheduler` and `tmrComsrv` take the new interval on OK. Deletes itself when closed.
    frmOptions(sched::JXScheduler& scheduler, sched::LoopTimer& tmrScheduler, sched::LoopTimer& tmrComsrv,
               QWidget* owner);

    template <typename T>
    T& Control(const char* name) const {
        return *findChild<T*>(QString::fromLatin1(name));
    }

private:
    void Form_Load();
    void chkLog_Click();
    void cmdOpen_Click();
    void OKButton_Click();
    // False, after a message naming the file and why, when the log may not be written at `path`.
    bool LogFileAccepted(const std::string& path);
    void OpenPicker(bool logColumns);

    sched::JXScheduler& scheduler_;
    sched::LoopTimer& tmrScheduler_;
    sched::LoopTimer& tmrComsrv_;
    QLineEdit* txtTimerINterval_;
    QCheckBox* chkSingleMode_;
    QCheckBox* chkWinStartup_;
    QComboBox* cboWindowstate_;
    QLineEdit* txtlines_;
    QCheckBox* chkLog_;
    QLabel* lblLogfile_;
    QLineEdit* txtLogFile_;
    QPushButton* cmdOpen_;
};

}  // namespace sched::qt
