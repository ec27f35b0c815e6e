#include "controls/update/EntryActions.h"

#include "controls/update/DataFileCheck.h"
#include "controls/update/EntryPreparation.h"
#include "controls/update/EntryScripts.h"
#include "controls/update/EntryValidation.h"
#include "controls/update/FieldMasks.h"
#include "controls/update/LiveValues.h"
#include "controls/update/ProcessCommand.h"
#include "controls/update/RecordWriter.h"
#include "controls/update/UpdateRoutines.h"
#include "engine/EngineError.h"
#include "engine/JXaccess.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/RowRecord.h"

namespace jxupdate {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCancelAnswer = "CANCEL";
constexpr const char* kSaveAnswer = "SAVE";
constexpr const char* kRedoAnswer = "REDO";
constexpr const char* kDisplay = "Display";
constexpr const char* kSave = "cmdSave_Click";

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

void CheckDataFile(EntryState& state) {
    if (DataFileChanged(state)) state.NeedsRefresh = true;
}

// Why an action on the current row writes nothing: the view holds no record there, or the data
// file no longer holds the record the row showed where it can be told from every other.
std::string RowWithoutRecordMessage(const EntryState& state) {
    const int32_t row = state.CurrentRow;
    const int32_t recNo = state.Repository->RowData(row);
    if (recNo < 1) return "Row " + std::to_string(row) + " of the view holds no record: nothing was written.";
    return jxaccess::StaleRecordError(
               recNo,
               "as row " + std::to_string(row) + " of the view showed it cannot be found in the data file",
               kDisplay)
        .Description();
}

bool TemplateChanged(const EntryState& state) {
    return state.Engine()->JXTdateTime() != state.JXselect->LastJXTdateTime();
}

void Refuse(const char* message, int32_t number) {
    ui::MsgBox(message, ui::vbOKOnly);
    throw vb::Error(number);
}

void Trace(const char* procedure, const std::string& message) {
    DebugPrint(procedure, message);
}

// Keeps a save from starting while another runs its message loop.
class SaveGuard {
public:
    explicit SaveGuard(EntryState& state) : state_(state) { state_.Saving = true; }
    ~SaveGuard() { state_.Saving = false; }
    SaveGuard(const SaveGuard&) = delete;
    SaveGuard& operator=(const SaveGuard&) = delete;

private:
    EntryState& state_;
};

// The first entry that fails a check with its message; 0 when all pass.
int FirstFailure(const EntryState& state, std::string& message) {
    for (int m = 1; m <= state.EntryCount(); ++m) {
        const std::string& text = state.EntryAt(m).Value;
        message = ValidateValue(state, m, text);
        if (!message.empty()) return m;
        if (!CheckRequired(state, m, text)) {
            message = kValueMissing;
            return m;
        }
    }
    if (state.EntryCount() >= 2) {
        message = ValidateDateTime(state, state.EntryAt(1).Value + " " + state.EntryAt(2).Value);
        if (!message.empty()) return 1;
    }
    return 0;
}

void CopyIntoBuffer(EntryState& state) {
    auto& engine = *state.Engine();
    for (int m = 1; m <= state.EntryCount(); ++m) {
        const EntryInfo& e = state.EntryAt(m);
        const vb::Variant index(static_cast<int16_t>(e.VarNo));
        if (!state.IsNumericField(e.VarNo)) {
            engine.setValue(index, vb::Variant(e.Value));
            continue;
        }
        const auto number = vb::LocaleNumber(e.Value);
        engine.setValue(index, e.Value.empty() || !number ? vb::Variant::Null() : vb::Variant(*number));
    }
}

void RunPreProcess(EntryState& state) {
    const std::string command = state.Engine()->PreProcess();
    if (command.empty()) return;
    const CommandTokens tokens{std::to_string(state.Action), state.AppPath, state.AppFileName};
    Trace(kDisplay, "Shell=" + SubstitutedCommand(command, tokens));
    RunCommandAndWait(state, command, tokens);
}

void RunPostProcess(EntryState& state) {
    const std::string command = state.Engine()->PostProcess();
    if (command.empty()) return;
    const CommandTokens tokens{std::to_string(state.Action), state.AppPath, state.JXselect->Filename()};
    Trace(kSave, "Shell: " + SubstitutedCommand(command, tokens));
    RunCommandAndWait(state, command, tokens);
}

// A hook of Display with its two traces; false when its answer ended the action.
bool RunOpeningHook(EntryState& state, EntryScreen& screen, const std::string& hook, const char* returnTrace,
                    std::string& answer) {
    const std::string letter = ActionLetter(state.Action);
    Trace(kDisplay, "Before " + hook + ": Action=" + letter);
    answer = RunScriptHook(state, hook, letter);
    Trace(kDisplay, returnTrace + (" " + hook) + ": Return=" + answer);
    CheckDataFile(state);
    if (answer != kCancelAnswer) return true;
    DoneUpdating(state, screen, true, state.NeedsRefresh);
    return false;
}

// The part of Display after the checks; false when the action ended on the way.
bool OpenAction(EntryState& state, EntryScreen& screen, std::string& answer) {
    auto& engine = *state.Engine();
    // Another program's write since the view ran asks for a refresh: the record shown is the one
    // the row showed, wherever that program moved it, and its save lands on it or is refused.
    CheckDataFile(state);
    screen.ShowPanes(false);
    state.Status = jxModify_Busy;
    state.AppPath = files::FolderOf(engine.Filename());
    state.AppFileName = files::FileNameOf(engine.Filename());
    state.RecordShown = {};
    if (state.Action == jxAction_Add) {
        state.CurrentRecordNo = state.Repository->RowData(state.CurrentRow);
    } else {
        // The record the row showed, wherever it stands now, or none: nothing is then written.
        state.CurrentRecordNo =
            jxselect::RecordOfRow(*state.Repository, engine, DataFileChanged(state), state.CurrentRow);
        if (state.CurrentRecordNo < 1) {
            ui::MsgBox(RowWithoutRecordMessage(state), ui::vbExclamation, kUpdateTitle);
            DoneUpdating(state, screen, true, state.NeedsRefresh);
            return false;
        }
        state.Repository->setRowData(state.CurrentRow, state.CurrentRecordNo);
        engine.GetRecord(vb::Variant(state.CurrentRecordNo));
        if (engine.RecordReadAt() == state.CurrentRecordNo) {
            // A copy writes a new record: only a rewrite follows the record shown.
            if (state.Action != jxAction_Copy) engine.FindRecordReadAlone();
            state.RecordShown = engine.RecordReadNow();
        }
    }
    LoadScripts(state);
    if (state.Action == jxAction_Add) RunPreProcess(state);

    if (!RunOpeningHook(state, screen, "JX_Initialize", "After", answer)) return false;
    BuildEntries(state);
    state.NumericChars = NumericCharsOfLocale();
    Trace(kDisplay, "Before DetermineFieldMasks");
    DetermineFieldMasks(state);
    Trace(kDisplay, "Before DeterminePrevValues");
    DeterminePrevValues(state);
    Trace(kDisplay, "Before DetermineSamplingPlans");
    DetermineSamplingPlans(state);
    Trace(kDisplay, "After  DetermineSamplingPlans");
    Trace(kDisplay, "Before UpdateCurrentCol");
    ChooseStartingEntry(state);
    Trace(kDisplay, "After UpdateCurrentCol");

    state.DisplayTime = vb::Now();
    const std::string deleted = PrepareRecord(state);
    if (!deleted.empty()) {
        ui::MsgBox(deleted, ui::vbOKOnly);
        DoneUpdating(state, screen, true, false);
        return false;
    }
    Trace(kDisplay, "Before SaveOriginalRecord");
    Trace(kDisplay, "Before SetUserIdentification");
    KeepOldValues(state);
    Trace(kDisplay, "Before ReadAllInputFiles");
    const bool readsInputs = state.Action == jxAction_Add || state.Action == jxAction_Insert ||
                             (state.Action == jxAction_Edit && state.CurrentRecordNo == engine.RecordCount());
    if (readsInputs) ReadAllInputFiles(state);

    if (!RunOpeningHook(state, screen, "JX_BeforeDisplay", "Before", answer)) return false;
    Trace(kDisplay, "Before PreloadGridValues");
    PreloadValues(state);
    Trace(kDisplay, "Before SetupGrid");
    screen.SetupGrid(state);
    Trace(kDisplay, "After  SetupGrid");
    if (state.Action == jxAction_Delete) {
        if (ui::MsgBox(kDeleteQuestion, ui::vbQuestion | ui::vbYesNo, kDeleteTitle) != ui::vbYes) {
            CheckDataFile(state);
            DoneUpdating(state, screen, true, state.NeedsRefresh);
            return false;
        }
        answer = kSaveAnswer;
    }
    return true;
}

}  // namespace

std::string TemplateChangedMessage(const std::string& title, bool dataLost) {
    std::string message =
        "The JX Application Template (JXT) for [" + title + "] has changed!" + kCrLf + kCrLf;
    if (dataLost)
        message += std::string("WARNING: Data entered on this screen will be lost!") + kCrLf + kCrLf;
    return message + "Please Refresh Current View before attempting any updates.";
}

void Display(EntryState& state, EntryScreen& screen) {
    Trace(kDisplay, "CurrentCol=" + std::to_string(state.CurrentCol));
    screen.ShowPanes(false);
    state.NeedsRefresh = false;
    if (!state.Repository) Refuse(kNoRepository, kErrNoRepository);
    if (!state.JXselect) Refuse(kNoSelect, kErrNoSelect);
    if (state.Action < jxAction_Add || state.Action > jxAction_Delete)
        Refuse(kInvalidAction, kErrInvalidAction);
    if (state.JXselect->ReadOnly()) Refuse(kReadOnly, kErrReadOnly);
    if (TemplateChanged(state)) {
        ui::MsgBox(TemplateChangedMessage(state.Engine()->Title(), false), ui::vbExclamation, kUpdateTitle);
        DoneUpdating(state, screen, true, false);
        return;
    }
    std::string answer;
    if (!OpenAction(state, screen, answer)) return;
    Trace(kDisplay, "Before EndOfSub");
    if (answer == kSaveAnswer) SaveEntry(state, screen);
    Trace(kDisplay, "EndOfSub Complete");
}

void SaveEntry(EntryState& state, EntryScreen& screen) {
    if (state.Saving || state.Status != jxModify_Busy || !state.JXselect) return;
    const SaveGuard guard(state);
    screen.SetSaveEnabled(false);
    Trace(kSave, "Started");
    for (int m = 1; m <= state.EntryCount(); ++m)
        state.EntryAt(m).Value = vb::Trim(screen.CellText(state, m));
    ui::DoEvents();
    Trace(kSave, "Validate All Fields");
    if (state.Action != jxAction_Delete) {
        std::string message;
        if (const int m = FirstFailure(state, message); m != 0) {
            state.CurrentEntry = m;
            state.UpdateCurrentCol();
            ui::MsgBox(message, ui::vbExclamation, kValidationTitle);
            screen.EditEntry(state, m);
            screen.SetSaveEnabled(true);
            return;
        }
    }
    screen.SetBusyPointer(true);
    const std::string letter = ActionLetter(state.Action);
    CopyIntoBuffer(state);
    Trace(kSave, "JX_AfterDisplay: Action=" + letter);
    const std::string answer = RunScriptHook(state, "JX_AfterDisplay", letter);
    Trace(kSave, "JX_AfterDisplay: Return=" + answer);
    if (answer == kRedoAnswer) {
        screen.SetBusyPointer(false);
        screen.SetSaveEnabled(true);
        return;
    }
    if (answer == kCancelAnswer) {
        CheckDataFile(state);
        DoneUpdating(state, screen, true, state.NeedsRefresh);
    } else if (TemplateChanged(state)) {
        ui::MsgBox(TemplateChangedMessage(state.Engine()->Title(), true), ui::vbExclamation, kUpdateTitle);
        DoneUpdating(state, screen, true, false);
    } else {
        CheckDataFile(state);
        try {
            WriteCurrentRecord(state, letter);
        } catch (const vb::Error& e) {
            // Nothing was stored: the screen stays open with every typed value.
            screen.SetBusyPointer(false);
            ui::MsgBox(e.Description(), ui::vbExclamation, kUpdateTitle);
            screen.SetSaveEnabled(true);
            return;
        }
        WriteAllOutputFiles(state, letter);
        Trace(kSave, "JX_AfterUpdate: Action=" + letter);
        const std::string after = RunScriptHook(state, "JX_AfterUpdate", letter);
        Trace(kSave, "JX_AfterUpdate: Return=" + after);
        // The view's stamp follows the save's own writes: a write the hook or the post-process
        // command made after them is another program's, which only a refresh shows.
        CheckDataFile(state);
        if (after == kCancelAnswer) {
            DoneUpdating(state, screen, true, state.NeedsRefresh);
        } else {
            RunPostProcess(state);
            ui::DoEvents();
            CheckDataFile(state);
            DoneUpdating(state, screen, false, state.NeedsRefresh);
        }
    }
    screen.SetSaveEnabled(true);
}

void CancelEntry(EntryState& state, EntryScreen& screen) {
    if (state.Saving || state.Status != jxModify_Busy || !state.JXselect) return;
    if (ui::MsgBox(kCancelQuestion, ui::vbQuestion | ui::vbYesNo, kCancelTitle) != ui::vbYes) {
        screen.FocusGrid();
        return;
    }
    CheckDataFile(state);
    DoneUpdating(state, screen, true, state.NeedsRefresh);
}

void DoneUpdating(EntryState& state, EntryScreen& screen, bool cancel, bool needsRefresh) {
    Trace("DoneUpdating", "Cancel=" + TrueFalse(cancel) + ", NeedsRefresh=" + TrueFalse(needsRefresh));
    ResetScripts(state);
    state.JXselect.reset();
    state.Repository.reset();
    state.Status = jxModify_Idle;
    screen.SetBusyPointer(false);
    if (state.Events.UpdateComplete) state.Events.UpdateComplete(cancel, needsRefresh);
}

}  // namespace jxupdate
