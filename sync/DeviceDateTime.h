#pragma once
// The one "yyyy-mm-dd hh:mm:ss" form of a date serial, to the second: the DATETIME a send writes, the
// text a commit compares it with, and the stamp of each log entry.
#include <string>

namespace jxsync {

std::string FormatDeviceDateTime(double serial);

}  // namespace jxsync
