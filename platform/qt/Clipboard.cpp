#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/Text.h"

namespace jxqt {

void SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(FromAnsi(text));
}

std::string ClipboardText() {
    return ToAnsi(QGuiApplication::clipboard()->text());
}

void SetClipboardImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

QImage ClipboardImage() {
    return QGuiApplication::clipboard()->image();
}

void ClearClipboard() {
    QGuiApplication::clipboard()->clear();
}

}  // namespace jxqt
