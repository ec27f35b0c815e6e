#include "platform/qt/PrintDocument.h"

#include <QPrinter>
#include <exception>
#include <optional>

#include "platform/qt/PrintFile.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxqt {
namespace {

constexpr std::string_view kPrintFailed = "Nothing could be printed to ";

PrintOutcome Failed(std::string failure) {
    return {PrintOutcome::Ending::Failed, std::move(failure)};
}

PrintOutcome FailedOnto(const std::string& file, const std::string& why) {
    return Failed(std::string(kPrintFailed) + file + (why.empty() ? "" : ": " + why) + ".");
}

std::string WhyOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const vb::Error*>(&e)) return error->Description();
    return e.what();
}

}  // namespace

PrintOutcome PrintDocument(OutputNameRule& refuse, const PrintRequest& request,
                           const std::function<bool(QPrinter&)>& paint) {
    Printer& printer = Printer::Current();
    if (printer.PrintUnderWay()) {
        const bool printed = paint(printer.Begin(request.documentName));
        return printed ? PrintOutcome{PrintOutcome::Ending::Printed, {}} : Failed({});
    }
    QPrinter* device = printer.Choose(request.documentName, request.owner, request.ask);
    if (!device) return {PrintOutcome::Ending::Cancelled, {}};
    // The dialog may have chosen another file, or a printer that writes none.
    const std::string file = ToAnsi(device->outputFileName());
    if (file.empty())
        return paint(*device) ? PrintOutcome{PrintOutcome::Ending::Printed, {}}
                              : FailedOnto(ToAnsi(device->printerName()), {});
    try {
        refuse(kPrintFileKey, file);
    } catch (const std::exception& e) {
        return Failed(WhyOf(e));
    }
    std::optional<PrintFile> written;
    try {
        written.emplace(file);
        if (!paint(*device)) return FailedOnto(file, {});
        written->Place();
    } catch (const std::exception& e) {
        return FailedOnto(file, WhyOf(e));
    }
    return {PrintOutcome::Ending::Printed, {}};
}

bool PrintDocumentTold(OutputNameRule& refuse, const PrintRequest& request,
                       const std::function<bool(QPrinter&)>& paint, const std::string& title) {
    const PrintOutcome outcome = PrintDocument(refuse, request, paint);
    if (outcome.ToTell()) ui::MsgBox(outcome.failure, ui::vbExclamation, title);
    return outcome.Printed();
}

}  // namespace jxqt
