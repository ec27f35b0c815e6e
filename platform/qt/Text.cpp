/*
 * Converts between Windows-1252 bytes and Qt strings, going through UTF-8 in both directions.
 */
#include "platform/qt/Text.h"

#include "platform/fs/Encoding.h"

namespace jxqt {

QString FromAnsi(const std::string& text) {
    return QString::fromStdString(files::Windows1252ToUtf8(text));
}

std::string ToAnsi(const QString& text) {
    return files::Utf8ToWindows1252(text.toStdString());
}

}  // namespace jxqt
