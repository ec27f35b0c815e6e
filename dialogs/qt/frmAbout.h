#pragma once
// The About box the setup programs share: banner, program title, version with build number, the
// maker's contact lines, web address and support mail address.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace jxdlg::qt {

// Points of the title label: the setup hub, the global settings editor and the packer use the
// larger one.
inline constexpr double kAboutTitlePoints = 7.8;
inline constexpr double kAboutLargeTitlePoints = 13.8;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(QWidget* owner, const QString& programTitle, double titlePoints = kAboutTitlePoints);

    QLabel& lblAppTitle() { return *title_; }
    QLabel& lblVersion() { return *version_; }
    QLabel& lblCompanyInfo() { return *company_; }
    QLabel& lblWebsite() { return *website_; }
    QLabel& lblEmail() { return *email_; }
    QPushButton& cmdOK() { return *ok_; }

    // "<major>.<minor> Build <revision>" of this build.
    static QString VersionText();
    // What a click on the mail label asks the shell to open: the subject percent-encoded.
    static QString MailLink(const QString& programTitle);

    void OpenWebsite();
    void OpenMail();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();

    QString programTitle_;
    QLabel* banner_;
    QLabel* title_;
    QLabel* version_;
    QLabel* company_;
    QLabel* website_;
    QLabel* email_;
    QPushButton* ok_;
    int lineTop_ = 0;
};

}  // namespace jxdlg::qt
