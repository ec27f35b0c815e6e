#pragma once
// The tree view of keyed nodes: it shows a KeyedNodes tree and turns the user's work on it into
// events: mouse press, move and release with the button, collapse and expand, key-up, focus, drag
// and drop between two trees (copy only), and label editing that a handler may cancel or whose
// text it may replace.
#include <QTreeWidget>
#include <unordered_map>

#include "platform/qt/KeyedNodes.h"

class QMimeData;

namespace jxqt {

class KeyedTree : public QTreeWidget, private KeyedNodes::Listener {
    Q_OBJECT
public:
    explicit KeyedTree(QWidget* parent = nullptr);
    ~KeyedTree() override;

    KeyedNodes& Nodes() { return nodes_; }
    const KeyedNodes& Nodes() const { return nodes_; }

    // The node under a point of the viewport, or null.
    KeyedNode* HitTest(const QPoint& viewportPos) const;
    QRect NodeRect(const KeyedNode& node) const;
    // Expands the node's parents and scrolls it into view.
    void EnsureVisible(KeyedNode& node);

    // Whether drops are taken; the events below report them, the tree changes nothing itself.
    void setOLEDropMode(bool accept);
    // Starts dragging: OLEStartDrag fills the data; nothing happens when it leaves them empty.
    void OLEDrag();
    // The data OLEStartDrag gives, without dragging them anywhere.
    QMimeData* DragData();

    // Opens the label of a node for editing, starting with `text`.
    void StartLabelEdit(KeyedNode& node, const QString& text);
    // Ends an edit: AfterLabelEdit may cancel it (the label keeps its text) or change the text.
    void EndLabelEdit(KeyedNode& node, const QString& text);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, const QPoint& pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& pos);
    void Collapse(jxqt::KeyedNode& node);
    void Expand(jxqt::KeyedNode& node);
    void KeyUp(int key, Qt::KeyboardModifiers shift);
    void GotFocus();
    void OLEStartDrag(QMimeData* data);
    void OLEDragOver(const QMimeData* data, const QPoint& pos);
    void OLEDragDrop(const QMimeData* data, const QPoint& pos);
    void AfterLabelEdit(jxqt::KeyedNode& node, bool& cancel, QString& newText);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class LabelEditor;

    void NodeAdded(KeyedNode& node) override;
    void NodeRemoving(KeyedNode& node) override;
    void NodeChanged(KeyedNode& node) override;
    void NodesCleared() override;
    void MarksChanged() override;
    void Show(KeyedNode& node, QTreeWidgetItem& item);
    KeyedNode* NodeOf(QTreeWidgetItem* item) const;
    void Forget(QTreeWidgetItem& item);

    KeyedNodes nodes_;
    std::unordered_map<const KeyedNode*, QTreeWidgetItem*> items_;
    QTreeWidgetItem* highlighted_ = nullptr;
    bool following_ = false;
};

}  // namespace jxqt
