/*
 * Keeps one editor callback for the whole process, which a later installation replaces.
 */
#include "text/KeywordEditor.h"

#include <utility>

namespace jxtext {

namespace {

KeywordEditor& InstalledEditor() {
    static KeywordEditor editor;
    return editor;
}

}  // namespace

std::optional<std::string> EditKeywordText(const std::string& text) {
    const KeywordEditor& editor = InstalledEditor();
    // Calling an empty std::function would throw, so this is answered as a cancelled edit.
    if (!editor) return std::nullopt;
    return editor(text);
}

void SetKeywordEditor(KeywordEditor editor) {
    InstalledEditor() = std::move(editor);
}

}  // namespace jxtext
