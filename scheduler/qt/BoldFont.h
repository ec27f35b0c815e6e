#pragma once
// The bold sans-serif font of the scheduler's dialogs, at a size in points.
#include <QFont>

namespace sched::qt {

inline QFont BoldFont(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace sched::qt
