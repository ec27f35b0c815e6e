#pragma once
// The process printer set up for a document, after the printer dialog where a person can answer it.
#include <string>

class QPrinter;
class QWidget;

namespace jxtool {

// Nothing when the user cancelled the dialog.
QPrinter* ChoosePrinter(const std::string& documentName, QWidget* owner);

}  // namespace jxtool
