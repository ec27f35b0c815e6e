#pragma once
// The system clipboard: text and pictures, set and read back.
#include <QImage>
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

}  // namespace jxqt
