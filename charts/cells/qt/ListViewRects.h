#pragma once
// A list view's header and the rectangles of its rows and cells, for controls that draw or
// place things over a QTreeWidget. Rows are counted from 0 among the top-level items; the
// rectangles are in the tree widget's own coordinates (below its header).
#include <QHeaderView>
#include <QRect>
#include <QTreeWidget>

namespace jxcharts::qt {

// The part of a row or cell asked for.
enum ListViewRectCode : int { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2 };

QHeaderView* ListViewGetHeader(QTreeWidget* hWnd);
// Code LVIR_BOUNDS: the whole row; LVIR_ICON and LVIR_LABEL: the icon and text of its first
// column. False (and rect unchanged) for a row the list does not hold or does not show.
bool ListViewGetItemRect(QTreeWidget* hWnd, int Item, QRect& rect, int Code);
// The cell of column SubItem in row Item; Code as above, for that cell.
bool ListViewGetSubItemRect(QTreeWidget* hWnd, int Item, int SubItem, int Code, QRect& rect);

}  // namespace jxcharts::qt
