#include "select/ProgressWindow.h"

#include "platform/fs/File.h"
#include "select/SelectTrace.h"

namespace jxselect {

bool CopyFile(const std::string& source, const std::string& destination) {
    TraceModule("CopyFile", source + " --> " + destination);
    try {
        files::copyFile(source, destination, true);
        return true;
    } catch (...) {
        return false;
    }
}

bool FolerReadOnly(const std::string& path) {
    if (path.empty()) return true;
    // A fresh name, so that no file of the user's is overwritten or removed by the probe.
    std::string probe;
    bool readOnly = false;
    try {
        probe = files::tempFileName(path);
        files::WriteAllBytes(probe, "$$$\r\n");
        files::deleteFile(probe);
    } catch (...) {
        readOnly = true;
        try {
            if (!probe.empty()) files::deleteFile(probe);
        } catch (...) {
            // Nothing was created, or it cannot be removed either.
        }
    }
    TraceModule("FolerReadOnly", readOnly ? "Result=True" : "Result=False");
    return readOnly;
}

}  // namespace jxselect
