#pragma once
// Text from the system's files is single-byte (Windows-1252); Qt shows UTF-16. Convert only here,
// at the window layer.
#include <QString>
#include <string>

namespace jxqt {

QString FromAnsi(const std::string& text);
std::string ToAnsi(const QString& text);

}  // namespace jxqt
