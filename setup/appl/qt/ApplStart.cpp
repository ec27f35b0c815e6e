#include "setup/appl/qt/ApplStart.h"

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"

namespace jxappl::qt {
namespace {

constexpr const char* kModule = "mJXApplications";

}  // namespace

void OpenFromCommand(frmJXApplications& window, VariablePages& pages, TemplateEngine& engine,
                     const StartCommand& command) {
    EditorState& state = window.State();
    state.ApplicationFolder = state.PopupFolder = command.folder;
    window.show();
    pages.Disable_JXSETUP();
    state.ApplicationFile = command.file;
    if (state.ApplicationFile.empty()) return;
    window.SetDirty(false);
    if (command.kind == StartCommand::NewApplication) {
        engine.Create_New_JXT();
    } else {
        engine.Load_JXT();
    }
}

std::unique_ptr<ApplEditor> Main(const std::string& commandLine) {
    trace::DebugPrint(kModule, "Main", "Program Start");
    auto editor = std::make_unique<ApplEditor>();
    editor->state.LoadingVarList = false;
    editor->window = std::make_unique<frmJXApplications>(editor->state, editor->engine, editor->pages);
    editor->pages.SetWindow(*editor->window);
    editor->saveWindows.SetWindow(*editor->window);
    editor->window->ReadRegWindowInfo();
    StartCommand command = ParseStartCommand(commandLine);
    if (command.kind == StartCommand::Refused) {
        ui::MsgBox(std::string(kStartFromHubMessage), ui::vbOKOnly, std::string(kProgramTitle));
        return nullptr;
    }
    OpenFromCommand(*editor->window, editor->pages, editor->engine, command);
    trace::DebugPrint(kModule, "Main", "Program Loaded");
    return editor;
}

}  // namespace jxappl::qt
