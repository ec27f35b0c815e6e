#pragma once
// Where an application's transaction file lies: the template's LOGFILE value, a name without folder
// taken in the application's folder; "" when the value is blank (no transaction file).
#include <string>
#include <string_view>

namespace jxaccess {

std::string TransactionFilePath(std::string_view logFile, std::string_view applicationFolder);

// True when `head`, the first bytes of a file (`whole`: all of it), reads as transaction lines: text
// lines, each ended by CR LF. Empty text is a file with no line yet. A data file (no line ends), a
// counter or a value file (a Ctrl-Z) or any binary file is none.
bool IsTransactionText(std::string_view head, bool whole);

}  // namespace jxaccess
