#pragma once
// The system clipboard: text and pictures, set and read back.
#include <QImage>
#include <optional>
#include <string>

namespace jxqt {

// Text is the system's own (Windows-1252) text.
void SetClipboardText(const std::string& text);
// The clipboard's plain text; "" when it holds none.
std::string ClipboardText();
void SetClipboardImage(const QImage& image);
// The clipboard's picture; a null image when it holds none.
QImage ClipboardImage();
void ClearClipboard();
// A live-value link, "application|topic!item", in the clipboard's own link format (beside any
// text); nullopt when the clipboard holds no link.
void SetClipboardLink(const std::string& link);
std::optional<std::string> ClipboardLink();

}  // namespace jxqt
