/*
 * Builds a fixed-size box from labels, a painted banner and an OK button, then centres it on the
 * primary screen. The constructor creates and fills the widgets before Arrange computes their
 * geometry, and centring comes last because it needs the final size. The two link labels are plain
 * labels whose mouse releases arrive through eventFilter, which opens the site or a mail link
 * through the shell. Arrange also leaves the separator's position in lineTop_ for paintEvent.
 */
#include "dialogs/qt/frmAbout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <array>

#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"

namespace jxdlg::qt {
namespace {

// The design height and the gap are in twips and are converted during layout, while the banner
// size is in pixels and sets the width of the box.
constexpr int kDesignHeight = 4620;
constexpr int kGap = 100;
constexpr QSize kBannerPixels(400, 64);
constexpr const char* kOpenVerb = "OPEN";
constexpr const char* kFont = "MS Sans Serif";
constexpr double kLinkPoints = 7.8;

// The maker's contact lines, the first one its name followed by one blank.
constexpr std::array<const char*, 6> kCompanyLines = {
    "Tarvenic ",       "P.O. Box 1208",       "Kingston, Ontario",
    "Canada  K7L 4Y5", "Tel: (613) 555-0142", "Fax: (613) 555-0143",
};
constexpr const char* kWebAddress = "https://www.tarvenic.example";
constexpr const char* kMailAddress = "support@tarvenic.example";

QPixmap BannerPicture() {
    QImage image(kBannerPixels, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, kBannerPixels.width(), 0);
    gradient.setColorAt(0, QColor(0, 51, 102));
    gradient.setColorAt(1, QColor(0, 128, 192));
    // A new QImage has undefined pixels, so the gradient must cover the whole rectangle before the
    // text is drawn.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font(kFont);
    font.setPointSizeF(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Jexline");
    return QPixmap::fromImage(image);
}

// A QLabel has no clicked signal, so this gives it just the look of a link; the constructor
// installs the event filter that makes it react. The parent owns the label.
QLabel* LinkLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    QFont font(kFont);
    font.setPointSizeF(kLinkPoints);
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet("color: blue;");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void OpenWithShell(const QString& target) {
    ui::ShellOpenRequest request;
    request.verb = kOpenVerb;
    request.file = target.toStdString();
    request.show = 0;
    ui::ShellOpen(request);
}

}  // namespace

frmAbout::frmAbout(QWidget* owner, const QString& programTitle, double titlePoints)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      programTitle_(programTitle),
      banner_(new QLabel(this)),
      title_(new QLabel(programTitle, this)),
      version_(new QLabel(VersionText(), this)),
      company_(new QLabel(this)),
      website_(LinkLabel(this, "lblWebsite", kWebAddress)),
      email_(LinkLabel(this, "lblEmail", kMailAddress)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About"));
    // QPalette derives its other roles from this one colour, including the Dark and Light that
    // paintEvent uses for the separator.
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);

    banner_->setPixmap(BannerPicture());
    banner_->resize(kBannerPixels);
    title_->setObjectName("lblAppTitle");
    QFont titleFont(kFont);
    titleFont.setPointSizeF(titlePoints);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setAlignment(Qt::AlignCenter);
    version_->setObjectName("lblVersion");
    version_->setAlignment(Qt::AlignCenter);
    QStringList lines;
    for (const char* line : kCompanyLines) lines << QString::fromLatin1(line);
    company_->setObjectName("lblCompanyInfo");
    company_->setText(lines.join("\r\n"));
    company_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The filter is installed on these two labels alone, so the other children's events do not
    // pass through it.
    website_->installEventFilter(this);
    email_->installEventFilter(this);
    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    Arrange();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the box is left where Qt places it. On a screen 1920 pixels wide
    // starting at 0, the 400-pixel box gets x = (1920 - 400) / 2 = 760.
    if (screen) {
        QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

QString frmAbout::VersionText() {
    return QStringLiteral("%1.%2 Build %3")
        .arg(JX_VERSION_MAJOR)
        .arg(JX_VERSION_MINOR)
        .arg(JX_VERSION_REVISION);
}

QString frmAbout::MailLink(const QString& programTitle) {
    // Encoding keeps the title from breaking the query: "A & B" becomes "A%20%26%20B", so its
    // ampersand cannot end the subject before Body. Both values go into one arg call, which does
    // not search inserted text for placeholders, so escapes such as %20 survive.
    return QStringLiteral("mailto:%1?Subject=%2&Body=")
        .arg(QString::fromLatin1(kMailAddress), QString::fromLatin1(QUrl::toPercentEncoding(programTitle)));
}

void frmAbout::OpenWebsite() {
    // The target is the label's current text, so changing the label changes the page opened.
    // OpenMail differs: it uses the constant address, whatever its label shows.
    OpenWithShell(website_->text());
}

void frmAbout::OpenMail() {
    OpenWithShell(MailLink(programTitle_));
}

// The box is as wide as its banner; the labels stack below it with the OK button at the foot.
void frmAbout::Arrange() {
    const int inner = banner_->width();
    setFixedSize(inner, jxqt::TwipsToPixels(kDesignHeight));
    banner_->move(0, 0);
    title_->setGeometry(0, banner_->height() + jxqt::TwipsToPixels(kGap), inner, jxqt::TwipsToPixels(375));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the first free
    // row: a label at y = 10 with height 20 has bottom 29, and the next may start at 30. The gap
    // is added to that. Each label is placed from the one above, so the order of these calls
    // matters.
    version_->setGeometry(0, title_->geometry().bottom() + 1 + jxqt::TwipsToPixels(kGap), inner,
                          jxqt::TwipsToPixels(255));
    const int half = inner / 2;
    // The contact lines and both links share the right half of the box. Their text is
    // right-aligned, so the 50 twips taken off the width become the right margin.
    company_->setGeometry(half, version_->geometry().bottom() + 1 + jxqt::TwipsToPixels(kGap),
                          half - jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(1335));
    website_->setGeometry(half, company_->geometry().bottom() + 1 + jxqt::TwipsToPixels(kGap),
                          half - jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(255));
    email_->setGeometry(half, website_->geometry().bottom() + 1 + jxqt::TwipsToPixels(kGap),
                        half - jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(255));
    const QSize button(jxqt::TwipsToPixels(1215), jxqt::TwipsToPixels(495));
    // The button is placed from the bottom edge, independently of the label stack. At 15 twips per
    // pixel it is 81 pixels wide, so x = (400 - 81) / 2 = 159.
    ok_->setGeometry((inner - button.width()) / 2, height() - (button.height() + jxqt::TwipsToPixels(50)),
                     button.width(), button.height());
    lineTop_ = ok_->y() - jxqt::TwipsToPixels(kGap);
}

// A release of any mouse button on a link label opens its target. The event is then passed to the
// base class and not swallowed, so the label still handles it.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == website_) OpenWebsite();
        if (watched == email_) OpenMail();
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    // The base class paints first so that the separator lies on top. A dark line with a light one
    // a pixel below it looks like an engraved groove.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(jxqt::TwipsToPixels(kGap), lineTop_, width() - jxqt::TwipsToPixels(200), lineTop_);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(jxqt::TwipsToPixels(kGap), lineTop_ + 1, width() - jxqt::TwipsToPixels(200),
                     lineTop_ + 1);
}

}  // namespace jxdlg::qt
