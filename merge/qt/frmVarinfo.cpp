/*
 * Hosts the variable-details control in a fixed-size dialog with a single Ok button. The
 * constructor lays out the controls, then ShowVariable sets the caption and hands the control its
 * variable.
 */
#include "merge/qt/frmVarinfo.h"

#include <QPushButton>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "merge/qt/CenterForm.h"
#include "merge/qt/MergeTrees.h"
#include "platform/qt/Units.h"

namespace jxmerge::qt {

frmVarinfo::frmVarinfo(QWidget& owner) : QDialog(&owner) {
    // A twip is 1/1440 inch, so this is about 4.57 by 5.54 inches.
    setFixedSize(jxqt::TwipsToPixels(6576), jxqt::TwipsToPixels(7980));
    varInfo_ = new jxvarinfo::qt::ucVarInfo(this);
    varInfo_->setObjectName(QStringLiteral("ucVarInfo1"));
    varInfo_->setGeometry(0, jxqt::TwipsToPixels(45), jxqt::TwipsToPixels(6540), jxqt::TwipsToPixels(7170));
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOKVarinfo"));
    // The control ends at 45 + 7170 = 7215 twips, so the button at 7395 clears it by 180. Changing
    // one height means moving the other.
    ok->setGeometry(jxqt::TwipsToPixels(2925), jxqt::TwipsToPixels(7395), jxqt::TwipsToPixels(915),
                    jxqt::TwipsToPixels(465));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Centring depends on the dialog's size, so it follows setFixedSize.
    CenterForm(*this, owner);
}

void frmVarinfo::ShowVariable(int32_t number, const jxaccess::FieldPtr& field,
                              const std::string& popupFolder) {
    const std::string caption = TargetText(number, field->Name());
    setWindowTitle(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
    // Locked and given its folder before the variable, which the control loads at once.
    varInfo_->setReadOnly(jxvarinfo::qt::kDisplayOnly);
    varInfo_->setPopupDirectory(popupFolder);
    varInfo_->setSourceField(field);
}

}  // namespace jxmerge::qt
