#pragma once
// The importer's about box: banner, program title and version above a groove and the OK button.
// The suite's shared box adds the maker's contact lines, which this program's box never shows.
#include <QDialog>

class QLabel;
class QPushButton;

namespace xltojx::qt {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* owner);
    QLabel& lblAppTitle() { return *title_; }
    QLabel& lblVersion() { return *version_; }
    QPushButton& cmdOk() { return *ok_; }
    // "<major>.<minor> Build <revision>" of this build.
    static QString VersionText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
    QLabel* version_;
    QPushButton* ok_;
};

}  // namespace xltojx::qt
