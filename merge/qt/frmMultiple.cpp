#include "merge/qt/frmMultiple.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/CenterForm.h"
#include "merge/qt/TargetOperations.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kModule = "frmMultiple";
constexpr const char* kCaption = "Select All Wanted Variables";
constexpr int kKeyRole = Qt::UserRole;

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

frmMultiple::frmMultiple(QWidget& owner, jxqt::KeyedNodes& sources, jxqt::KeyedNodes& target)
    : QDialog(&owner), sources_(sources), target_(target) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromLatin1(kCaption));
    // The design's rows, laid out so that the texts fit whatever the font.
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Please Check all Wanted Variables"), this));
    top->addStretch();
    auto* select = new QPushButton(QStringLiteral("Select/Unselect"), this);
    select->setObjectName(QStringLiteral("cmdSelect"));
    top->addWidget(select);
    layout->addLayout(top);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstMultiple"));
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setColumnCount(1);
    layout->addWidget(list_, 1);
    auto* bottom = new QHBoxLayout;
    model_ = new QCheckBox(QStringLiteral("Apply this Model to all Variables"), this);
    model_->setObjectName(QStringLiteral("chkModel"));
    bottom->addWidget(model_);
    bottom->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    const QSize design(jxqt::TwipsToPixels(5388), jxqt::TwipsToPixels(5556));
    setFixedSize(design.expandedTo(sizeHint()));
    connect(select, &QPushButton::clicked, this, &frmMultiple::cmdSelect_Click);
    connect(ok, &QPushButton::clicked, this, &frmMultiple::cmdOk_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(*this, owner);
}

void frmMultiple::Fill(const std::vector<LikeVariable>& entries) {
    list_->clear();
    for (const LikeVariable& entry : entries) {
        auto* item = new QTreeWidgetItem(list_, {Latin1(entry.text)});
        item->setData(0, kKeyRole, Latin1(entry.key));
        item->setCheckState(0, Qt::Checked);
    }
}

void frmMultiple::cmdSelect_Click() {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem& item = *list_->topLevelItem(i);
        item.setCheckState(0, item.checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void frmMultiple::cmdOk_Click() {
    trace::DebugPrint(kModule, "cmdOk_Click", "Start");
    MergeState& m = Merge();
    std::vector<std::string> checked;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& item = *list_->topLevelItem(i);
        if (item.checkState(0) == Qt::Checked)
            checked.push_back(item.data(0, kKeyRole).toString().toStdString());
    }
    if (model_->isChecked()) {
        std::string entries;
        for (const std::string& key : checked) entries += std::to_string(SourceNoOf(key)) + "|";
        ApplytoMultiple(sources_, target_, entries);
    } else if (const jxqt::KeyedNode* selected = target_.SelectedItem()) {
        m.CurrentTarget = static_cast<int16_t>(selected->Tag());
        for (const std::string& key : checked) {
            // Each addition may give the selected node its "P" key, so it is read anew.
            std::string targetKey = target_.SelectedItem()->Key();
            Add_Field(sources_, target_, key, targetKey);
        }
    }
    m.Changed = true;
    accept();
}

void frmMultiple::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    list_->setColumnWidth(0, list_->viewport()->width());
}

}  // namespace jxmerge::qt
