#pragma once
// The one About box of every program: a banner, the program's title in bold, an optional notice,
// the version, the maker's contact lines and links to the maker's web site and mail, an etched line
// and the OK button. What a program's box shows, how it is placed and how it opens is its AboutSetup.
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace jxqt {

// Points of the bold title of the suite's box, and the larger one some programs use.
inline constexpr double kAboutTitlePoints = 7.8;
inline constexpr double kAboutLargeTitlePoints = 13.8;

// A clickable line: its text, and what the shell is asked to open when it is clicked.
struct AboutLink {
    QString text;
    QString target;
};
// The maker's web address, opened as it is shown.
AboutLink WebsiteLink();
// The maker's mail address; a click opens a new mail to it with `subject` (percent-encoded, so that
// any title makes a valid address) and an empty body.
AboutLink MailLink(const QString& subject);

enum class AboutCentring { overOwner, onScreen };
enum class AboutOpening {
    modalWaiting,    // modal; the call returns when the box has closed
    modalReturning,  // modal; the call returns at once and the box deletes itself when closed
    modeless,        // the owner stays usable; the box deletes itself when closed
};

struct AboutSetup {
    QString title;
    double titlePoints = kAboutTitlePoints;
    QString notice;  // a line under the title; empty: none
    QString version;
    QStringList contactLines;  // right-aligned in the right half; empty: none
    AboutLink website;         // empty text: none
    AboutLink email;           // empty text: none
    QString okCaption = QStringLiteral("&OK");
    int heightTwips = 4620;  // the box is as wide as its banner; it grows when its texts need room
    AboutCentring centring = AboutCentring::onScreen;
    AboutOpening opening = AboutOpening::modalWaiting;
};

// "<major>.<minor> Build <revision>", and that of this build.
QString VersionText(int major, int minor, int revision);
QString BuildVersionText();

// The suite's common box: `title`, this build's version, the maker's contact lines, web address and
// mail link with the title as subject; centred on the screen, modal.
AboutSetup SuiteAbout(const QString& title, double titlePoints = kAboutTitlePoints);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(QWidget* owner, const AboutSetup& setup);

    QLabel& lblAppTitle() { return *title_; }
    QLabel& lblNotice() { return *notice_; }
    QLabel& lblVersion() { return *version_; }
    QLabel& lblCompanyInfo() { return *contact_; }
    QLabel& lblWebsite() { return *website_; }
    QLabel& lblEmail() { return *email_; }
    QPushButton& cmdOK() { return *ok_; }

    // Ask the shell to open a link's target with the verb "OPEN", hidden, as a click does.
    void OpenWebsite();
    void OpenEmail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* AddLabel(const char* name, const QString& text, Qt::Alignment alignment);
    QLabel* AddLink(const char* name, const AboutLink& link);
    void Arrange();

    AboutSetup setup_;
    QLabel* banner_;
    QLabel* title_;
    QLabel* notice_;
    QLabel* version_;
    QLabel* contact_;
    QLabel* website_;
    QLabel* email_;
    QPushButton* ok_;
    int lineY_ = 0;
};

// Shows a box for `setup` owned by `owner` as its opening says. The box while it is still open;
// nullptr once a box the call waited for has closed.
AboutBox* ShowAbout(QWidget* owner, const AboutSetup& setup);

}  // namespace jxqt
