#pragma once
// A print preview whose own print button goes the program's print road: the preview dialog would
// otherwise write the printer's file (or one the user names in its dialog) itself, past the
// program's output rule and its whole-file writer.
#include <functional>

class QPrintPreviewDialog;

namespace jxqt {

// Makes the preview's print button run `print` (true when the document was printed), and closes
// the preview once it printed. False when the preview has no print button to take over: the
// caller then does not show it.
bool PrintPreviewThrough(QPrintPreviewDialog& preview, const std::function<bool()>& print);

}  // namespace jxqt
