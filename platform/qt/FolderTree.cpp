/*
 * Shows the folders of a model in a tree view and keeps both on the same current folder. A click
 * or key press moves Qt's current index, currentChanged hands it to the model, and the model's
 * signal comes back through FollowModel before the tree emits its own. following_ marks the moves
 * that come from the model, so that they are not sent back to it.
 */
#include "platform/qt/FolderTree.h"

#include <QFileSystemModel>
#include <QMouseEvent>
#include <QPainter>

namespace jxqt {

FolderTree::FolderTree(QWidget* parent, FolderModel* folders)
    : QTreeView(parent), folders_(folders ? folders : new FolderModel(this)) {
    setModel(&folders_->Model());
    setHeaderHidden(true);
    // A file system model has further columns, such as size and type; the tree shows just the name
    // in column 0.
    for (int c = 1; c < folders_->Model().columnCount(); ++c) hideColumn(c);
    connect(folders_, &FolderModel::FolderChange, this, [this] {
        FollowModel();
        emit FolderChange();
    });
}

void FolderTree::FollowModel() {
    const QModelIndex folder = folders_->CurrentIndex();
    // The index is already current when the change began in this tree, so nothing is scrolled
    // then.
    if (!folder.isValid() || folder == currentIndex()) return;
    following_ = true;
    setCurrentIndex(folder);
    scrollTo(folder);
    following_ = false;
}

void FolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (!following_ && current.isValid()) folders_->setCurrentIndex(current.siblingAtColumn(0));
}

void FolderTree::setRightClickedNode(const QModelIndex& node) {
    rightClicked_ = node;
    viewport()->update();
}

// A right click leaves the current folder where it is; the window marks the node it acts on.
void FolderTree::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) return;
    QTreeView::mousePressEvent(event);
}

void FolderTree::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

// The right-clicked node keeps a frame while its menu is open.
void FolderTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QTreeView::drawRow(painter, option, index);
    if (!rightClicked_.isValid() || index != QModelIndex(rightClicked_)) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1, Qt::DotLine));
    painter->drawRect(visualRect(index).adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace jxqt
