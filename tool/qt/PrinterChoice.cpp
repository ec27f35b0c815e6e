/*
 * Begins the process printer for the named document and returns a borrowed pointer to it, at once
 * without a display and otherwise only after the dialog was accepted.
 */
#include "tool/qt/PrinterChoice.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/Printer.h"
#include "platform/qt/QtDialogs.h"

namespace jxtool {

QPrinter* ChoosePrinter(const std::string& documentName, QWidget* owner) {
    QPrinter& printer = jxqt::Printer::Current().Begin(documentName);
    if (jxqt::HasDisplay()) {
        QPrintDialog dialog(&printer, owner);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
    }
    return &printer;
}

}  // namespace jxtool
