#pragma once
// Printing a settings file on the process printer: its lines as text, one page after another.
#include <string>

namespace jxcapture::qt {

// Returns when the document is complete; a file that cannot be read prints nothing.
void PrintTextFile(const std::string& path);

}  // namespace jxcapture::qt
