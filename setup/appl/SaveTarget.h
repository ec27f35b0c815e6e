#pragma once
// The file chosen to take an application's new template, looked at before anything is asked or
// written: it must be a regular file or a new name in a folder that exists.
#include <string>

namespace jxappl {

// Why `path` cannot take the template, naming the file and what is wrong with it (a FIFO, a folder,
// a folder that does not exist); empty when it can.
std::string RefusedTemplateTarget(const std::string& path);
// Asked of a chosen name before anything else: true, once the user has been told why, when it
// cannot take the template.
bool RefuseTemplateTarget(const std::string& path);

}  // namespace jxappl
