#include "platform/qt/AboutBox.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "platform/qt/Banner.h"
#include "platform/qt/MakerContact.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"

namespace jxqt {
namespace {

// Design measures in twips.
constexpr int kWidth = 6000, kBannerHeight = 960, kGap = 100, kMargin = 50;
constexpr int kTitleHeight = 375, kLineHeight = 255, kButtonWidth = 1215, kButtonHeight = 495;
constexpr int kLineLeft = 100, kLineRightMargin = 200;
constexpr const char* kCaption = "About";
constexpr const char* kFont = "MS Sans Serif";
constexpr double kLinkPoints = 7.8;
constexpr const char* kOpenVerb = "OPEN";

QFont AboutFont(double points, bool bold = false, bool underline = false) {
    QFont font(kFont);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// A label's height: its design height, or what its text needs when that is more.
int HeightOf(const QLabel& label, int designTwips) {
    return std::max(TwipsToPixels(designTwips), label.sizeHint().height());
}

void OpenWithShell(const QString& target) {
    ui::ShellOpenRequest request;
    request.verb = kOpenVerb;
    request.file = target.toStdString();
    request.show = 0;
    ui::ShellOpen(request);
}

}  // namespace

AboutLink WebsiteLink() {
    return {Maker().website, Maker().website};
}

AboutLink MailLink(const QString& subject) {
    const QString& address = Maker().email;
    return {address, QStringLiteral("mailto:%1?Subject=%2&Body=")
                         .arg(address, QString::fromLatin1(QUrl::toPercentEncoding(subject)))};
}

QString VersionText(int major, int minor, int revision) {
    return QStringLiteral("%1.%2 Build %3").arg(major).arg(minor).arg(revision);
}

QString BuildVersionText() {
    return VersionText(JX_VERSION_MAJOR, JX_VERSION_MINOR, JX_VERSION_REVISION);
}

AboutSetup SuiteAbout(const QString& title, double titlePoints) {
    AboutSetup setup;
    setup.title = title;
    setup.titlePoints = titlePoints;
    setup.version = BuildVersionText();
    setup.contactLines = MakerContactLines();
    setup.website = WebsiteLink();
    setup.email = MailLink(title);
    return setup;
}

AboutBox::AboutBox(QWidget* owner, const AboutSetup& setup)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      setup_(setup),
      banner_(new QLabel(this)),
      title_(AddLabel("lblAppTitle", setup.title, Qt::AlignCenter)),
      notice_(AddLabel("lblNotice", setup.notice, Qt::AlignCenter)),
      version_(AddLabel("lblVersion", setup.version, Qt::AlignCenter)),
      contact_(AddLabel("lblCompanyInfo", setup.contactLines.join("\r\n"), Qt::AlignRight | Qt::AlignTop)),
      website_(AddLink("lblWebsite", setup.website)),
      email_(AddLink("lblEmail", setup.email)),
      ok_(new QPushButton(setup.okCaption, this)) {
    setObjectName("frmAbout");
    setWindowTitle(kCaption);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    banner_->setObjectName("Image1");
    banner_->setPixmap(SuiteBanner(QSize(TwipsToPixels(kWidth), TwipsToPixels(kBannerHeight))));
    title_->setFont(AboutFont(setup.titlePoints, true));
    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    Arrange();
    const QWidget* over = setup.centring == AboutCentring::overOwner ? owner : nullptr;
    move(CentredPosition(size(), over));
}

QLabel* AboutBox::AddLabel(const char* name, const QString& text, Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setVisible(!text.isEmpty());
    return label;
}

QLabel* AboutBox::AddLink(const char* name, const AboutLink& link) {
    QLabel* label = AddLabel(name, link.text, Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(AboutFont(kLinkPoints, false, true));
    label->setStyleSheet("color: blue;");
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    return label;
}

// The banner sets the width. Title, notice, version and contact block stack below it; the OK button
// stands at the foot under the etched line, and the links right above the line.
void AboutBox::Arrange() {
    const int width = banner_->pixmap().width(), gap = TwipsToPixels(kGap);
    const int half = width / 2, halfWidth = half - TwipsToPixels(kMargin);
    banner_->setGeometry(0, 0, width, banner_->pixmap().height());

    int top = banner_->height() + gap;
    const auto stack = [&](QLabel& label, int left, int labelWidth, int designTwips) {
        if (label.isHidden()) return;
        const int height = HeightOf(label, designTwips);
        label.setGeometry(left, top, labelWidth, height);
        top += height + gap;
    };
    stack(*title_, 0, width, kTitleHeight);
    stack(*notice_, 0, width, kLineHeight);
    stack(*version_, 0, width, kLineHeight);
    stack(*contact_, half, halfWidth, 0);

    int links = 0;
    for (QLabel* link : {website_, email_})
        if (!link->isHidden()) links += HeightOf(*link, kLineHeight) + gap;
    const int foot = gap + TwipsToPixels(kButtonHeight) + TwipsToPixels(kMargin);
    const int height = std::max(TwipsToPixels(setup_.heightTwips), top + links + foot);
    setFixedSize(width, height);

    const QSize button(TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    ok_->setGeometry((width - button.width()) / 2, height - button.height() - TwipsToPixels(kMargin),
                     button.width(), button.height());
    lineY_ = ok_->y() - gap;
    int bottom = lineY_ - gap;
    for (QLabel* link : {email_, website_}) {
        if (link->isHidden()) continue;
        const int linkHeight = HeightOf(*link, kLineHeight);
        link->setGeometry(half, bottom - linkHeight, halfWidth, linkHeight);
        bottom -= linkHeight + gap;
    }
}

void AboutBox::OpenWebsite() {
    OpenWithShell(setup_.website.target);
}

void AboutBox::OpenEmail() {
    OpenWithShell(setup_.email.target);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == website_) OpenWebsite();
        if (watched == email_) OpenEmail();
    }
    return QDialog::eventFilter(watched, event);
}

// The etched line: the button shadow's colour, the highlight's 15 twips below.
void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int left = TwipsToPixels(kLineLeft), right = width() - TwipsToPixels(kLineRightMargin);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(left, lineY_, right, lineY_);
    painter.setPen(palette().color(QPalette::Light));
    const int below = lineY_ + std::max(1, TwipsToPixels(15));
    painter.drawLine(left, below, right, below);
}

AboutBox* ShowAbout(QWidget* owner, const AboutSetup& setup) {
    if (setup.opening == AboutOpening::modalWaiting) {
        AboutBox box(owner, setup);
        RunModal(box);
        return nullptr;
    }
    auto* box = new AboutBox(owner, setup);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (setup.opening == AboutOpening::modalReturning) box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}

}  // namespace jxqt
