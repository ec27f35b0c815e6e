/*
 * Collects a search text, a replacement and a case choice, and hands them to a callback given by
 * the caller; the dialog itself changes no cells. Replace runs the callback and then accepts,
 * while Cancel rejects without calling it. Texts pass between std::string and Qt as Latin-1 in
 * both directions.
 */
#include "setup/appl/qt/frmReplace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/vb/Strings.h"

namespace jxappl::qt {
namespace {

constexpr const char* kCaption = "Replace";

// The parent owns the returned label, so callers need not keep the pointer; the object name lets
// it be found by findChild.
QLabel* Label(const char* text, const char* name, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

frmReplace::frmReplace(QWidget* owner, const std::string& caption, const std::string& current,
                       ReplaceAction replace)
    : QDialog(owner) {
    setObjectName("frmReplace");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QGridLayout(this);
    find_ = new QLineEdit(QString::fromLatin1(current.c_str()), this);
    find_->setObjectName("txtFind");
    // With the cell's text preselected, the first key typed overwrites it.
    find_->selectAll();
    with_ = new QLineEdit(this);
    with_->setObjectName("txtReplace");
    matchCase_ = new QCheckBox(QStringLiteral("Match Case"), this);
    matchCase_->setObjectName("chkCase");
    // A header broken over lines is shown on one: "Bore\r\nSize" becomes "Bore Size".
    column_ = new QLabel(QString::fromLatin1(vb::Replace(caption, "\r\n", " ").c_str()), this);
    column_->setObjectName("lblColumn");
    QFont underlined = column_->font();
    underlined.setUnderline(true);
    column_->setFont(underlined);
    replace_ = new QPushButton(QStringLiteral("Replace"), this);
    replace_->setObjectName("cmdReplace");
    // As the default button, it is also triggered by Enter in a text field.
    replace_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName("cmdCancel");

    layout->addWidget(Label("Replace in Column:", "Label1", this), 0, 0);
    layout->addWidget(column_, 0, 1);
    layout->addWidget(Label("Find What:", "lblFind", this), 1, 0);
    layout->addWidget(find_, 1, 1);
    layout->addWidget(Label("Replace With:", "LblReplace", this), 2, 0);
    layout->addWidget(with_, 2, 1);
    layout->addWidget(matchCase_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons, 4, 0, 1, 2);

    // The callback is captured by value because the constructor's parameter is gone by the time of
    // the click, while the fields are read at the click itself. It runs before accept(), so the
    // dialog is still open meanwhile. An empty search text is passed on as it is, so the callback
    // has to cope with it.
    connect(replace_, &QPushButton::clicked, this, [this, replace] {
        replace(find_->text().toLatin1().toStdString(), with_->text().toLatin1().toStdString(),
                matchCase_->isChecked());
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace jxappl::qt
