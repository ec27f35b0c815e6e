#pragma once
// Sending one view of a desktop template to the device, with the progress window shown meanwhile.
#include <string>

namespace jxsync::qt {

// Asks first when the device already has a template of that name. A definition that cannot be
// built is shown and nothing is written; a failed device write leaves no trace in the lists.
void SendTemplate(const std::string& TemplatePath, const std::string& ViewName);

}  // namespace jxsync::qt
