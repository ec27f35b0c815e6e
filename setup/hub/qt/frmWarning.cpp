#include "setup/hub/qt/frmWarning.h"

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "setup/hub/qt/CenterOver.h"

namespace jxsetup::qt {

frmWarning::frmWarning(QWidget* owner, std::string selectedFile, Removal removal, RemovalServices services)
    : QDialog(owner),
      selectedFile_(std::move(selectedFile)),
      removal_(removal),
      services_(std::move(services)),
      lblWarning(new QLabel(this)),
      txtWarning(new QPlainTextEdit(this)),
      cmdYes(new QPushButton(QStringLiteral("Yes"), this)),
      cmdNo(new QPushButton(QStringLiteral("No"), this)) {
    setObjectName(QStringLiteral("frmWarning"));
    setWindowTitle(jxqt::FromAnsi(std::string(kWarningCaption)));
    setFixedSize(jxqt::TwipsToPixels(5400), jxqt::TwipsToPixels(2900));
    const WarningTexts texts = PrepareWarning(removal_, selectedFile_);
    QFont bold = lblWarning->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblWarning->setFont(bold);
    lblWarning->setAlignment(Qt::AlignCenter);
    lblWarning->setText(jxqt::FromAnsi(texts.headline).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtWarning->setPlainText(jxqt::FromAnsi(texts.question));
    txtWarning->setReadOnly(true);
    txtWarning->setFrameShape(QFrame::NoFrame);
    QPalette face = txtWarning->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Button));
    txtWarning->setPalette(face);
    jxqt::PlaceInTwips(*lblWarning, 120, 120, 5160, 720);
    jxqt::PlaceInTwips(*txtWarning, 120, 960, 5160, 960);
    jxqt::PlaceInTwips(*cmdYes, 1200, 2100, 1215, 420);
    jxqt::PlaceInTwips(*cmdNo, 2985, 2100, 1215, 420);
    cmdNo->setDefault(true);
    CenterOver(*this, owner);
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        RemoveFileSet(removal_, selectedFile_, services_);
        accept();
    });
    connect(cmdNo, &QPushButton::clicked, this, [this] { reject(); });
}

}  // namespace jxsetup::qt
