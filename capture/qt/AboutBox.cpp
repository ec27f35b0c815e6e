/*
 * Builds the about box in its constructor: the labels and the OK button are children of the
 * dialog, stacked in one vertical layout, and the button closes the dialog through accept.
 */
#include "capture/qt/AboutBox.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace jxcapture::qt {
namespace {

constexpr const char* kProductName = "JXRS232 Setup";
// The trailing space separates the notice from the current year, which is appended directly.
constexpr const char* kLegalNotice = "Copyright \u00A9 Tarvenic Software ";
constexpr const char* kWebSite = "www.tarvenic.example";
constexpr const char* kEmail = "support@tarvenic.example";
constexpr const char* kTelephone = "+1 555 0100";

}  // namespace

AboutBox::AboutBox(QWidget* owner) : QDialog(owner) {
    setWindowTitle("About");
    // This call replaces the whole set of flags, so each wanted hint must be listed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    product_ = new QLabel(kProductName, this);
    // font() yields a copy to change, which takes effect only through setFont.
    QFont bold = product_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    product_->setFont(bold);
    copyright_ =
        new QLabel(QString::fromUtf8(kLegalNotice) + QString::number(QDate::currentDate().year()), this);
    version_ = new QLabel(QStringLiteral("Version %1.%2.%3")
                              .arg(JX_VERSION_MAJOR)
                              .arg(JX_VERSION_MINOR)
                              .arg(JX_VERSION_REVISION),
                          this);
    contact_ = new QLabel(QStringLiteral("%1\n%2\n%3").arg(kWebSite, kEmail, kTelephone), this);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{product_, copyright_, version_, contact_})
        layout->addWidget(w);
    layout->addSpacing(8);
    // The alignment keeps the button at its own width instead of stretching it across the box.
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace jxcapture::qt
