/*
 * Shows a fixed-size dialog whose parts are placed by coordinates in twips, and opens the web
 * address when its label is clicked. The constructor places title and version from the banner
 * downwards, and button, etched line and address from the bottom edge upwards. It leaves the
 * height of the line in lineY_, which paintEvent uses to draw it. Clicks on the label arrive
 * through the event filter, which calls OpenWebsite.
 */
#include "viewer/shell/qt/frmAbout.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/Banner.h"
#include "viewer/shell/qt/ProgressWindow.h"

namespace viewer::qt {
namespace {

// In twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so the box is 400 by 309
// pixels.
constexpr int kWidth = 6000, kHeight = 4635, kBanner = 960, kLineGap = 15;
constexpr const char* kCaption = "About";
constexpr const char* kOpenVerb = "OPEN";

QFont TitleFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(13.5);
    font.setBold(true);
    return font;
}

}  // namespace

frmAbout::frmAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      title_(new QLabel(this)),
      version_(new QLabel(this)),
      website_(new QLabel(this)),
      ok_(new QPushButton(this)) {
    setObjectName("frmAbout");
    setWindowTitle(kCaption);
    setFixedSize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kHeight));
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    if (mainWindow) CentreOver(*this, *mainWindow);

    auto* banner = new Banner(this, kBanner);
    const int w = width(), margin = jxqt::TwipsToPixels(120);
    // A running top edge: the title starts 240 twips below the banner, and the version 480 below
    // the title's top, which leaves 60 under its height of 420.
    int y = banner->height() + jxqt::TwipsToPixels(240);
    title_->setObjectName("lblAppTitle");
    title_->setFont(TitleFont());
    title_->setAlignment(Qt::AlignCenter);
    title_->setText(jxqt::FromAnsi(ProgramTitle()));
    title_->setGeometry(0, y, w, jxqt::TwipsToPixels(420));
    y += jxqt::TwipsToPixels(480);
    version_->setObjectName("lblVersion");
    version_->setAlignment(Qt::AlignCenter);
    version_->setText(jxqt::FromAnsi(VersionText()));
    version_->setGeometry(0, y, w, jxqt::TwipsToPixels(300));

    ok_->setObjectName("cmdOk");
    ok_->setText("&OK");
    ok_->setDefault(true);
    const int buttonW = jxqt::TwipsToPixels(1215), buttonH = jxqt::TwipsToPixels(375);
    // Measured from the bottom: 4635 - 375 - 180 puts the button's top at 4080 twips, the line at
    // 3900 and the address at 3570.
    ok_->setGeometry((w - buttonW) / 2, height() - buttonH - jxqt::TwipsToPixels(180), buttonW, buttonH);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Has to be set before the address is placed, as that position is derived from it.
    lineY_ = ok_->y() - jxqt::TwipsToPixels(180);

    website_->setObjectName("lblWebsite");
    website_->setText(JX_MAKER_ADDRESS);
    website_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    website_->setStyleSheet("color: blue; text-decoration: underline;");
    website_->setCursor(Qt::PointingHandCursor);
    website_->setGeometry(w / 2, lineY_ - jxqt::TwipsToPixels(330), w / 2 - margin, jxqt::TwipsToPixels(300));
    // A QLabel has no clicked signal, so its mouse events are watched instead.
    website_->installEventFilter(this);
}

std::string frmAbout::VersionText() {
    const ProgramVersion v = Version();
    return std::to_string(v.major) + "." + std::to_string(v.minor) + " Build " + std::to_string(v.revision);
}

void frmAbout::OpenWebsite() {
    ui::ShellOpenRequest request;
    request.verb = kOpenVerb;
    // Read back from the label, so the address opened is the one on show.
    request.file = jxqt::ToAnsi(website_->text());
    request.show = 0;
    ui::ShellOpen(request);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == website_ && event->type() == QEvent::MouseButtonRelease) {
        OpenWebsite();
        // The click ends here, and the label itself does not get the event.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // An etched line: shadow, then highlight one gap below.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, lineY_, width(), lineY_);
    painter.setPen(palette().color(QPalette::Light));
    // At least one pixel, or the highlight would cover the shadow line where the gap converts to
    // 0.
    const int below = lineY_ + std::max(1, jxqt::TwipsToPixels(kLineGap));
    painter.drawLine(0, below, width(), below);
}

}  // namespace viewer::qt
