#pragma once
// The one application the editor holds and the flags every page, dialog and the template save engine
// share. Names are the editor's own, so the later pages read as their procedures do.
#include <memory>
#include <string>
#include <vector>

#include "engine/Field.h"
#include "engine/JXaccess.h"

namespace jxappl {

// The tabs of the main window, numbered from 1 as its tab strip counts them.
enum Page : int { kSettingsPage = 1, kVariablePage = 2, kGridPage = 3, kScriptPage = 4 };

// 1-based: entry 0 stays empty so that a variable's number is its index.
using VariableArray = std::vector<jxaccess::FieldPtr>;

// The highest variable number (0 when the array holds none).
inline int UBound(const VariableArray& variables) {
    return variables.empty() ? 0 : static_cast<int>(variables.size()) - 1;
}

struct EditorState {
    std::shared_ptr<jxaccess::JXaccess> objJXaccess = std::make_shared<jxaccess::JXaccess>();
    VariableArray arrVariables;
    jxaccess::FieldPtr DisplayField;
    int16_t CurrentVariable = 0;
    bool IsDirty = false;
    bool StructureChanged = false;
    bool IsNewApplication = false;
    bool ControlsHidden = false;
    bool LoadingVarList = false;
    bool LoadingScript = false;
    bool SaveDataWithTemplate = false;
    bool SaveCancel = false;
    // The name saved to was no application's when the user chose it: one another program makes
    // meanwhile is not written over without the question the user was not asked.
    bool SavingToFreeName = false;
    std::string CommitFileName;
    int16_t HasAttributeFile = 0;
    int16_t InvalidVar = 0;
    std::string ApplicationFile;
    std::string LoadedApplicationFile;
    std::string ApplicationFolder;  // with its trailing "\"
    std::string PopupFolder;
    VariableArray arrGridFields;
};

// Members of the main window that several pages read.
struct FormFlags {
    bool SettingChanged = false;
    int16_t CurrentIndex = 0;
    bool SkipTabClick = false;
    bool IgnoreListSelect = false;
};

// The variable last selected; 0 and -1 mean none yet, which counts as the first.
inline int16_t EffectiveIndex(int16_t currentIndex) {
    return currentIndex == 0 || currentIndex == -1 ? int16_t{1} : currentIndex;
}

}  // namespace jxappl
