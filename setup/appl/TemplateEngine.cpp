#include "setup/appl/TemplateEngine.h"

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/Fields.h"
#include "engine/FileHolders.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/Leftovers.h"
#include "engine/RewriteLocks.h"
#include "engine/TextConventions.h"
#include "engine/WaitBound.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PathRebase.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/PostValidate.h"
#include "setup/appl/RecordConversion.h"
#include "setup/appl/SaveCommit.h"
#include "setup/appl/SaveFileOps.h"
#include "setup/appl/ScriptFile.h"
#include "setup/appl/SettingsStore.h"
#include "setup/appl/ViewUpdate.h"

namespace jxappl {
namespace {

constexpr const char* kModule = "mJXT_Engine";
constexpr const char* kNoWritePermission =
    "You do not have Write Permission to this file. Please contact your system administrator to fix the "
    "problem.";
constexpr const char* kDiskFull =
    "The disk is full: the application was not saved. Free some space and save again.";
constexpr const char* kSaving = "Saving ";
constexpr double kLowestVersion = 5;

std::string MadeMeanwhileMessage(const std::string& file) {
    return "File " + file +
           " was made by another program while this one saved it, and was left as it is. Save again to "
           "overwrite it.";
}

// A full disk or quota, wherever the save found it: the file layer's number for it, or its text
// where the engine gives a failed record write as a file access error.
bool DiskFull(int32_t number, const std::string& description) {
    return number == vb::err::DiskFull || description.starts_with(vb::StandardDescription(vb::err::DiskFull));
}

bool DiskFull(const vb::Error& e) {
    return DiskFull(e.Number(), e.Description());
}

// A full disk is no missing right.
const char* WriteFailureMessage(const vb::Error& e) {
    return DiskFull(e) ? kDiskFull : kNoWritePermission;
}

void TraceError(const std::string& procedure, int32_t number, const std::string& description) {
    trace::DebugPrint(kModule, procedure, "Error: " + std::to_string(number) + ": " + description);
}

// The editor's own temporary sets of an application: "$<name>", which the save writes, and
// "$sort$<name>", where it sorts the records.
constexpr const char* kEditorSetPrefix = "$";
constexpr const char* kEditorSetPrefixes[] = {kEditorSetPrefix, "$sort$"};

std::string TempBaseOf(const EditorState& state) {
    return state.ApplicationFolder + kEditorSetPrefix + GetBaseFileName(state.ApplicationFile);
}

// The application whose set of the editor's is at `tempBase`.
std::string OwnerOfTempBase(const std::string& tempBase) {
    return files::FolderOf(tempBase) + files::FileNameOf(tempBase).substr(std::strlen(kEditorSetPrefix));
}

// A set an earlier save of the editor's left, known by its mark: files under the name without it
// are an application of its own.
bool LeftByEarlierSave(const std::string& set) {
    return jxaccess::IsMarkedTemporarySet(set);
}

std::string ApplicationBaseOf(const EditorState& state) {
    return state.ApplicationFolder + GetBaseFileName(state.ApplicationFile);
}

// The editor opens an application to rewrite it: an exchange left unfinished (a save cut short, or
// one whose journal could not be closed) is finished or undone first, which an open for reading
// leaves alone.
void OpenForEditing(jxaccess::JXaccess& access, const EditorState& state) {
    jxaccess::RecoverFileSetExchange(ApplicationBaseOf(state));
    access.OpenFile(vb::Variant(state.ApplicationFile));
}

// The properties that make a variable's place in the record.
bool SameLayout(const jxaccess::Field& a, const jxaccess::Field& b) {
    return a.FieldType() == b.FieldType() && a.Length() == b.Length() && a.Decimals() == b.Decimals() &&
           a.Calculation() == b.Calculation() && a.Popup() == b.Popup() && a.CompData() == b.CompData() &&
           a.KeyID() == b.KeyID() && a.Lookup() == b.Lookup();
}

void CopySettings(const jxaccess::JXaccess& from, jxaccess::JXaccess& to) {
    to.setTitle(from.Title());
    to.setLockVar(from.LockVar());
    to.setHistory(from.History());
    to.setXaxis(from.Xaxis());
    to.setAnnotate1(from.Annotate1());
    to.setAnnotate2(from.Annotate2());
    to.setPreProcess(from.PreProcess());
    to.setLogFile(from.LogFile());
    to.setPostProcess(from.PostProcess());
    to.setAutoNumber(from.AutoNumber());
    to.setSecLevel(from.SecLevel());
    to.setVersion(from.Version());
    to.setSecVariable(from.SecVariable());
    to.setLimitMax(from.LimitMax());
    to.setLimitMin(from.LimitMin());
    to.setLimitPercent(from.LimitPercent());
    to.setAttrUnits(from.AttrUnits());
    to.setAttrUnitsDesc(from.AttrUnitsDesc());
    to.setAttrFreqDesc(from.AttrFreqDesc());
    to.setAttrWeight(from.AttrWeight());
    to.setAttrWeightDesc(from.AttrWeightDesc());
    to.setAttrDowntime(from.AttrDowntime());
    to.setAttrNormal(from.AttrNormal());
    to.setAttrNormalDesc(from.AttrNormalDesc());
    to.setAttrInterval(from.AttrInterval());
    to.setAttrIntervalTime(from.AttrIntervalTime());
    to.setAttrIntervalDesc(from.AttrIntervalDesc());
    to.setHelpFile(from.HelpFile());
}

// Everything of the editor a save may change before its commit.
struct Snapshot {
    explicit Snapshot(const EditorState& s)
        : applicationFile(s.ApplicationFile),
          applicationFolder(s.ApplicationFolder),
          structureChanged(s.StructureChanged),
          hasAttributeFile(s.HasAttributeFile) {}
    void Restore(EditorState& s) const {
        s.ApplicationFile = applicationFile;
        s.ApplicationFolder = applicationFolder;
        s.StructureChanged = structureChanged;
        s.HasAttributeFile = hasAttributeFile;
    }
    std::string applicationFile;
    std::string applicationFolder;
    bool structureChanged;
    int16_t hasAttributeFile;
};

class BusyWindow {
public:
    explicit BusyWindow(EditorWindow& window) : window_(window) { window_.SetBusy(true); }
    ~BusyWindow() { window_.SetBusy(false); }

private:
    EditorWindow& window_;
};

void DeleteTwice(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            savefiles::Delete(path);
            return;
        } catch (const vb::Error& e) {
            trace::DebugPrint(kModule, "CleanUp",
                              "Error: " + std::to_string(e.Number()) + ": " + e.Description());
        }
    }
}

}  // namespace

struct mJXT_Engine::Attempt {
    std::vector<std::string> tempBases;  // the first names the set; a Save As elsewhere adds its copy
    const std::string& TempBase() const { return tempBases.back(); }
    // The editor's sets this save marked as its own: the only ones it removes.
    std::vector<std::string> markedSets;
    bool dataCopied = false;
    bool madeMeanwhile = false;  // another program made the application under the free name chosen
    // The programs that kept a file of the commit open past a passing moment (a viewer), and the
    // files they held: the save lets its locks go, waits for them and begins again.
    jxaccess::FileHolders staying;
    std::vector<std::string> heldFiles;
    // The File Access Error question was answered with the locks let go (Retry, Save As): the save
    // begins again, reading the records added meanwhile.
    bool answered = false;
    int failuresInRow = 0;  // commits that failed one after the other, over the save's beginnings
    // Why the save failed, told once it has ended: the files as they were, the locks let go.
    std::string failureMessage;
    // The application whose records the save carries and the one it saves into, from before the
    // records are read until the commit has put the new files in place: another program's record
    // goes in before the read or waits for the new files.
    jxaccess::RewriteLocks locks;
    void Hold(const EditorState& state) {
        std::vector<std::string> held;
        for (const std::string& file : {state.LoadedApplicationFile, state.ApplicationFile})
            if (!file.empty()) held.push_back(file);
        locks.HoldAll(held);
    }
};

mJXT_Engine::mJXT_Engine(EditorState& state, VariablePages& pages, EditorWindow& window,
                         FileLockService* locks)
    : state_(state), pages_(pages), window_(window), locks_(locks) {}

void mJXT_Engine::ShowApplication() {
    pages_.Load_Array();
    LoadScript();
    if (state_.ControlsHidden) pages_.Enable_JXSETUP();
    pages_.Load_Variables();
    window_.Load_App_Settings();
    window_.ShowSettingsPage();
}

void mJXT_Engine::Load_JXT() {
    jxaccess::JXaccess& access = *state_.objJXaccess;
    OpenForEditing(access, state_);
    if (access.Version() < kLowestVersion) access.setVersion(kLowestVersion);
    if (!access.FileExists()) {
        ui::MsgBox("File: " + state_.ApplicationFile + " does not exist", ui::vbOKOnly);
        return;
    }
    window_.SetCaption(std::string(kCaptionWithTitle) + access.Title());
    window_.SetScriptText("");
    state_.LoadedApplicationFile = state_.ApplicationFile;
    ShowApplication();
}

void mJXT_Engine::Create_New_JXT() {
    state_.ApplicationFile.clear();
    state_.objJXaccess = std::make_shared<jxaccess::JXaccess>();
    state_.objJXaccess->Fields()->Add("Date", "T", 8, 0);
    state_.objJXaccess->Fields()->Add("Time", "T", 8, 0);
    state_.LoadedApplicationFile.clear();
    window_.SetDirty(true);
    state_.IsNewApplication = true;
    state_.CurrentVariable = 0;
    window_.ClearSourceField();
    ShowApplication();
}

void mJXT_Engine::ShowInvalidVariable() {
    const int page = window_.CurrentPage();
    if (page == kSettingsPage || page == kScriptPage) window_.SelectTab(kVariablePage);
    if (state_.InvalidVar == 0) state_.InvalidVar = 1;
    pages_.SelectVariableRow(state_.InvalidVar - 1);
    pages_.Display_Variable(state_.InvalidVar);
}

bool mJXT_Engine::Write_JXT(const std::string&) {
    BusyWindow busy(window_);
    state_.InvalidVar = 0;
    if (!state_.ApplicationFile.empty()) jxaccess::RecoverFileSetExchange(ApplicationBaseOf(state_));
    if (!PostValidate(state_)) {
        ShowInvalidVariable();
        return false;
    }
    const Snapshot before(state_);
    // Every wait of the save (for the locks, for programs that hold a file of the commit) shares one
    // bound.
    jxaccess::WaitBound saveWait;
    Attempt attempt;
    attempt.tempBases.push_back(TempBaseOf(state_));
    const auto undo = [&] {
        ui::CurrentProgress().Unload();
        RemoveTemporarySets(attempt);
        before.Restore(state_);
    };
    try {
        bool saved = Save(attempt);
        while (!saved && (!attempt.staying.empty() || attempt.answered)) {
            // Waited for holding nothing, or asked, the temporary set taken back, so that adds go
            // on meanwhile; the save then reads the records again under its locks. Past the bound
            // the commit meets the holder once more and asks what to do.
            attempt.locks.ReleaseAll();
            RemoveTemporarySets(attempt);
            if (std::exchange(attempt.answered, false)) saveWait.BeginAgain();
            if (!attempt.staying.empty())
                jxaccess::WaitForHoldersToGo(attempt.heldFiles, attempt.staying, state_.CommitFileName);
            attempt.staying.clear();
            attempt.dataCopied = false;
            saved = Save(attempt);
        }
        if (saved) return true;
    } catch (const vb::Error& e) {
        if (!DiskFull(e)) {
            undo();
            throw;
        }
        // A full disk wherever the save found it: the files are as they were, which the user is told.
        TraceError("Write_JXT", e.Number(), e.Description());
        attempt.failureMessage = kDiskFull;
    } catch (...) {
        undo();
        throw;
    }
    undo();
    // Told once the locks are let go: no writer waits for the answer.
    const std::string made = state_.ApplicationFile;
    attempt.locks.ReleaseAll();
    if (attempt.madeMeanwhile) {
        ui::MsgBox(MadeMeanwhileMessage(made), ui::vbOKOnly | ui::vbExclamation);
    } else if (!attempt.failureMessage.empty()) {
        ui::MsgBox(attempt.failureMessage, ui::vbOKOnly);
    }
    return false;
}

bool mJXT_Engine::PrepareTemplate(Attempt& attempt) {
    const std::string& tempBase = attempt.TempBase();
    const int n = UBound(state_.arrVariables);
    ui::Progress& progress = ui::CurrentProgress();
    progress.ShowRange(kSaving + state_.ApplicationFile, 0, n);
    const std::string oldFolder = GetFilePath(state_.LoadedApplicationFile);
    const std::string newFolder = GetFilePath(state_.ApplicationFile);
    jxaccess::JXaccess created;
    created.setOpenMode(jxaccess::FileCreate);
    created.Fields()->Clear();
    for (int e = 1; e <= n; ++e) {
        progress.SetValue(e);
        ui::DoEvents();
        const jxaccess::Field& variable = *state_.arrVariables[static_cast<size_t>(e)];
        jxaccess::FieldPtr field = created.Fields()->Add(variable.Name(), variable.FieldType(),
                                                         variable.Length(), variable.Decimals());
        created.CopyField(variable, *field);
        // Only the new template's copies follow the folder: the editor's change through the reload.
        field->setOutputFile(RebasePath(field->OutputFile(), oldFolder, newFolder));
        field->setInputFile(RebasePath(field->InputFile(), oldFolder, newFolder));
        field->setHelpFile(RebasePath(field->HelpFile(), oldFolder, newFolder));
    }
    const jxaccess::JXaccess& access = *state_.objJXaccess;
    CopySettings(access, created);
    created.setLogFile(RebasePath(access.LogFile(), oldFolder, newFolder));
    created.setHelpFile(RebasePath(access.HelpFile(), oldFolder, newFolder));
    created.setVersion(state_.StructureChanged ? NextVersion(access.Version()) : access.Version());
    state_.HasAttributeFile = access.AttrUnits();
    bool written = false;
    const char* failure = kNoWritePermission;
    try {
        created.OpenFile(vb::Variant(tempBase));
        written = created.FileExists();
    } catch (const vb::Error& e) {
        TraceError("Write_JXT", e.Number(), e.Description());
        failure = WriteFailureMessage(e);
    }
    if (!written) {
        progress.Unload();
        attempt.failureMessage = failure;
        return false;
    }
    progress.SetValue(n);
    created.CloseFile();
    ui::DoEvents();
    progress.Unload();
    return true;
}

void mJXT_Engine::CarryPrevious(Attempt& attempt) {
    const std::string& tempBase = attempt.TempBase();
    jxaccess::JXaccess previous;
    previous.OpenFile(vb::Variant(state_.LoadedApplicationFile));
    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(tempBase));
    if (previous.FileExists()) {
        const std::string previousPath = previous.Filename();
        const std::string tempPath = saved.Filename();
        savefiles::Delete(tempPath + ".JXN");
        if (savefiles::Exists(previousPath + ".JXN"))
            savefiles::Copy(previousPath + ".JXN", tempPath + ".JXN");
        if (savefiles::Exists(previousPath + ".YVM")) {
            savefiles::Copy(previousPath + ".YVM", tempPath + ".YVM");
            ModifyViews(state_, ui::CurrentProgress(), previousPath + ".JXT", tempPath + ".JXT");
        }
        if (!state_.StructureChanged) {
            const int count = previous.Fields()->Count();
            for (int m = 1; m <= count; ++m) {
                if (m > saved.Fields()->Count() ||
                    !SameLayout(*saved.Fields()->Item(m), *previous.Fields()->Item(m)))
                    state_.StructureChanged = true;
            }
        }
    }
    previous.CloseFile();
    saved.CloseFile();
}

bool mJXT_Engine::Save(Attempt& attempt) {
    // Held before anything of the temporary set is written: under the lock, a set under its names is
    // one a save that ended early left, never another save's.
    attempt.Hold(state_);
    if (state_.SavingToFreeName && jxaccess::PathExists(state_.ApplicationFile)) {
        attempt.madeMeanwhile = true;
        return false;
    }
    try {
        TakeTemporarySets(attempt, OwnerOfTempBase(attempt.TempBase()));
    } catch (const vb::Error& refused) {
        // An application of its own under the name of the set: kept whole, the save refused (or the
        // mark could not be written).
        TraceError("Write_JXT", refused.Number(), refused.Description());
        attempt.failureMessage = DiskFull(refused) ? kDiskFull : refused.Description();
        return false;
    }
    if (!PrepareTemplate(attempt)) return false;
    if (!state_.LoadedApplicationFile.empty()) {
        CarryPrevious(attempt);
        if (state_.SaveDataWithTemplate) {
            if (state_.StructureChanged) {
                if (!ModifyJXD(state_, ui::CurrentProgress(), state_.LoadedApplicationFile,
                               attempt.TempBase()))
                    return false;
                attempt.dataCopied = true;
            } else if (state_.LoadedApplicationFile != state_.ApplicationFile) {
                Write_JXD(state_.LoadedApplicationFile, attempt.TempBase());
                attempt.dataCopied = true;
            }
        }
    }
    try {
        WriteScript(state_, window_, state_.ApplicationFile);
    } catch (const vb::Error& e) {
        // Without its temporary script the commit would drop the application's script.
        TraceError("WriteScript", e.Number(), e.Description());
        attempt.failureMessage = WriteFailureMessage(e);
        return false;
    }
    return Commit(attempt);
}

bool mJXT_Engine::Commit(Attempt& attempt) {
    jxaccess::WaitBound bound;
    for (;;) {
        // A Save As in the File Access Error dialog names another application to hold.
        attempt.Hold(state_);
        CommitSettings settings{state_.ApplicationFile,      attempt.TempBase(),
                                state_.ApplicationFolder,    state_.LoadedApplicationFile,
                                state_.SaveDataWithTemplate, state_.StructureChanged,
                                state_.HasAttributeFile};
        CommitFailure failure;
        if (Save_Close(settings, attempt.locks, state_.CommitFileName, failure)) break;
        // A program that has a file of the commit open is waited for within the bound; the question
        // comes once one holds it past the bound. One passing (a writer closing the application
        // after its record) is looked at again with the locks kept, and the commit tried again; one
        // that stays (a viewer) is waited for with the locks let go (Write_JXT), the save begun anew.
        if (failure.heldByAnother &&
            !bound.Expired("the other programs that have " + state_.CommitFileName + " open to close it")) {
            attempt.heldFiles = FilesOfCommit(settings);
            attempt.staying = jxaccess::HoldersThatStay(attempt.heldFiles);
            if (attempt.staying.empty()) continue;
            return false;
        }
        // No retry or other name helps a full disk: the files are as they were.
        if (DiskFull(failure.number, failure.description)) {
            attempt.failureMessage = kDiskFull;
            return false;
        }
        const SaveFailForm form =
            BuildSaveFailForm(state_.CommitFileName, locks_, ++attempt.failuresInRow, failure.description);
        if (form.ClosesItself) continue;
        state_.SaveCancel = false;
        // Asked holding no lock, so that no add waits for the answer; records added meanwhile are
        // read by the save begun again.
        attempt.locks.ReleaseAll();
        const SaveFailChoice choice = window_.dlgSaveFail(form);
        if (choice == SaveFailChoice::Cancel) {
            state_.SaveCancel = true;
            return false;
        }
        if (choice == SaveFailChoice::SaveAs) FollowSaveAs(attempt);
        attempt.answered = true;
        return false;
    }
    for (const std::string& set : attempt.markedSets) jxaccess::EndTemporarySet(set);
    attempt.locks.ReleaseAll();
    jxaccess::JXaccess& access = *state_.objJXaccess;
    access.CloseFile();
    OpenForEditing(access, state_);
    state_.LoadedApplicationFile = state_.ApplicationFile;
    pages_.Load_Array();
    LoadScript();
    pages_.Load_Variables();
    window_.Load_App_Settings();
    state_.StructureChanged = false;
    return true;
}

void mJXT_Engine::FollowSaveAs(Attempt& attempt) {
    const std::string from = attempt.TempBase();
    if (!files::EqualsIgnoreCase(
            files::resolve(files::FolderOf(from).empty() ? "." : files::FolderOf(from)),
            files::resolve(state_.ApplicationFolder.empty() ? "." : state_.ApplicationFolder)))
        attempt.tempBases.push_back(state_.ApplicationFolder + files::FileNameOf(from));
}

void mJXT_Engine::TakeTemporarySets(Attempt& attempt, const std::string& base) {
    for (const char* prefix : kEditorSetPrefixes) {
        const std::string set = jxaccess::TemporarySetOf(base, prefix);
        if (LeftByEarlierSave(set)) jxaccess::DeleteMembers(set, jxaccess::MemberScope::Whole);
    }
    for (const char* prefix : kEditorSetPrefixes)
        attempt.markedSets.push_back(jxaccess::FreeTemporarySet(base, prefix));
}

void mJXT_Engine::RemoveTemporarySets(const Attempt& attempt) {
    for (const std::string& set : attempt.markedSets) {
        // An undo that could not finish leaves its journal for the next open; its files stay with it.
        if (jxaccess::ExchangePending(ApplicationBaseOf(state_))) continue;
        // Only the files the save makes, of the sets it marked: anything else under these names is
        // not the save's to delete.
        for (const std::string& path : jxaccess::ExistingMembers(set, jxaccess::MemberScope::Whole))
            DeleteTwice(path);
        jxaccess::EndTemporarySet(set);
    }
}

void mJXT_Engine::Copy_JX_Field(const jxaccess::Field& source, jxaccess::Field& target) {
    jxappl::Copy_JX_Field(*state_.objJXaccess, source, target);
}

void mJXT_Engine::LoadScript() {
    jxappl::LoadScript(state_, window_);
}

void mJXT_Engine::AppendDefaultScript() {
    jxappl::AppendDefaultScript(state_, window_);
}

void mJXT_Engine::dlgDataSave(const std::string& recordsLabel) {
    window_.dlgDataSave(recordsLabel);
}

}  // namespace jxappl
