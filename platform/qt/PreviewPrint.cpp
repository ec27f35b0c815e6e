#include "platform/qt/PreviewPrint.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>

namespace jxqt {
namespace {

// The preview's own print action, by the text it gives it.
QAction* PrintActionOf(QPrintPreviewDialog& preview) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    QAction* found = nullptr;
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() != text) continue;
        if (found) return nullptr;
        found = action;
    }
    return found;
}

}  // namespace

bool PrintPreviewThrough(QPrintPreviewDialog& preview, const std::function<bool()>& print) {
    QAction* action = PrintActionOf(preview);
    if (!action) return false;
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, &preview, [&preview, print] {
        if (print()) preview.accept();
    });
    return true;
}

}  // namespace jxqt
