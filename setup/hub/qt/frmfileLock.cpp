#include "setup/hub/qt/frmfileLock.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"

namespace jxsetup::qt {
namespace {

constexpr int kWidth = 4512;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kFrameTop = 60;
constexpr int kFrameHeight = 2385;
constexpr int kListTop = 2505;

}  // namespace

frmfileLock::frmfileLock(QWidget* owner, jxappl::FileLockService& locks, std::string path,
                         const LockReport& first)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      locks_(locks),
      path_(std::move(path)),
      Frame1(new QGroupBox(jxqt::FromAnsi(std::string(kFileLockFrame)), this)),
      lblMessage(new QLabel(Frame1)),
      lstUsers(new QTreeWidget(this)),
      cmdContinue(new QPushButton(QStringLiteral("Continue"), this)),
      cmdRetry(new QPushButton(QStringLiteral("Retry"), this)),
      cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmfileLock"));
    setWindowTitle(jxqt::FromAnsi(std::string(kFileLockCaption)));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(lblMessage);
    lstUsers->setRootIsDecorated(false);
    jxqt::PlaceInTwips(*Frame1, 56, kFrameTop, 4400, kFrameHeight);
    jxqt::PlaceInTwips(*lstUsers, 56, kListTop, 4400, 1485);
    for (QPushButton* button : {cmdContinue, cmdRetry, cmdCancel})
        button->resize(jxqt::TwipsToPixels(kButtonWidth), jxqt::TwipsToPixels(kButtonHeight));
    Show(first);
    connect(cmdContinue, &QPushButton::clicked, this, [this] {
        answer_ = LockAnswer::GoAhead;
        accept();
    });
    connect(cmdRetry, &QPushButton::clicked, this, [this] { Retry(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        answer_ = LockAnswer::Cancel;
        reject();
    });
}

void frmfileLock::Show(const LockReport& report) {
    lblMessage->setText(jxqt::FromAnsi(report.message));
    lstUsers->clear();
    lstUsers->setVisible(!report.columns.empty());
    QStringList headers;
    for (const std::string& column : report.columns) headers << jxqt::FromAnsi(column);
    lstUsers->setColumnCount(static_cast<int>(headers.size()));
    lstUsers->setHeaderLabels(headers);
    for (const std::vector<std::string>& row : report.rows) {
        auto* item = new QTreeWidgetItem(lstUsers);
        for (size_t c = 0; c < row.size(); ++c) item->setText(static_cast<int>(c), jxqt::FromAnsi(row[c]));
    }
    // The longer messages need more lines in this platform's fonts than the frame's height
    // holds: the frame grows to the message, and the list and buttons move down with it.
    const int grow = std::max(
        0, Frame1->layout()->totalHeightForWidth(Frame1->width()) - jxqt::TwipsToPixels(kFrameHeight));
    Frame1->resize(Frame1->width(), jxqt::TwipsToPixels(kFrameHeight) + grow);
    lstUsers->move(lstUsers->x(), jxqt::TwipsToPixels(kListTop) + grow);
    setFixedSize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(report.heightTwips) + grow);
}

void frmfileLock::Retry() {
    lstUsers->clear();
    const std::optional<LockReport> report = RetryLock(locks_, path_);
    if (!report) {
        answer_ = LockAnswer::GoAhead;
        accept();
        return;
    }
    Show(*report);
}

void frmfileLock::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = cmdRetry->width();
    const int gap = static_cast<int>(std::lround((width() - 3.0 * w) / 4.0));
    const int top = height() - (cmdContinue->height() + jxqt::TwipsToPixels(25));
    cmdContinue->move(gap, top);
    cmdRetry->move(cmdContinue->x() + cmdContinue->width() + gap, top);
    cmdCancel->move(cmdRetry->x() + cmdRetry->width() + gap, top);
}

bool isFileLocked(QWidget* owner, const std::string& path, jxappl::FileLockService* locks) {
    return jxsetup::isFileLocked(path, locks, [&](const std::string& held, const LockReport& first) {
        frmfileLock dialog(owner, *locks, held, first);
        jxqt::RunModal(dialog);
        return dialog.Answer();
    });
}

}  // namespace jxsetup::qt
