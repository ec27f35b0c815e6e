#include "scheduler/qt/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fs/Folders.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "scheduler/FileDialogs.h"
#include "scheduler/LogFileTarget.h"
#include "scheduler/qt/BoldFont.h"
#include "scheduler/qt/ProgramPath.h"
#include "scheduler/qt/RegistryEdit.h"
#include "scheduler/qt/frmColumnPicker.h"

namespace sched::qt {

namespace {

constexpr const char* kFrmOptionsCaption = "JXSchedule Options";
constexpr const char* kTitle = "JXSchedule";
constexpr double kPoints = 9.6;
constexpr double kSmallPoints = 7.8;
constexpr double kWidth = 5220;
constexpr double kFrmOptionsHeight = 6024;
constexpr int kIntervalLength = 5;
constexpr int kLinesLength = 3;
constexpr const char* kBadInterval = "Timer interval must be between 0 and 65000";
constexpr const char* kBlankLogPath = "Log File Path field blank. Please enter a path for the Log file.";
constexpr const char* kLogTitle = "JXSchedule - Select or Type a Log File";
constexpr const char* kLogFilter = "Log File (*.log)|*.log|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
constexpr const char* kWindowStates[] = {"Normal on Startup", "Minimized (System Tray) On Startup",
                                         "Maximized on Startup"};

// The number the text starts with, 0 for none, to the nearest integer (a half to the even one).
double NumberIn(const QLineEdit& box) {
    return vb::RoundHalfEven(vb::Val(jxqt::ToAnsi(box.text())));
}

// The three groups share the dialog's height tightly.
void Compact(QLayout& layout) {
    layout.setContentsMargins(jxqt::TwipsToPixels(90), jxqt::TwipsToPixels(30), jxqt::TwipsToPixels(90),
                              jxqt::TwipsToPixels(45));
    layout.setSpacing(jxqt::TwipsToPixels(30));
}

QPushButton* SmallButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(BoldFont(kSmallPoints));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmOptions::frmOptions(sched::JXScheduler& scheduler, sched::LoopTimer& tmrScheduler,
                       sched::LoopTimer& tmrComsrv, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      scheduler_(scheduler),
      tmrScheduler_(tmrScheduler),
      tmrComsrv_(tmrComsrv) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromLatin1(kFrmOptionsCaption));
    setFont(BoldFont(kPoints));
    setFixedSize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kFrmOptionsHeight));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(jxqt::TwipsToPixels(120), jxqt::TwipsToPixels(60), jxqt::TwipsToPixels(120),
                               jxqt::TwipsToPixels(90));
    column->setSpacing(jxqt::TwipsToPixels(45));

    auto* fraGeneral = new QGroupBox(QStringLiteral("General Options"), this);
    fraGeneral->setObjectName("fraGeneral");
    auto* general = new QGridLayout(fraGeneral);
    general->addWidget(new QLabel(QStringLiteral("Check Tasks Every "), fraGeneral), 0, 0);
    txtTimerINterval_ = new QLineEdit(fraGeneral);
    txtTimerINterval_->setObjectName("txtTimerINterval");
    txtTimerINterval_->setMaxLength(kIntervalLength);
    general->addWidget(txtTimerINterval_, 0, 1);
    general->addWidget(new QLabel(QStringLiteral("Milliseconds"), fraGeneral), 0, 2);
    chkSingleMode_ = new QCheckBox(QStringLiteral("Run Tasks One at a Time"), fraGeneral);
    chkSingleMode_->setObjectName("chkSingleMode");
    general->addWidget(chkSingleMode_, 1, 0, 1, 3);
    QPushButton* cmdStatus = SmallButton("cmdStatus", "Select Status Window Field List...", fraGeneral);
    general->addWidget(cmdStatus, 2, 0, 1, 3);
    Compact(*general);
    column->addWidget(fraGeneral);

    auto* fraStartOptions = new QGroupBox(QStringLiteral("Start Options"), this);
    fraStartOptions->setObjectName("fraStartOptions");
    auto* start = new QVBoxLayout(fraStartOptions);
    chkWinStartup_ = new QCheckBox(QStringLiteral("Start JXSchedule on Windows Startup"), fraStartOptions);
    chkWinStartup_->setObjectName("chkWinStartup");
    start->addWidget(chkWinStartup_);
    start->addWidget(new QLabel(QStringLiteral("Display JXSchedule:"), fraStartOptions));
    cboWindowstate_ = new QComboBox(fraStartOptions);
    cboWindowstate_->setObjectName("cboWindowstate");
    cboWindowstate_->setEditable(false);
    for (const char* state : kWindowStates) cboWindowstate_->addItem(QString::fromLatin1(state));
    start->addWidget(cboWindowstate_);
    Compact(*start);
    column->addWidget(fraStartOptions);

    auto* frame1 = new QGroupBox(QStringLiteral("Log Options"), this);
    frame1->setObjectName("Frame1");
    auto* log = new QGridLayout(frame1);
    log->addWidget(new QLabel(QStringLiteral("Log View Limit "), frame1), 0, 0);
    txtlines_ = new QLineEdit(frame1);
    txtlines_->setObjectName("txtlines");
    txtlines_->setMaxLength(kLinesLength);
    log->addWidget(txtlines_, 0, 1);
    log->addWidget(new QLabel(QStringLiteral("Records"), frame1), 0, 2);
    QPushButton* cmdReport = SmallButton("cmdReport", "Select Log Window Field List...", frame1);
    log->addWidget(cmdReport, 1, 0, 1, 3);
    chkLog_ = new QCheckBox(QStringLiteral("Log to File"), frame1);
    chkLog_->setObjectName("chkLog");
    log->addWidget(chkLog_, 2, 0, 1, 3);
    lblLogfile_ = new QLabel(QStringLiteral("File to Use for Logging"), frame1);
    lblLogfile_->setObjectName("lblLogfile");
    log->addWidget(lblLogfile_, 3, 0, 1, 3);
    txtLogFile_ = new QLineEdit(frame1);
    txtLogFile_->setObjectName("txtLogFile");
    txtLogFile_->setReadOnly(true);
    log->addWidget(txtLogFile_, 4, 0, 1, 2);
    cmdOpen_ = SmallButton("cmdOpen", "Browse...", frame1);
    log->addWidget(cmdOpen_, 4, 2);
    Compact(*log);
    column->addWidget(frame1);

    auto* buttons = new QHBoxLayout;
    auto* cmdHelpOptions = new QPushButton(QStringLiteral("Help"), this);
    cmdHelpOptions->setObjectName("cmdHelpOptions");
    // The default button: Enter in a box presses it, and it does nothing.
    cmdHelpOptions->setDefault(true);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("OKButton");
    okButton->setAutoDefault(false);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName("CancelButton");
    cancelButton->setAutoDefault(false);
    buttons->addWidget(cmdHelpOptions);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);

    connect(chkLog_, &QCheckBox::clicked, this, [this] { chkLog_Click(); });
    connect(chkSingleMode_, &QCheckBox::clicked, this,
            [this] { scheduler_.SingleMode = chkSingleMode_->isChecked(); });
    connect(cmdOpen_, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { OpenPicker(true); });
    connect(cmdStatus, &QPushButton::clicked, this, [this] { OpenPicker(false); });
    connect(okButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
    if (owner) move(owner->geometry().center() - rect().center());
}

void frmOptions::Form_Load() {
    txtlines_->setText(QString::number(scheduler_.LogViewMax));
    txtLogFile_->setText(jxqt::FromAnsi(scheduler_.LogFilePath));
    chkSingleMode_->setChecked(scheduler_.SingleMode);
    chkWinStartup_->setChecked(scheduler_.WindowsStartup);
    // A state without a list entry shows the first one.
    const int state = scheduler_.WindowState;
    cboWindowstate_->setCurrentIndex(state >= 0 && state < cboWindowstate_->count() ? state : 0);
    chkLog_->setChecked(scheduler_.LogToFile);
    chkLog_Click();
    txtTimerINterval_->setText(QString::number(scheduler_.TimerInterval));
}

void frmOptions::chkLog_Click() {
    const bool on = chkLog_->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(lblLogfile_), static_cast<QWidget*>(txtLogFile_),
                             static_cast<QWidget*>(cmdOpen_)}) {
        control->setEnabled(on);
    }
}

void frmOptions::cmdOpen_Click() {
    const sched::FileDialogResult chosen =
        sched::ShowSave(static_cast<uint64_t>(winId()), jxqt::ToAnsi(txtLogFile_->text()), kLogTitle,
                        files::ProgramDirectory(), kLogFilter, "", true);
    if (chosen.Cancelled) return;
    txtLogFile_->setText(jxqt::FromAnsi(chosen.Path + chosen.File(1)));
}

void frmOptions::OKButton_Click() {
    sched::JXScheduler& s = scheduler_;
    s.LogViewMax = static_cast<int16_t>(NumberIn(*txtlines_));
    const double interval = NumberIn(*txtTimerINterval_);
    if (interval <= 0 || interval > sched::kMaxTimerInterval) {
        ui::MsgBox(kBadInterval, ui::vbOKOnly, kTitle);
        txtTimerINterval_->setFocus();
        return;
    }
    if (chkLog_->isChecked()) {
        const std::string path = jxqt::ToAnsi(txtLogFile_->text());
        if (!LogFileAccepted(path)) {
            txtLogFile_->setFocus();
            return;
        }
        s.LogToFile = true;
        s.LogFilePath = path;
        if (txtLogFile_->text().trimmed().isEmpty()) {
            ui::MsgBox(kBlankLogPath, ui::vbOKOnly, kTitle);
            txtLogFile_->setFocus();
            return;
        }
    } else {
        s.LogToFile = false;
        s.LogFilePath.clear();
    }
    s.WindowsStartup = chkWinStartup_->isChecked();
    setWindowsStartup(s.WindowsStartup, RunningProgramPath());
    s.WindowState = static_cast<int16_t>(cboWindowstate_->currentIndex());
    s.TimerInterval = static_cast<int32_t>(interval);
    tmrScheduler_.setInterval(s.TimerInterval);
    tmrComsrv_.setInterval(s.TimerInterval);
    trace::DebugPrint("fmrOptions", "OKButton_Click", "Options Saved");
    close();
}

bool frmOptions::LogFileAccepted(const std::string& path) {
    if (vb::Trim(path).empty()) return true;
    try {
        sched::RefuseLogFile(path);
    } catch (const vb::Error& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, kTitle);
        return false;
    }
    return true;
}

void frmOptions::OpenPicker(bool logColumns) {
    auto* picker =
        logColumns ? NewLogColumnPicker(scheduler_, this) : NewStatusColumnPicker(scheduler_, this);
    picker->show();
}

}  // namespace sched::qt
