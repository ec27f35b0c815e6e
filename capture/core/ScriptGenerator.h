#pragma once
// The record-entry hook script that runs a capture with a configuration's settings when a record
// is added: JX_BeforeDisplay, returning "CANCEL" when the operator cancels the capture. Lines end
// with CR LF except the last.
#include <string>
#include <string_view>

#include "capture/core/JXRS232.h"

namespace jxcapture {

std::string GenerateScript(JXRS232& config);

// A VBScript expression that reads back as exactly the text: quotes doubled, control characters
// (below 32, or 127) as Chr(n) pieces joined by " & ", "" for an empty text.
std::string ScriptString(std::string_view text);

}  // namespace jxcapture
