/*
 * Keeps one process-wide set of window callbacks, which SetLogViewWindows replaces as a whole and
 * InstalledLogViewWindows returns by reference.
 */
#include "logview/LogViewWindows.h"

#include <utility>

namespace jxlogview {

namespace {

LogViewWindows& Windows() {
    static LogViewWindows windows;
    return windows;
}

}  // namespace

const LogViewWindows& InstalledLogViewWindows() {
    return Windows();
}

void SetLogViewWindows(LogViewWindows windows) {
    Windows() = std::move(windows);
}

}  // namespace jxlogview
