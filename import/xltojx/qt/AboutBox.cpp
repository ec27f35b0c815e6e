/*
 * Builds a fixed-size modal dialog of labels and one button, laid out in twips converted to pixels
 * (15 twips to a pixel at 96 dpi), and paints a groove over its own background. The constructor
 * does all the setup, so an instance only needs to be shown; OK closes it through accept. The
 * child widgets belong to the dialog, which deletes them.
 */
#include "import/xltojx/qt/AboutBox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "import/xltojx/Importer.h"
#include "platform/qt/Units.h"

namespace xltojx::qt {
namespace {

inline constexpr const char* kAboutFont = "MS Sans Serif";
inline constexpr double kTitlePoints = 13.5;
// The title label starts at this same height, 960, so the banner and the title meet without
// overlapping.
inline constexpr int kBannerTwips = 960;
// Lies between the version label, which ends at 1320 + 255 = 1575, and the OK button, which starts
// at 4080.
inline constexpr int kGrooveTop = 3960;
inline constexpr int kGrooveLeft = 120;
inline constexpr int kGrooveRight = 5880;

}  // namespace

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      title_(new QLabel(kProgramTitle, this)),
      version_(new QLabel(VersionText(), this)),
      ok_(new QPushButton("&OK", this)) {
    setObjectName("frmAbout");
    setWindowTitle("About");
    setModal(true);
    // The Dark and Light colours that paintEvent uses for the groove come from this palette.
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    // Must come before the banner is placed and the box is centred, as both read width().
    setFixedSize(jxqt::TwipsToPixels(6000), jxqt::TwipsToPixels(4635));
    auto* banner = new QLabel("Jexline", this);
    banner->setObjectName("Image1");
    banner->setGeometry(0, 0, width(), jxqt::TwipsToPixels(kBannerTwips));
    banner->setStyleSheet("background-color: #003366; color: white; padding-left: 16px;");
    QFont bannerFont(kAboutFont);
    bannerFont.setPointSizeF(20);
    bannerFont.setBold(true);
    banner->setFont(bannerFont);
    title_->setObjectName("lblAppTitle");
    QFont titleFont(kAboutFont);
    titleFont.setPointSizeF(kTitlePoints);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setAlignment(Qt::AlignCenter);
    title_->setGeometry(jxqt::TwipsRect(120, 960, 5775, 375));
    version_->setObjectName("lblVersion");
    version_->setAlignment(Qt::AlignCenter);
    version_->setGeometry(jxqt::TwipsRect(120, 1320, 5775, 255));
    ok_->setObjectName("cmdOk");
    ok_->setDefault(true);
    ok_->setGeometry(jxqt::TwipsRect(2385, 4080, 1215, 495));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

// Each arg call fills the lowest-numbered placeholder left, so the calls must stay in this order:
// 5, 2 and 13 give "5.2 Build 13".
QString AboutBox::VersionText() {
    return QString("%1.%2 Build %3").arg(JX_VERSION_MAJOR).arg(JX_VERSION_MINOR).arg(JX_VERSION_REVISION);
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int top = jxqt::TwipsToPixels(kGrooveTop);
    // A dark line with a light one a pixel below it reads as an etched groove.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(jxqt::TwipsToPixels(kGrooveLeft), top, jxqt::TwipsToPixels(kGrooveRight), top);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(jxqt::TwipsToPixels(kGrooveLeft), top + 1, jxqt::TwipsToPixels(kGrooveRight), top + 1);
}

}  // namespace xltojx::qt
