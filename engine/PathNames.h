#pragma once
// Joining folder and file names in the separator style the folder already uses.
#include <string>
#include <string_view>

namespace jxaccess {

// The folder with a separator at its end ("\" when it holds only backslashes, else "/").
std::string WithTrailingSeparator(std::string_view folder);

}  // namespace jxaccess
