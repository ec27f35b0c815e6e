#pragma once
// The system keeps text in the Windows-1252 code page; the JScript engine works in UTF-8.
#include <string>
#include <string_view>

namespace script {

std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace script
