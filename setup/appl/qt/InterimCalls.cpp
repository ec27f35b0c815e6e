#include "setup/appl/qt/InterimCalls.h"

#include <QPlainTextEdit>

#include "engine/Fields.h"
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SettingsStore.h"
#include "setup/appl/qt/SettingsPage.h"

namespace jxappl {
namespace {

constexpr const char* kModule = "InterimCalls";
constexpr const char* kScriptExtension = ".jxx";
constexpr const char* kDefaultScriptFile = "jxscript.sys";
constexpr const char* kNoDefaultScript =
    "Default Script File was not found. Please contact Technical Support for Help or Reinstall Jexline";
constexpr double kCurrentVersion = 5;

}  // namespace

void InterimPages::Load_Array() {
    EditorState& state = window_->State();
    state.arrVariables.assign(1, nullptr);
    for (const jxaccess::FieldPtr& field : *state.objJXaccess->Fields()) state.arrVariables.push_back(field);
}

void InterimPages::Load_Variables() {
    EditorState& state = window_->State();
    state.LoadingVarList = true;
    jxgrid::GridModel& list = window_->grdVarList().Model();
    list.SetFixedRows(0);
    list.SetFixedCols(0);
    list.SetCols(1);
    list.SetRows(UBound(state.arrVariables));
    for (int i = 1; i <= UBound(state.arrVariables); ++i) {
        list.SetTextMatrix(i - 1, 0, state.arrVariables[static_cast<size_t>(i)]->Name());
    }
    state.LoadingVarList = false;
}

void InterimPages::Display_Variable(int index) {
    window_->State().CurrentVariable = static_cast<int16_t>(index);
}

void InterimPages::SelectVariableRow(int row) {
    window_->grdVarList().SetRow(row);
}

void InterimEngine::ShowLoadedApplication() {
    EditorState& state = window_->State();
    pages_.Load_Array();
    LoadScript();
    if (state.ControlsHidden) pages_.Enable_JXSETUP();
    pages_.Load_Variables();
    window_->Settings().Load_App_Settings();
    window_->SelectTab(kSettingsPage);
    window_->Show_Settings();
    window_->Settings().SetCurrentRow(2);
    window_->Settings().Load_settings();
}

void InterimEngine::Load_JXT() {
    EditorState& state = window_->State();
    if (!jxaccess::PathExists(state.ApplicationFile)) {
        ui::MsgBox("File: " + state.ApplicationFile + " does not exist", ui::vbOKOnly,
                   std::string(kProgramTitle));
        return;
    }
    state.objJXaccess->OpenFile(vb::Variant(state.ApplicationFile));
    if (state.objJXaccess->Version() < kCurrentVersion) state.objJXaccess->setVersion(kCurrentVersion);
    window_->setWindowTitle(
        QString::fromStdString(std::string(kCaptionWithTitle) + state.objJXaccess->Title()));
    state.LoadingScript = true;
    window_->txtScript().clear();
    state.LoadedApplicationFile = state.ApplicationFile;
    ShowLoadedApplication();
}

void InterimEngine::Create_New_JXT() {
    EditorState& state = window_->State();
    state.ApplicationFile.clear();
    state.objJXaccess = std::make_shared<jxaccess::JXaccess>();
    for (const char* name : {"Date", "Time"}) state.objJXaccess->Fields()->Add(name, "T", 8, 0);
    state.LoadedApplicationFile.clear();
    window_->SetDirty(true);
    state.IsNewApplication = true;
    state.CurrentVariable = 0;
    ShowLoadedApplication();
}

bool InterimEngine::Write_JXT(const std::string& path) {
    trace::DebugPrint(kModule, "Write_JXT", "no template writer: " + path);
    return false;
}

void InterimEngine::Copy_JX_Field(const jxaccess::Field& source, jxaccess::Field& target) {
    window_->State().objJXaccess->CopyField(source, target);
}

void InterimEngine::LoadScript() {
    EditorState& state = window_->State();
    state.LoadingScript = true;
    window_->txtScript().clear();
    if (state.ApplicationFile.empty()) return;
    std::string script = state.ApplicationFolder + GetBaseFileName(state.ApplicationFile) + kScriptExtension;
    if (jxaccess::PathExists(script))
        window_->txtScript().setPlainText(QString::fromLatin1(files::ReadAllBytes(script)));
    state.LoadingScript = false;
}

void InterimEngine::AppendDefaultScript() {
    EditorState& state = window_->State();
    state.LoadingScript = true;
    if (state.ApplicationFile.empty()) return;
    std::string file = files::SystemDirectory() + "/" + kDefaultScriptFile;
    if (jxaccess::PathExists(file)) {
        QString current = window_->txtScript().toPlainText();
        QString added = QString::fromLatin1(files::ReadAllBytes(file));
        window_->txtScript().setPlainText(current.isEmpty() ? added : current + "\r\n" + added);
    } else {
        ui::MsgBox(kNoDefaultScript, ui::vbOKOnly, std::string(kProgramTitle));
    }
    window_->SetDirty(true);
    state.LoadingScript = false;
}

void InterimEngine::dlgDataSave(const std::string&) {
    window_->State().SaveDataWithTemplate = true;
}

}  // namespace jxappl
