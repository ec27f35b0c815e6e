/*
 * Measures each caption in its label's font, moves the column of boxes to the right when a caption
 * needs it, and then fits the labels to the boxes.
 */
#include "platform/qt/LabelRoom.h"

#include <QFontMetrics>
#include <algorithm>

namespace jxqt {
namespace {

// Where the label's caption ends, in its parent's coordinates.
int CaptionRight(const QLabel& label) {
    QString caption = label.text();
    if (label.buddy()) caption.remove('&');
    // An unset indent is -1, which must not shift the caption to the left.
    const int left = label.x() + label.contentsRect().left() + label.margin() + std::max(0, label.indent());
    return left + QFontMetrics(label.font()).horizontalAdvance(caption);
}

}  // namespace

void MakeRoomForLabels(const std::vector<std::pair<QLabel*, QWidget*>>& rows) {
    int start = 0;
    for (const auto& [label, box] : rows) start = std::max(start, box->x());
    int needed = start;
    for (const auto& [label, box] : rows) needed = std::max(needed, CaptionRight(*label) + kLabelGap);
    if (needed > start) {
        for (const auto& [label, box] : rows) {
            // right() is the last pixel inside the box: one at 100 with width 50 has 149, and
            // moved to 114 it becomes 149 - 114 + 1 = 36 wide.
            const int right = box->geometry().right();
            box->setGeometry(needed, box->y(), right - needed + 1, box->height());
        }
    }
    for (const auto& [label, box] : rows) label->resize(std::max(1, box->x() - label->x()), label->height());
}

}  // namespace jxqt
