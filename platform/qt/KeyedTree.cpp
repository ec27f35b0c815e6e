/*
 * Mirrors a KeyedNodes tree in a QTreeWidget and reports the user's work as signals. The nodes
 * lead: the listener calls create, change and delete items, while the user's expanding and
 * selecting is written back to the nodes. items_ leads from a node to its item and the item's data
 * leads back, so both links are set and dropped together. following_ is set while the widget is
 * changed from the nodes, which keeps Qt's signals from being taken for the user's actions.
 */
#include "platform/qt/KeyedTree.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"

namespace jxqt {
namespace {

// The item data role that holds the address of the item's node.
constexpr int kNodeRole = Qt::UserRole + 1;

}  // namespace

// Hands the edited text to the tree's after-edit step instead of writing it into the item.
class KeyedTree::LabelEditor : public QStyledItemDelegate {
public:
    explicit LabelEditor(KeyedTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}
    // Set by StartLabelEdit before the editor opens; setEditorData puts it into the line edit in
    // place of the item's text.
    QString startText;

    void setEditorData(QWidget* editor, const QModelIndex&) const override {
        static_cast<QLineEdit*>(editor)->setText(startText);
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (KeyedNode* node = tree_.NodeOf(tree_.itemFromIndex(index)))
            tree_.EndLabelEdit(*node, static_cast<QLineEdit*>(editor)->text());
    }

private:
    KeyedTree& tree_;
};

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    // With no triggers a click or key opens no editor; StartLabelEdit does it through editItem.
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new LabelEditor(*this));
    nodes_.setListener(this);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (following_) return;
        if (KeyedNode* node = NodeOf(item)) {
            // The node is updated before the signal, so a handler sees the new state. NodeChanged
            // comes back from here and finds the item already expanded.
            node->setExpanded(true);
            emit Expand(*node);
        }
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (following_) return;
        if (KeyedNode* node = NodeOf(item)) {
            node->setExpanded(false);
            emit Collapse(*node);
        }
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!following_) nodes_.setSelectedItem(NodeOf(item));
    });
}

// The base class deletes the items after the nodes are gone: nothing may report on them then.
KeyedTree::~KeyedTree() {
    blockSignals(true);
    nodes_.setListener(nullptr);
}

KeyedNode* KeyedTree::NodeOf(QTreeWidgetItem* item) const {
    return item ? reinterpret_cast<KeyedNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

void KeyedTree::Show(KeyedNode& node, QTreeWidgetItem& item) {
    following_ = true;
    item.setText(0, FromAnsi(node.Text()));
    QFont font = item.font(0);
    font.setBold(node.Bold());
    item.setFont(0, font);
    item.setForeground(0, ToQColor(node.ForeColor()));
    item.setExpanded(node.Expanded());
    following_ = false;
}

void KeyedTree::NodeAdded(KeyedNode& node) {
    QTreeWidgetItem* parent = node.Parent() ? items_.at(node.Parent()) : nullptr;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
    items_[&node] = item;
    Show(node, *item);
}

// Runs before the items are deleted, so that neither the map nor highlighted_ keeps a pointer into
// the branch.
void KeyedTree::Forget(QTreeWidgetItem& item) {
    for (int i = 0; i < item.childCount(); ++i) Forget(*item.child(i));
    if (&item == highlighted_) highlighted_ = nullptr;
    items_.erase(NodeOf(&item));
}

void KeyedTree::NodeRemoving(KeyedNode& node) {
    QTreeWidgetItem* item = items_.at(&node);
    Forget(*item);
    // Deleting the current item can make Qt choose another one; the flag keeps that choice out of
    // the nodes' selection.
    following_ = true;
    delete item;
    following_ = false;
}

void KeyedTree::NodeChanged(KeyedNode& node) {
    Show(node, *items_.at(&node));
}

void KeyedTree::NodesCleared() {
    // The nodes are already destroyed here while the items still hold their addresses; the flag
    // keeps the signal handlers from using them.
    following_ = true;
    clear();
    following_ = false;
    items_.clear();
    highlighted_ = nullptr;
}

void KeyedTree::MarksChanged() {
    following_ = true;
    KeyedNode* selected = nodes_.SelectedItem();
    setCurrentItem(selected ? items_.at(selected) : nullptr);
    if (highlighted_) highlighted_->setBackground(0, QBrush());
    KeyedNode* highlight = nodes_.DropHighlight();
    highlighted_ = highlight ? items_.at(highlight) : nullptr;
    if (highlighted_) highlighted_->setBackground(0, palette().brush(QPalette::Highlight));
    following_ = false;
}

KeyedNode* KeyedTree::HitTest(const QPoint& viewportPos) const {
    return NodeOf(itemAt(viewportPos));
}

QRect KeyedTree::NodeRect(const KeyedNode& node) const {
    return visualItemRect(items_.at(&node));
}

void KeyedTree::EnsureVisible(KeyedNode& node) {
    // Expanding through the nodes emits no Expand signal, because Show sets following_ around it.
    for (KeyedNode* parent = node.Parent(); parent; parent = parent->Parent()) parent->setExpanded(true);
    scrollToItem(items_.at(&node));
}

void KeyedTree::setOLEDropMode(bool accept) {
    setAcceptDrops(accept);
    // The viewport is the widget that receives the drag events, so it needs the switch too.
    viewport()->setAcceptDrops(accept);
}

QMimeData* KeyedTree::DragData() {
    auto* data = new QMimeData;
    emit OLEStartDrag(data);
    return data;
}

void KeyedTree::OLEDrag() {
    // The data belong to this method now: empty data are deleted here, otherwise QDrag takes them
    // over.
    QMimeData* data = DragData();
    if (data->formats().isEmpty()) {
        delete data;
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void KeyedTree::StartLabelEdit(KeyedNode& node, const QString& text) {
    QTreeWidgetItem* item = items_.at(&node);
    static_cast<LabelEditor*>(itemDelegate())->startText = text;
    // editItem opens an editor only for an editable item; EndLabelEdit takes the flag away again.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    editItem(item, 0);
}

void KeyedTree::EndLabelEdit(KeyedNode& node, const QString& text) {
    bool cancel = false;
    QString newText = text;
    emit AfterLabelEdit(node, cancel, newText);
    // The text goes to the node, whose change call writes it to the item. After a cancel nothing
    // has to be restored, as the item was never written.
    if (!cancel) node.setText(ToAnsi(newText));
    if (QTreeWidgetItem* item = items_.at(&node)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

void KeyedTree::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so a pressed node is already the selected one when the handlers
    // run.
    QTreeWidget::mousePressEvent(event);
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

// The tree's own drag is off: the handler of this event starts one with OLEDrag.
void KeyedTree::mouseMoveEvent(QMouseEvent* event) {
    QTreeWidget::mouseMoveEvent(event);
    emit MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void KeyedTree::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void KeyedTree::keyReleaseEvent(QKeyEvent* event) {
    QTreeWidget::keyReleaseEvent(event);
    emit KeyUp(event->key(), event->modifiers());
}

void KeyedTree::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    emit GotFocus();
}

void KeyedTree::dragEnterEvent(QDragEnterEvent* event) {
    // The base class is not asked, as its own check of the data's format could refuse the drag.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KeyedTree::dragMoveEvent(QDragMoveEvent* event) {
    emit OLEDragOver(event->mimeData(), event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KeyedTree::dropEvent(QDropEvent* event) {
    // Without a call of the base class Qt inserts no items itself; what a drop does is up to the
    // handlers.
    emit OLEDragDrop(event->mimeData(), event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace jxqt
