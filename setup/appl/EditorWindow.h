#pragma once
// What the template save engine asks of the editor's main window: the script box, the caption,
// the pages, the busy state and the save's windows. The program's window supplies it; tests use a
// recording one.
#include <string>

#include "platform/ui/Progress.h"
#include "setup/appl/SaveFailForm.h"

namespace jxappl {

class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    // The script box's text as stored (single-byte).
    virtual std::string ScriptText() const = 0;
    virtual void SetScriptText(const std::string& text) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetDirty(bool dirty) = 0;
    // Hourglass, and the window refusing commands, while a save runs.
    virtual void SetBusy(bool busy) = 0;
    virtual int CurrentPage() const = 0;
    virtual void SelectTab(int page) = 0;
    virtual void Load_App_Settings() = 0;
    // The settings page in front with "Application Template Name" current.
    virtual void ShowSettingsPage() = 0;
    // The variable editor control drops its variable.
    virtual void ClearSourceField() = 0;
    // The File Access Error dialog, modal; a Save As chosen there has already set the target.
    virtual SaveFailChoice dlgSaveFail(const SaveFailForm& form) = 0;
    // The modal "Jexline Data Detected" dialog; its check box sets SaveDataWithTemplate.
    virtual void dlgDataSave(const std::string& recordsLabel) = 0;
};

}  // namespace jxappl
