#pragma once
// A tree of the file system's folders following a FolderModel's current folder: the node under a
// point, a node marked as right-clicked, and the events of the folder change and the mouse.
#include <QPersistentModelIndex>
#include <QTreeView>
#include <string>
#include <string_view>

#include "platform/qt/FolderModel.h"

namespace jxqt {

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    // Without a model the tree keeps its own; a shared one links it with a folder combo.
    explicit FolderTree(QWidget* parent = nullptr, FolderModel* folders = nullptr);

    FolderModel& Folders() const { return *folders_; }
    std::string CurrentFolder() const { return folders_->CurrentFolder(); }
    bool setCurrentFolder(std::string_view path) { return folders_->setCurrentFolder(path); }
    void Refresh() { folders_->Refresh(); }

    // The node under a point of the tree's viewport (invalid over empty space), and its path.
    QModelIndex HitTest(const QPoint& viewportPos) const { return indexAt(viewportPos); }
    std::string NodePath(const QModelIndex& node) const { return folders_->PathOf(node); }
    QModelIndex RightClickedNode() const { return rightClicked_; }
    void setRightClickedNode(const QModelIndex& node);

signals:
    void FolderChange();
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& viewportPos);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    void FollowModel();

    FolderModel* folders_;
    QPersistentModelIndex rightClicked_;
    bool following_ = false;
};

}  // namespace jxqt
