#pragma once
// Printing a settings file on the process printer: its lines as text, one page after another.
#include <string>

namespace jxcapture::qt {

// Returns when the document is complete and in its file; a file that cannot be read prints nothing.
// A print that failed (a name refused as output, a full disk) is shown with its reason.
void PrintTextFile(const std::string& path);

}  // namespace jxcapture::qt
