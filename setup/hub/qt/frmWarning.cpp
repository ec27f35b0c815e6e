#include "setup/hub/qt/frmWarning.h"

#include "platform/qt/Text.h"
#include "setup/hub/qt/Twips.h"

namespace jxsetup {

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
    setFixedSize(Px(5400), Px(2900));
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
    Place(*lblWarning, 120, 120, 5160, 720);
    Place(*txtWarning, 120, 960, 5160, 960);
    Place(*cmdYes, 1200, 2100, 1215, 420);
    Place(*cmdNo, 2985, 2100, 1215, 420);
    cmdNo->setDefault(true);
    CenterOver(*this, owner);
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        RemoveFileSet(removal_, selectedFile_, services_);
        accept();
    });
    connect(cmdNo, &QPushButton::clicked, this, [this] { reject(); });
}

}  // namespace jxsetup
