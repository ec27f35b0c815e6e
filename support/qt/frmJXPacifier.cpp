/*
 * Builds a small fixed-size progress window with a banner on top and a bold status line below. The
 * constructor does all the work; progress then reaches the user through the status control, which
 * is a child of the window and is destroyed with it.
 */
#include "support/qt/frmJXPacifier.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/qt/Banner.h"
#include "support/qt/LayoutSurface.h"
#include "support/qt/SupportPictures.h"
#include "support/qt/frmVersions.h"

namespace support::qt {
namespace {

constexpr int kFrmJXPacifierWidth = 6030, kFrmJXPacifierHeight = 1980;
constexpr int kBannerWidth = 6000, kFrmJXPacifierBannerHeight = 960;

}  // namespace

frmJXPacifier::frmJXPacifier(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      status_(new jxqt::JxPacifier(this)) {
    setObjectName("frmJXPacifier");
    setWindowTitle(kVersionProgramTitle);
    setFixedSize(jxqt::TwipsToPixels(kFrmJXPacifierWidth), jxqt::TwipsToPixels(kFrmJXPacifierHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* banner = new QLabel(this);
    banner->setObjectName("imgBanner");
    banner->setGeometry(0, 0, jxqt::TwipsToPixels(kBannerWidth),
                        jxqt::TwipsToPixels(kFrmJXPacifierBannerHeight));
    banner->setPixmap(jxqt::SuiteBanner(banner->size()));
    status_->setObjectName("lblStatus");
    QFont font = status_->font();
    font.setBold(true);
    status_->setFont(font);
    status_->setDisplay(false);
    status_->setBackColor(0xFFFFFF);
    // Fills what the banner leaves, using its real pixel height so the two meet without a gap: at
    // 96 dots per inch, 132 less 64 is 68 pixels.
    status_->setGeometry(0, banner->height(), width(), height() - banner->height());
    // Puts the window's middle on the screen's middle; with no screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

}  // namespace support::qt
