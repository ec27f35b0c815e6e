#include "platform/qt/DropDown.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace jxqt {

void FitDropDownToEntries(QComboBox& list) {
    if (list.count() == 0) return;
    QAbstractItemView& view = *list.view();
    const QFontMetrics metrics(view.font());
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    int widest = 0;
    for (int item = 0; item < list.count(); ++item) {
        int width = metrics.horizontalAdvance(list.itemText(item));
        if (!list.itemIcon(item).isNull()) width += list.iconSize().width() + 4;
        widest = std::max(widest, width);
    }
    int width = widest + 2 * margin;
    if (list.count() > list.maxVisibleItems())
        width += view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    view.setMinimumWidth(std::max(view.minimumWidth(), width));
}

}  // namespace jxqt
