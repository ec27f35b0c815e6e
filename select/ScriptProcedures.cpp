#include "select/ScriptProcedures.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/script/ScriptFiles.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/JXselect.h"
#include "select/SelectTrace.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

constexpr const char* kGlobalScript = "JXscript.jxx";
constexpr const char* kSecurityScript = "jxsecure.jxx";
constexpr const char* kApplicationScriptExtension = ".jxx";
constexpr const char* kFirstLanguage = "VBSCRIPT";
constexpr const char* kLoadingProcedure = "Loading Script ...";
constexpr const char* kNoLine = "No Line";

// Whether the report may quote the failing line. The security script's lines are withheld: they
// may hold passwords or user lists.
enum class LineQuote { Shown, Withheld };

// The security host whose JX_Security is running on this thread, if any.
thread_local const script::ScriptHost* runningSecurityHost = nullptr;

std::string SystemScriptPath(const char* name) {
    return files::WithTrailingSeparator(files::SystemDirectory()) + name;
}

// The global script followed by the application script of the current view.
std::string ScriptText() {
    return script::CombineScripts(
        script::ReadScriptFile(SystemScriptPath(kGlobalScript)),
        script::ReadScriptFile(CurrentView().Filename + kApplicationScriptExtension));
}

std::string ScriptErrorText(const vb::Error& error, const std::string& procedure, std::string_view text,
                            LineQuote quote) {
    const auto* located = dynamic_cast<const script::ScriptError*>(&error);
    const long line = located ? located->Line() : 0;
    std::optional<std::string> quoted;
    if (line == 0)
        quoted = kNoLine;
    else if (quote == LineQuote::Shown)
        quoted = script::GetScriptLine(text, line);
    return script::FormatScriptErrorQuoting(error.Number(), error.Description(), procedure, line, quoted);
}

void ReportScriptError(const vb::Error& error, const std::string& procedure, std::string_view text,
                       LineQuote quote) {
    ui::MsgBox(ScriptErrorText(error, procedure, text, quote), ui::vbOKOnly, error.Source());
}

std::unique_ptr<script::ScriptHost> NewHost() {
    vbs::RegisterVBScript();  // the default language of user scripts, whatever the program links
    auto host = std::make_unique<script::ScriptHost>();
    host->setLanguage(kFirstLanguage);
    host->Reset();
    return host;
}

// Compiles the text with the given objects; false after a reported error. With `shownFailure`, a
// failure it already holds (the same text failing the same way) is not reported again, and a new
// one is kept there.
bool LoadScript(script::ScriptHost& host, const std::string& text, const HostObjects& objects,
                bool noTimeLimit, LineQuote quote, std::optional<std::string>* shownFailure = nullptr) {
    try {
        host.setLanguage(script::GetScriptLanguage(text));
        if (noTimeLimit) host.setTimeout(-1);
        for (const auto& [name, object] : objects) host.AddObject(name, object, false);
        host.AddCode(text);
        return true;
    } catch (const vb::Error& e) {
        const std::string message = ScriptErrorText(e, kLoadingProcedure, text, quote);
        const std::string failure = message + '\0' + text;
        if (!shownFailure || *shownFailure != failure) ui::MsgBox(message, ui::vbOKOnly, e.Source());
        if (shownFailure) *shownFailure = failure;
        return false;
    }
}

std::string AnswerText(const vb::Variant& answer) {
    return answer.IsEmpty() || answer.IsNull() ? std::string() : vb::CStr(answer);
}

// Runs the first procedure of the global module whose name matches (case ignored); "" when none does.
std::string RunNamed(script::ScriptHost& host, const std::string& name, std::vector<vb::Variant> args) {
    const std::string wanted = vb::UCase(name);
    for (const script::Procedure& procedure : host.Modules().Item(1).Procedures()) {
        if (vb::UCase(procedure.Name()) == wanted)
            return AnswerText(host.Run(procedure.Name(), std::move(args)));
    }
    return {};
}

}  // namespace

bool LoadUserScript(script::ScriptHost& host, const std::string& text, const HostObjects& objects,
                    bool noTimeLimit) {
    return LoadScript(host, text, objects, noTimeLimit, LineQuote::Shown, &CurrentView().ShownScriptFailure);
}

std::string RunScriptProcedure(const std::string& ProcName, const std::shared_ptr<JXselect>& SelectObject,
                               const std::shared_ptr<jxrep::JxRepository>& Repository) {
    const std::string text = ScriptText();
    std::unique_ptr<script::ScriptHost> host = NewHost();
    std::string answer;
    const HostObjects objects = {{"JXfile", SelectObject ? SelectObject->JXaccess() : nullptr},
                                 {"JXselect", SelectObject},
                                 {"JXrep", Repository}};
    if (!text.empty() && LoadUserScript(*host, text, objects, true)) {
        try {
            answer = RunNamed(*host, ProcName, {});
        } catch (const vb::Error& e) {
            ReportScriptError(e, ProcName, text, LineQuote::Shown);
            answer.clear();
        }
    }
    host->Reset();
    return answer;
}

std::vector<vb::Variant> ListScriptProcedures() {
    std::vector<vb::Variant> list{vb::Variant(int16_t{0})};
    const std::string text = ScriptText();
    std::unique_ptr<script::ScriptHost> host = NewHost();
    if (!text.empty() && LoadUserScript(*host, text, {}, false)) {
        for (const script::Procedure& procedure : host->Modules().Item(1).Procedures())
            list.emplace_back(procedure.Name());
    }
    host->Reset();
    list[0] = vb::Variant(static_cast<int16_t>(list.size() - 1));
    return list;
}

bool ScriptsHoldExecutionHooks() {
    const std::vector<vb::Variant> names = ListScriptProcedures();
    for (size_t i = 1; i < names.size(); ++i) {
        const std::string name = vb::UCase(vb::CStr(names[i]));
        for (const char* hook : {kAfterOpenFile, kBeforeOpenView, kAfterOpenView})
            if (name == vb::UCase(hook)) return true;
    }
    return false;
}

void SetupForScripting() {
    TraceModule("SetupForScripting", "Started");
    ViewState& s = CurrentView();
    // Each Initialize (an open, or a view read anew) shows a failing user script again, once.
    s.ShownScriptFailure.reset();
    s.SecurityHost.reset();
    s.SecurityHost = NewHost();
    const std::string text = script::ReadScriptFile(SystemScriptPath(kSecurityScript));
    // A security script that fails to load keeps no code at all: procedures compiled before the
    // failure could otherwise still answer JX_Security.
    if (!text.empty() && !LoadScript(*s.SecurityHost, text, {}, true, LineQuote::Withheld))
        s.SecurityHost->Reset();
}

void DropSecurityHost() {
    ViewState& s = CurrentView();
    if (!s.SecurityHost) return;
    // A JX_Security that ends a JXselect is still running in the host: resetting it would destroy the
    // running code. The call holds the host and lets it go when it returns.
    if (s.SecurityHost.get() != runningSecurityHost) {
        s.SecurityHost->setLanguage(kFirstLanguage);
        s.SecurityHost->Reset();
    }
    s.SecurityHost.reset();
}

std::string RunSecurityProcedure(const std::string& ProcName, const std::string& Argument) {
    // Held for the call: the script may start another Initialize, which replaces the host.
    const std::shared_ptr<script::ScriptHost> host = CurrentView().SecurityHost;
    if (!host) return {};
    struct Running {
        const script::ScriptHost* previous = runningSecurityHost;
        explicit Running(const script::ScriptHost* host) { runningSecurityHost = host; }
        ~Running() { runningSecurityHost = previous; }
    } running(host.get());
    try {
        return RunNamed(*host, ProcName, {vb::Variant(Argument)});
    } catch (const vb::Error& e) {
        ReportScriptError(e, ProcName, {}, LineQuote::Withheld);
        return {};
    }
}

}  // namespace jxselect
