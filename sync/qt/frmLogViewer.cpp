/*
 * Builds the fixed-size dialog that shows the activity log. The constructor reads the file once
 * through LogFileText and puts the text in a read-only box, so entries written later appear only
 * in a newly opened viewer.
 */
#include "sync/qt/frmLogViewer.h"

#include <QVBoxLayout>

#include "platform/fs/File.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "sync/ActivityLog.h"
#include "sync/qt/Banner.h"

namespace jxsync::qt {

namespace {

constexpr const char* kCaption = "PocketJXSync Log Viewer";
constexpr double kWidthTwips = 5985;
constexpr double kHeightTwips = 4605;

std::string LogFileText() {
    try {
        return files::ReadAllBytes(jxsync::LogFileLocation());
    } catch (...) {
        return {};  // missing or unreadable: an empty box
    }
}

}  // namespace

frmLogViewer::frmLogViewer(QWidget* owner)
    : QWidget(owner, Qt::Dialog),
      txtLog_(new QPlainTextEdit(this)),
      cmdOk_(new QPushButton(QStringLiteral("&OK"), this)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    // Blocks input to the program's other windows while the viewer is open, yet show() still
    // returns at once to the caller.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));
    // The main window opens a viewer with new and keeps no pointer to it, so closing has to delete
    // it; otherwise closed viewers would pile up under their owner.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    txtLog_->setReadOnly(true);
    // Keeps each log line on one row; long ones are reached with the horizontal bar.
    txtLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog_->setPlainText(jxqt::FromAnsi(LogFileText()));
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeBanner(this));
    layout->addWidget(txtLog_, 1);
    layout->addWidget(cmdOk_, 0, Qt::AlignHCenter);
}

}  // namespace jxsync::qt
