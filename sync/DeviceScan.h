#pragma once
// The scan of the device's templates folder that fills DeviceInfo.
#include <string>

namespace jxsync {

inline constexpr const char* kScanErrorHeading = "Registry Read Error";

// Lists every template folder (before its own records) and every record file under Folder. False when
// the device was gone at the start or an error stopped the scan; what was listed stays.
bool ScanDeviceFolder(const std::string& Folder);
// A new, empty DeviceInfo filled by the scan of TemplatesDir.
bool LoadDeviceInfo();

}  // namespace jxsync
