#pragma once
// Labels laid out in twips stand before their boxes; in this platform's fonts a caption can run
// into the box beside it. The boxes give way rather than hide the caption.
#include <QLabel>
#include <QWidget>
#include <utility>
#include <vector>

namespace jxqt {

// Pixels between a caption's last letter and the box after it.
inline constexpr int kLabelGap = 4;

// Each pair is a label and the box to its right. Where a caption runs into its box, every box of
// the column starts after the widest caption (they keep one left edge) and keeps its right
// edge; each label then ends where its box begins.
void MakeRoomForLabels(const std::vector<std::pair<QLabel*, QWidget*>>& rows);

}  // namespace jxqt
