#pragma once
// What an installation writes into the settings store. Every user keeps a store of their own, which
// no installer can reach, so an installed program writes its product key itself at its first start.
#include <string_view>

namespace registry {

// Creates `productKey` when the running program is an installed one (files::InstalledDataDirectory)
// and the key is missing. A program of the build tree changes nothing: there a missing key still
// means the suite was never set up. A store that cannot be written is left alone: the program's own
// check of the key then tells the user.
void RegisterInstalledProduct(std::string_view productKey);
// The same for a program in `programFolder`.
void RegisterInstalledProduct(std::string_view productKey, std::string_view programFolder);

}  // namespace registry
