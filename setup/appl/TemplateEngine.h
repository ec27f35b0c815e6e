#pragma once
// The template save engine: an application loaded into the editor, a new one started, and the
// edited one saved through a temporary file set and a commit that never leaves it half written.
#include <memory>
#include <string>
#include <vector>

#include "setup/appl/EditorState.h"
#include "setup/appl/EditorWindow.h"
#include "setup/appl/FileLocks.h"
#include "setup/appl/ShellCalls.h"

namespace jxappl {

class mJXT_Engine : public TemplateEngine {
public:
    // `locks` null: the file-lock service is missing.
    mJXT_Engine(EditorState& state, VariablePages& pages, EditorWindow& window, FileLockService* locks);

    void Load_JXT() override;
    void Create_New_JXT() override;
    // Saves into ApplicationFile as it reads at each step (a Save As in the File Access Error
    // dialog changes it). An error raised inside leaves the editor as before the save, removes the
    // temporary set and reaches the caller.
    bool Write_JXT(const std::string& path) override;
    void Copy_JX_Field(const jxaccess::Field& source, jxaccess::Field& target) override;
    void LoadScript() override;
    void AppendDefaultScript() override;
    void dlgDataSave(const std::string& recordsLabel) override;

private:
    struct Attempt;
    bool Save(Attempt& attempt);
    bool PrepareTemplate(Attempt& attempt);
    void CarryPrevious(Attempt& attempt);
    bool Commit(Attempt& attempt);
    // A Save As chosen in the File Access Error dialog into another folder: the save begun again
    // makes its temporary set beside the new name.
    void FollowSaveAs(Attempt& attempt);
    // Removes what an earlier save left of the editor's sets of the application at `base` and marks
    // them as this save's; raises (75) when an application of its own holds one of their names.
    void TakeTemporarySets(Attempt& attempt, const std::string& base);
    void RemoveTemporarySets(const Attempt& attempt);
    void ShowInvalidVariable();
    void ShowApplication();

    EditorState& state_;
    VariablePages& pages_;
    EditorWindow& window_;
    FileLockService* locks_;
};

}  // namespace jxappl
