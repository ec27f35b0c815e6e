/*
 * Lists the views of one template and records the user's pick in the merge state. The constructor
 * empties the earlier pick, Fill reads the names from the template file, and cmdOkView_Click
 * stores the choice and closes. The caller reads the result from SelectedView once the dialog has
 * ended.
 */
#include "merge/qt/frmViews.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "merge/MergeState.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kQuestion = "Do you Wish to use a view from this template?";
constexpr const char* kNoSelection = "You must make a selection";
constexpr double kColumnMargin = 150;

}  // namespace

frmViews::frmViews(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Cleared up front so that Cancel or the close button leaves it empty, which differs from the
    // explicit choice "NONE". Without this, the pick from an earlier dialog would remain.
    Merge().SelectedView.clear();
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(QString::fromLatin1(kQuestion), this);
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    layout->addWidget(question);
    views_ = new QTreeWidget(this);
    views_->setObjectName(QStringLiteral("lstViews"));
    views_->setColumnCount(1);
    views_->setHeaderLabels({QStringLiteral("View Name")});
    views_->setRootIsDecorated(false);
    layout->addWidget(views_);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOkView"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancelView"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmViews::cmdOkView_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click takes the same path as OK, including its selection check.
    connect(views_, &QTreeWidget::itemDoubleClicked, this, [this] { cmdOkView_Click(); });
    resize(jxqt::TwipsToPixels(4500), jxqt::TwipsToPixels(4000));
}

void frmViews::Fill(const std::string& path) {
    setWindowTitle(QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size())));
    views_->clear();
    // Passing the tree as parent both appends the item and gives the tree ownership of it. This
    // entry comes first, so it is offered even if the template has no views.
    new QTreeWidgetItem(views_, {QString::fromLatin1(kNoView)});
    jxaccess::JXaccess access;
    // The mode is set before OpenFile so that the template is opened for reading only.
    access.setOpenMode(jxaccess::FileReadOnly);
    access.OpenFile(vb::Variant(path));
    access.LoadViewsDirectory();
    const auto views = access.Views();
    // The collection counts from 1, so the last index is Count() itself.
    for (int32_t i = 1; i <= views->Count(); ++i) {
        const std::string& name = (*views)(i)->Name();
        new QTreeWidgetItem(views_, {QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))});
    }
    // The names have been copied into the tree items by now, so the list does not need the open
    // file.
    access.CloseFile();
    views_->setColumnWidth(0, views_->width() - jxqt::TwipsToPixels(kColumnMargin));
}

void frmViews::cmdOkView_Click() {
    const QTreeWidgetItem* item = views_->currentItem();
    // Qt can have a current item that is not selected, so both conditions are checked before a
    // choice is accepted.
    if (!item || !item->isSelected()) {
        ui::MsgBox(kNoSelection, ui::vbOKOnly, kProgramTitle);
        return;
    }
    // The stored name is trimmed and in upper case: a view listed as "Shift a" is stored as "SHIFT
    // A".
    Merge().SelectedView = vb::UCase(vb::Trim(item->text(0).toLatin1().toStdString()));
    accept();
}

}  // namespace jxmerge::qt
