#pragma once
// Text that goes into an HTML page as it reads: &, <, > and " as their entities.
#include <string>
#include <string_view>

namespace vb {

void AppendHtmlEscaped(std::string& out, std::string_view text);
std::string HtmlEscaped(std::string_view text);

}  // namespace vb
