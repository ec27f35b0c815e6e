#pragma once
// Boxes that take only the keys of a number: digits, "." and Backspace.
class QLineEdit;

namespace jxcapture::qt {

void AcceptNumericKeysOnly(QLineEdit& box);

}  // namespace jxcapture::qt
