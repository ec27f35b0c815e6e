// The main window's handlers of both trees' presses, keys and label edits, their popup menus and
// the order buttons.
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/TargetCommands.h"
#include "merge/qt/TargetEditing.h"
#include "merge/qt/TargetNames.h"
#include "merge/qt/WindowTrace.h"
#include "merge/qt/frmMerge.h"
#include "platform/qt/KeyedTree.h"
#include "platform/ui/Ui.h"

namespace jxmerge::qt {
namespace {

constexpr const char* kRemoveFieldQuestion = "Do you wish to remove this field?";
constexpr uint32_t kRed = 0x0000FF;

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void frmMerge::BuildPopupMenus() {
    sourcePopup_ = new QMenu(QStringLiteral("mnuRightClickSource"), this);
    // A source's alias is changed in its properties; the item stays hidden.
    sourcePopup_->addAction(QStringLiteral("Rename"))->setVisible(false);
    varDetailsSource_ = sourcePopup_->addAction(QStringLiteral("Variable Details"));
    sourcePopup_->addSeparator();
    QAction* addApplication = sourcePopup_->addAction(QStringLiteral("Add Application"));
    removeApp_ = sourcePopup_->addAction(QStringLiteral("Remove Application"));
    properties_ = sourcePopup_->addAction(QStringLiteral("Properties"));
    connect(varDetailsSource_, &QAction::triggered, this, [this] { mnuVarDetailsSource_Click(); });
    connect(addApplication, &QAction::triggered, this, [this] { ShowNewTemplate(); });
    connect(removeApp_, &QAction::triggered, this, [this] { RemoveApp(); });
    connect(properties_, &QAction::triggered, this, [this] { mnuProperties_Click(); });

    targetPopup_ = new QMenu(QStringLiteral("mnuRightClickTarget"), this);
    renameTarget_ = targetPopup_->addAction(QStringLiteral("Rename"));
    editDetails_ = targetPopup_->addAction(QStringLiteral("Variable Details"));
    copyAllSame_ = targetPopup_->addAction(QStringLiteral("Copy all Like Variables"));
    removeTarget_ = targetPopup_->addAction(QStringLiteral("Remove Variable"));
    connect(renameTarget_, &QAction::triggered, this, [this] { mnuRenameTarget_Click(); });
    connect(editDetails_, &QAction::triggered, this, [this] { mnuEditDetails_Click(); });
    connect(copyAllSame_, &QAction::triggered, this, [this] { LoadCopyLikeVars(); });
    connect(removeTarget_, &QAction::triggered, this, [this] { mnuRemoveTarget_Click(); });
    ApplyTargetCommands(nullptr);
}

void frmMerge::ConnectTargetTree() {
    connect(target_, &jxqt::KeyedTree::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
                TargetNodePressed(target_->HitTest(pos), button);
            });
    connect(target_, &jxqt::KeyedTree::KeyUp, this,
            [this](int key, Qt::KeyboardModifiers) { TargetKeyUp(key); });
    connect(target_, &jxqt::KeyedTree::AfterLabelEdit, this,
            [this](jxqt::KeyedNode& node, bool& cancel, QString& newText) {
                TargetLabelEdited(node, cancel, newText);
            });
    connect(target_, &jxqt::KeyedTree::GotFocus, this, [this] { DisableSourceButtons(); });
    connect(orderUp_, &QPushButton::clicked, this, [this] { cmdOrderUp_Click(); });
    connect(orderDown_, &QPushButton::clicked, this, [this] { cmdOrderDown_Click(); });
    for (QPushButton* button : {orderUp_, orderDown_, remove_}) button->installEventFilter(this);
}

bool frmMerge::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == remove_)
            DisableOrderButtons();
        else if (watched == orderUp_ || watched == orderDown_)
            DisableSourceButtons();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMerge::DisableSourceButtons() {
    add_->setEnabled(false);
    remove_->setEnabled(false);
}

void frmMerge::SourceNodePressed(jxqt::KeyedNode* node, Qt::MouseButton button) {
    add_->setEnabled(true);
    sources_->Nodes().setSelectedItem(node);
    dragNode_ = node ? node->Key() : std::string();
    dragLeft_ = button == Qt::LeftButton;
    const SourceCommands commands = PressedSource(node);
    properties_->setEnabled(commands.properties);
    removeApp_->setEnabled(commands.properties);
    remove_->setEnabled(commands.properties);
    varDetailsSource_->setEnabled(commands.details);
    if (button != Qt::RightButton) return;
    sources_->setFocus();
    sourcePopup_->popup(QCursor::pos());
}

void frmMerge::ApplyTargetCommands(const jxqt::KeyedNode* node) {
    const TargetCommands commands = PressedTarget(node);
    renameTarget_->setEnabled(commands.rename);
    editDetails_->setEnabled(commands.details);
    copyAllSame_->setEnabled(commands.copyLike);
    removeTarget_->setEnabled(commands.remove);
    orderUp_->setEnabled(commands.up);
    orderDown_->setEnabled(commands.down);
    if (!node) return;
    jxqt::KeyedNodes& sources = sources_->Nodes();
    ResetSourceColours(sources);
    for (const std::string& item : commands.redSources)
        if (jxqt::KeyedNode* source = sources.Find(item)) source->setForeColor(kRed);
    if (commands.redSources.empty()) return;
    if (jxqt::KeyedNode* first = sources.Find(commands.redSources.front())) sources_->EnsureVisible(*first);
}

void frmMerge::TargetNodePressed(jxqt::KeyedNode* node, Qt::MouseButton button) {
    target_->Nodes().setSelectedItem(node);
    ApplyTargetCommands(node);
    if (button == Qt::RightButton) targetPopup_->popup(QCursor::pos());
}

void frmMerge::TargetKeyUp(int key) {
    if (key == Qt::Key_F2) {
        // The edit starts from the name alone; the label's number is put back afterwards.
        if (jxqt::KeyedNode* node = target_->Nodes().SelectedItem())
            target_->StartLabelEdit(*node, Latin1(LabelEditText(*node)));
        return;
    }
    if (key != Qt::Key_Delete) return;
    WindowTrace("tvTarget_KeyUp");
    if (removeTarget_->isEnabled()) RemoveSelectedTarget();
}

void frmMerge::RemoveSelectedTarget() {
    const jxqt::KeyedNode* node = target_->Nodes().SelectedItem();
    if (!node || ui::MsgBox(kRemoveFieldQuestion, ui::vbYesNo, kProgramTitle) != ui::vbYes) return;
    const bool topLevel = node->Parent() && node->Parent()->Key() == kRootKey;
    // The Options items ignore the Source check that the removal may clear.
    busy_ = topLevel;
    RemoveTargetNode(sources_->Nodes(), target_->Nodes(), *node);
    busy_ = false;
    source_->setChecked(Merge().IncludeSourceField);
    DisableOrderButtons();
    ApplyTargetCommands(nullptr);
    Enable_Save();
    Merge().Changed = true;
}

void frmMerge::TargetLabelEdited(jxqt::KeyedNode& node, bool& cancel, QString& newText) {
    std::string text = newText.toLatin1().toStdString();
    cancel = AfterTargetLabelEdit(node, text);
    newText = Latin1(text);
    Enable_Save();
}

void frmMerge::cmdOrderUp_Click() {
    const jxqt::KeyedNode* node = target_->Nodes().SelectedItem();
    if (!node) return;
    Move_Field_Up(sources_->Nodes(), target_->Nodes(), node->Key());
    Enable_Save();
    ApplyTargetCommands(target_->Nodes().SelectedItem());
    target_->setFocus();
}

void frmMerge::cmdOrderDown_Click() {
    const jxqt::KeyedNode* node = target_->Nodes().SelectedItem();
    if (!node) return;
    Move_Field_Down(sources_->Nodes(), target_->Nodes(), node->Key());
    Enable_Save();
    ApplyTargetCommands(target_->Nodes().SelectedItem());
    target_->setFocus();
}

}  // namespace jxmerge::qt
