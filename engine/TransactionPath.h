#pragma once
// Where an application's transaction file lies: the template's LOGFILE value, a name without folder
// taken in the application's folder; "" when the value is blank (no transaction file).
#include <string>
#include <string_view>

namespace jxaccess {

std::string TransactionFilePath(std::string_view logFile, std::string_view applicationFolder);

}  // namespace jxaccess
