/*
 * Lets the user pick an orientation and output file in a print dialog that works directly on the
 * process printer's device. The request is written onto that device, the dialog edits it, and the
 * answer is read back from it.
 */
#include "platform/qt/PrinterDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/Printer.h"
#include "platform/qt/Text.h"

namespace jxqt {

std::optional<ui::PrinterSettings> AskPrinter(const ui::PrinterDialogRequest& request) {
    QPrinter& device = Printer::Current().Device();
    device.setPageOrientation(request.current.orientation == Printer::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    // An empty file in the request leaves the device's present file name in place.
    if (!request.current.outputFile.empty()) device.setOutputFileName(FromAnsi(request.current.outputFile));
    QPrintDialog dialog(&device);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ui::PrinterSettings chosen;
    chosen.orientation =
        device.pageLayout().orientation() == QPageLayout::Landscape ? Printer::Landscape : Printer::Portrait;
    chosen.outputFile = ToAnsi(device.outputFileName());
    return chosen;
}

}  // namespace jxqt
