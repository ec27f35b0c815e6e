#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/Text.h"

namespace jxqt {
namespace {
constexpr const char* kLinkFormat = "application/x-jexline-link";
}  // namespace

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

void SetClipboardLink(const std::string& link) {
    auto* data = new QMimeData;
    data->setData(kLinkFormat, QByteArray::fromStdString(link));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> ClipboardLink() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kLinkFormat)) return std::nullopt;
    return data->data(kLinkFormat).toStdString();
}

}  // namespace jxqt
