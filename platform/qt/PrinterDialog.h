#pragma once
// The printer dialog behind ui::ShowPrinterDialog, for programs that have a display.
#include <optional>

#include "platform/ui/Ui.h"

namespace jxqt {

// A print dialog on the process printer's device, starting from the request's settings; the
// orientation and file the user confirmed. The printer itself is left for the caller to set.
std::optional<ui::PrinterSettings> AskPrinter(const ui::PrinterDialogRequest& request);

}  // namespace jxqt
