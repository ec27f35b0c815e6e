/*
 * Finds row and cell rectangles of a tree widget by asking Qt for them in viewport coordinates,
 * cutting out the icon or label part, and shifting the result into the widget's own coordinates.
 * Both public rectangle calls go through CellRect and differ only in the column and in whether
 * bounds mean the whole row.
 */
#include "charts/cells/qt/ListViewRects.h"

namespace jxcharts::qt {

namespace {

QRect ToWidget(const QTreeWidget& tree, const QRect& inViewport) {
    // With the viewport at (1, 25), a cell at (0, 20) moves to (1, 45).
    return inViewport.translated(tree.viewport()->geometry().topLeft());
}

// The icon occupies the left of a cell that has one; the label the rest.
QRect CellPart(const QTreeWidget& tree, const QTreeWidgetItem& item, int column, const QRect& cell,
               int Code) {
    // Without an icon the icon part has width 0 and the label takes the whole cell.
    const bool hasIcon = !item.icon(column).isNull();
    const int iconWidth = hasIcon ? tree.iconSize().width() : 0;
    switch (Code) {
        case LVIR_ICON: return {cell.left(), cell.top(), iconWidth, cell.height()};
        case LVIR_LABEL: return cell.adjusted(iconWidth, 0, 0, 0);
        default: return cell;
    }
}

bool CellRect(QTreeWidget* tree, int Item, int column, int Code, bool wholeRow, QRect& rect) {
    if (!tree || Item < 0 || Item >= tree->topLevelItemCount()) return false;
    if (column < 0 || column >= tree->columnCount()) return false;
    QTreeWidgetItem* item = tree->topLevelItem(Item);
    if (item->isHidden()) return false;
    const QModelIndex index = tree->model()->index(Item, column);
    QRect cell = tree->visualRect(index);
    // Qt gives an empty rectangle for a cell in a hidden column.
    if (cell.isEmpty()) return false;
    if (wholeRow && Code == LVIR_BOUNDS) cell = tree->visualItemRect(item);
    rect =
        ToWidget(*tree, wholeRow && Code == LVIR_BOUNDS ? cell : CellPart(*tree, *item, column, cell, Code));
    return true;
}

}  // namespace

QHeaderView* ListViewGetHeader(QTreeWidget* hWnd) {
    return hWnd ? hWnd->header() : nullptr;
}

bool ListViewGetItemRect(QTreeWidget* hWnd, int Item, QRect& rect, int Code) {
    return CellRect(hWnd, Item, 0, Code, true, rect);
}

bool ListViewGetSubItemRect(QTreeWidget* hWnd, int Item, int SubItem, int Code, QRect& rect) {
    return CellRect(hWnd, Item, SubItem, Code, false, rect);
}

}  // namespace jxcharts::qt
