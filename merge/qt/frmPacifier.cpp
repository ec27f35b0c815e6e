#include "merge/qt/frmPacifier.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "merge/MergeState.h"
#include "platform/qt/Pacifier.h"
#include "platform/qt/Units.h"

namespace jxmerge::qt {
namespace {

constexpr double kWidthTwips = 6000, kHeightTwips = 2160;
constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

frmPacifier::frmPacifier() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmPacifier"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QString::fromLatin1(kProgramTitle), this);
    title->setObjectName(QStringLiteral("lblAppName"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 1);
    pacifier_ = new jxqt::JxPacifier(this);
    pacifier_->setBackColor(kWhite);
    pacifier_->setMinimumHeight(jxqt::TwipsToPixels(700));
    layout->addWidget(pacifier_);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmPacifier::closeEvent(QCloseEvent* event) {
    // Only the writer that showed the window takes it away, by Unload.
    event->ignore();
}

}  // namespace jxmerge::qt
