#pragma once
// The About box of the Help menu: title, version and the maker's web address, which a click opens.
#include <QDialog>

class QLabel;
class QPushButton;

namespace viewer::qt {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Loading: centred over the main window, title, version and address filled.
    explicit frmAbout(QWidget* mainWindow);

    QLabel& lblAppTitle() { return *title_; }
    QLabel& lblVersion() { return *version_; }
    QLabel& lblWebsite() { return *website_; }
    QPushButton& cmdOk() { return *ok_; }

    // The version as the box shows it: "5.0 Build 12".
    static std::string VersionText();
    // Opens the address with the shell's "OPEN" verb.
    void OpenWebsite();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
    QLabel* version_;
    QLabel* website_;
    QPushButton* ok_;
    int lineY_ = 0;
};

}  // namespace viewer::qt
