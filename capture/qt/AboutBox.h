#pragma once
// The setup tool's about box: product name, legal notice with the year, version and the three
// contact lines. The suite's shared box writes its version and contact lines its own way.
#include <QDialog>

class QLabel;
class QPushButton;

namespace jxcapture::qt {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* owner);
    QLabel& lblProduct() { return *product_; }
    QLabel& lblCopyright() { return *copyright_; }
    QLabel& lblVersion() { return *version_; }
    QLabel& lblContact() { return *contact_; }
    QPushButton& cmdOK() { return *ok_; }

private:
    QLabel* product_;
    QLabel* copyright_;
    QLabel* version_;
    QLabel* contact_;
    QPushButton* ok_;
};

}  // namespace jxcapture::qt
