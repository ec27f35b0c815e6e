#include "platform/registry/Installation.h"

#include "platform/fs/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"

namespace registry {

void RegisterInstalledProduct(std::string_view productKey) {
    RegisterInstalledProduct(productKey, files::RunningProgramFolder());
}

void RegisterInstalledProduct(std::string_view productKey, std::string_view programFolder) {
    if (!files::InstalledDataDirectory(programFolder)) return;
    try {
        if (!OpenKey(productKey)) CreateKey(productKey);
    } catch (const vb::Error&) {
        // Not written: the start-up check of the key reports the broken installation.
    }
}

}  // namespace registry
