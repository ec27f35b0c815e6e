#pragma once
// The template definition sent to the device: one view of a desktop application as the text the
// handheld program learns its fields from.
#include <string>

namespace jxsync {

inline constexpr const char* kDefinitionExtension = ".JXT";

// The device name of a template and view: the template's base name and the view in brackets.
std::string DeviceTemplateName(const std::string& TemplatePath, const std::string& ViewName);

// The whole definition text. Sets DefinitionFileName and CurrentTemplateKey and lists the template in
// DeviceInfo. Errors of opening the application or loading the view reach the caller.
std::string BuildDeviceDefinition(const std::string& TemplatePath, const std::string& ViewName);

}  // namespace jxsync
