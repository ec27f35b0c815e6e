#pragma once
// What the "Info" panel says about each general setting.
#include <string_view>

namespace jxappl {

// The text for setting codes 1 to 26; "" for any other code (header rows carry -1).
std::string_view SettingHelpText(int code);

}  // namespace jxappl
