#include "setup/appl/qt/dlgDataSave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"

namespace jxappl::qt {
namespace {

constexpr const char* kCaption = "Jexline Data Detected";
constexpr const char* kExplanation =
    "Keep the checkbox below checked if you wish to save all your data with this new template or uncheck the "
    "checkbox to save new template without data.";
constexpr const char* kKeepData = "Save Data  with Template.";
constexpr int kWidthTwips = 4308;
constexpr int kHeightTwips = 2232;

}  // namespace

dlgDataSave::dlgDataSave(const std::string& recordsLabel, QWidget* owner) : QDialog(owner) {
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(jxqt::TwipsToPixels(kWidthTwips), jxqt::TwipsToPixels(kHeightTwips));
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    records_ = new QLabel(QString::fromLatin1(recordsLabel.c_str()), this);
    records_->setWordWrap(true);
    auto* explanation = new QLabel(kExplanation, this);
    explanation->setWordWrap(true);
    keepData_ = new QCheckBox(kKeepData, this);
    keepData_->setChecked(true);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    layout->addWidget(records_);
    layout->addWidget(explanation);
    layout->addWidget(keepData_);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    connect(ok_, &QPushButton::clicked, this, &dlgDataSave::Ok);
}

void dlgDataSave::Ok() {
    saveData_ = keepData_->isChecked();
    okFlag_ = false;
    accept();
}

void dlgDataSave::closeEvent(QCloseEvent* event) {
    if (okFlag_)
        event->ignore();
    else
        event->accept();
}

bool dlgDataSave::Ask(const std::string& recordsLabel, QWidget* owner) {
    dlgDataSave dialog(recordsLabel, owner);
    jxqt::RunModal(dialog);
    if (!dialog.Answered()) dialog.Ok();
    return dialog.SaveDataWithTemplate();
}

}  // namespace jxappl::qt
