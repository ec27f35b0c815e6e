#pragma once
// The templates already on the device: the duplicate check before a send and the removal.
#include <string>

namespace jxsync {

// True when the template and view must not be sent: a template of that device name (ignoring letter
// case) is on the device with records waiting, or the user keeps it. When the user replaces it, it is
// removed first and the answer is false.
bool TemplateExists(const std::string& TemplatePath, const std::string& ViewName);

// Deletes the template's definition and companion files and its folder when empty, logs the removal
// and drops the template from DeviceInfo and its row from the list. Always true.
bool RemoveDeviceTemplate(const std::string& Key);

}  // namespace jxsync
