#pragma once
// The File Access Error dialog's content, chosen when it loads, and its Save As: everything but
// the widgets.
#include <cstdint>
#include <string>
#include <vector>

#include "setup/appl/EditorState.h"
#include "setup/appl/FileLocks.h"

namespace jxappl {

enum class SaveFailChoice { Retry, SaveAs, Cancel };

struct SaveFailForm {
    // Nobody holds the file: the dialog closes before it is seen and the commit runs again.
    bool ClosesItself = false;
    std::string Message;
    bool ShowsList = false;
    std::vector<std::string> Columns;
    std::vector<std::vector<std::string>> Rows;
    int HeightTwips = 0;
};

inline constexpr int kSaveFailWidthTwips = 4512;
inline constexpr int kSaveFailListHeight = 5000;
inline constexpr int kSaveFailShortHeight = 3400;

// `service` null: the lock service is missing. `failuresInRow` counts the failed commits of this
// save without a success between; from the second on the dialog is always shown.
SaveFailForm BuildSaveFailForm(const std::string& commitFileName, FileLockService* service, int failuresInRow,
                               const std::string& commitError);

// Save As of the dialog: true when TemplateFile and ApplicationFolder name the chosen file, false
// when the file dialog was cancelled.
bool SaveFailSaveAs(EditorState& state, uint64_t owner);

}  // namespace jxappl
