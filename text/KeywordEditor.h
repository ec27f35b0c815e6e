#pragma once
// The keyword-file editor window as the library sees it: the text goes in, the confirmed text comes
// out, nothing when the user cancelled. The window layer installs the real window; without it (or
// without a display) the editor answers as Cancel does.
#include <functional>
#include <optional>
#include <string>

namespace jxtext {

using KeywordEditor = std::function<std::optional<std::string>(const std::string& text)>;

std::optional<std::string> EditKeywordText(const std::string& text);
// Empty restores the headless editor.
void SetKeywordEditor(KeywordEditor editor);

}  // namespace jxtext
