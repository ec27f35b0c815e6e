/*
 * Builds a fixed-size box with the program's title, version, contact lines, web link and OK
 * button, each placed by hand in the constructor. The caller supplies the title, while the version
 * comes from the JX_VERSION macros.
 */
#include "setup/global/qt/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/Ui.h"
#include "setup/global/qt/ScreenParts.h"

namespace jxglobal {
namespace {

constexpr const char* kContactLines = "Tarvenic\nQuality Software for Manufacturing";
constexpr const char* kWebAddress = "https://www.tarvenic.example";
constexpr double kTitlePoints = 13.8;

QString VersionText() {
    // Major 3, minor 1 and revision 42 read "3.1 Build 42".
    return QStringLiteral("%1.%2 Build %3")
        .arg(JX_VERSION_MAJOR)
        .arg(JX_VERSION_MINOR)
        .arg(JX_VERSION_REVISION);
}

}  // namespace

frmAbout::frmAbout(QWidget* owner, const QString& programTitle) : QDialog(owner) {
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(Px(6000), Px(3600));
    auto* title = new QLabel(programTitle, this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(kTitlePoints);
    title->setFont(bold);
    Place(*title, 240, 240, 5500, 480);
    auto* version = new QLabel(VersionText(), this);
    Place(*version, 240, 780, 5500, 300);
    auto* contact = new QLabel(QString::fromLatin1(kContactLines), this);
    Place(*contact, 240, 1200, 5500, 600);
    // The one argument fills both the link target and its text. The label is not set to open links
    // itself, so a click arrives at linkActivated and goes to ShellOpen.
    auto* web = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(kWebAddress), this);
    connect(web, &QLabel::linkActivated, this, [](const QString& link) {
        ui::ShellOpenRequest request;
        request.file = link.toStdString();
        ui::ShellOpen(request);
    });
    Place(*web, 240, 1920, 5500, 300);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    Place(*ok, 4440, 2880, 1260, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Centres on the screen, not over the owner; the fixed size set above makes rect() right
    // already.
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
}

}  // namespace jxglobal
