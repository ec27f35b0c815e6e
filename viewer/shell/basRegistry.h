#pragma once
// Keys and string values of the settings store as the viewer's options use them. A handle holds
// nothing when the open failed. Nothing here raises: a store that cannot be read or written
// answers as a missing key or value does.
#include <optional>
#include <string>

#include "platform/registry/Registry.h"

namespace viewer {

using KeyHandle = std::optional<registry::Key>;

// Paths are full store paths ("HKEY_LOCAL_MACHINE\Software\...").
KeyHandle OpenKeyForWrite(const std::string& path);
KeyHandle OpenKeyForRead(const std::string& path);
bool CloseKey(KeyHandle& handle);
bool WriteStringValue(const KeyHandle& handle, const std::string& name, const std::string& text);
// True with the text up to its first NUL; False and "" when the value is missing, not a text, or
// longer than the 259 characters the read buffer holds.
bool ReadStringValue(const KeyHandle& handle, const std::string& name, std::string& text);

}  // namespace viewer
