#include "setup/hub/qt/frmRename.h"

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "setup/hub/qt/CenterOver.h"

namespace jxsetup::qt {

frmRename::frmRename(QWidget* owner, std::string projectFolder, std::string renameFile,
                     RenameServices services)
    : QDialog(owner),
      projectFolder_(std::move(projectFolder)),
      renameFile_(std::move(renameFile)),
      services_(std::move(services)),
      txtRename(new QLineEdit(this)),
      lblRename(new QLabel(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)),
      CancelButton(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmRename"));
    const RenameTexts texts = TextsFor(KindOfFile(renameFile_));
    setWindowTitle(jxqt::FromAnsi(std::string(texts.caption)));
    setFixedSize(jxqt::TwipsToPixels(6030), jxqt::TwipsToPixels(1620));
    lblRename->setText(jxqt::FromAnsi(std::string(texts.prompt)));
    lblRename->setWordWrap(true);
    jxqt::PlaceInTwips(*lblRename, 120, 120, 4440, 480);
    jxqt::PlaceInTwips(*txtRename, 120, 720, 4440, 345);
    jxqt::PlaceInTwips(*OKButton, 4680, 120, 1215, 375);
    jxqt::PlaceInTwips(*CancelButton, 4680, 600, 1215, 375);
    OKButton->setDefault(true);
    txtRename->setText(
        jxqt::FromAnsi(renameFile_.substr(0, renameFile_.size() >= 4 ? renameFile_.size() - 4 : 0)));
    txtRename->selectAll();
    CenterOver(*this, owner);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (ConfirmRename(projectFolder_, renameFile_, jxqt::ToAnsi(txtRename->text()), services_)) accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

}  // namespace jxsetup::qt
