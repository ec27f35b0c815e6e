#pragma once
// The popup editor's save: the design applied first when the Design View is shown, then every
// answer in the Data View's order through the model's crash-safe save, asking for a file name when
// the popup has none.
#include "popup/ExcelEditor.h"
#include "popup/PopupClass.h"

namespace popup {

// True when the set was written; false when the design check failed. Write errors are raised.
bool SaveData(ExcelEditor& editor, PopupClass& popup);
// SaveAs: ask for the file even when the popup has one. DataChanged goes False only when the set
// was written.
void SaveChanges(ExcelEditor& editor, PopupClass& popup, bool saveAs);

}  // namespace popup
