/*
 * Asks a yes/no question in a small tool window and has the task deleted only on Yes. The task is
 * held by a weak pointer, so an open question does not keep it alive, and that pointer is passed
 * on as it is to DeleteConfirmedTask. Both answers end in close(), which also deletes the window.
 * The scheduler and the grid are held by reference and must outlive it.
 */
#include "scheduler/qt/frmConfirm.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/Units.h"
#include "scheduler/TaskDeletion.h"

namespace sched::qt {

namespace {

constexpr const char* kCaption = "JXSchedule - Confime Delete";
constexpr const char* kQuestion = "Are you sure you wish to delete this task?";
// Sizes in twips, turned into pixels where they are used.
constexpr double kWidth = 4452;
constexpr double kHeight = 1188;
constexpr double kMargin = 120;
constexpr double kButtonWidth = 1200;
constexpr double kButtonHeight = 375;
constexpr double kFontPoints = 9.6;

}  // namespace

frmConfirm::frmConfirm(sched::JXScheduler& scheduler, sched::StatusGridView& grid,
                       std::weak_ptr<sched::JXTask> task, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      scheduler_(scheduler),
      grid_(grid),
      task_(std::move(task)),
      cmdyes_(new QPushButton(QStringLiteral("&Yes"), this)),
      cmdNo_(new QPushButton(QStringLiteral("&No"), this)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kHeight));
    auto* lblMessage = new QLabel(QString::fromLatin1(kQuestion), this);
    QFont font = lblMessage->font();
    font.setPointSizeF(kFontPoints);
    lblMessage->setFont(font);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setGeometry(jxqt::TwipsToPixels(kMargin), jxqt::TwipsToPixels(kMargin),
                            jxqt::TwipsToPixels(kWidth - 2 * kMargin), jxqt::TwipsToPixels(kButtonHeight));
    // 1188 - 120 - 375 puts the buttons at 693 twips.
    const int buttonTop = jxqt::TwipsToPixels(kHeight - kMargin - kButtonHeight);
    cmdyes_->setGeometry(jxqt::TwipsToPixels(kMargin * 4), buttonTop, jxqt::TwipsToPixels(kButtonWidth),
                         jxqt::TwipsToPixels(kButtonHeight));
    // Yes starts 480 twips from the left and No ends 480 from the right, so No starts at 4452 -
    // 480 - 1200 = 2772.
    cmdNo_->setGeometry(jxqt::TwipsToPixels(kWidth - kMargin * 4 - kButtonWidth), buttonTop,
                        jxqt::TwipsToPixels(kButtonWidth), jxqt::TwipsToPixels(kButtonHeight));
    // Enter on a freshly opened question therefore keeps the task.
    cmdNo_->setDefault(true);
    connect(cmdyes_, &QPushButton::clicked, this, &frmConfirm::cmdyes_Click);
    connect(cmdNo_, &QPushButton::clicked, this, &QDialog::close);
    if (owner) move(owner->geometry().center() - rect().center());
}

void frmConfirm::cmdyes_Click() {
    sched::DeleteConfirmedTask(scheduler_, grid_, task_);
    close();
}

}  // namespace sched::qt
