/*
 * Sends each dialog call to its installed hook, or answers it headless when that hook is empty.
 * The headless path goes through AskHeadless, which logs the question and takes the next answer
 * from one queue shared by all kinds of dialog; the calling function then picks the field it needs
 * or falls back to its default. Hooks, queue, log and the quiet flag live in one static state
 * without locking. DoEvents differs: it runs the headless timers whether or not a hook is set.
 */
#include "platform/ui/Ui.h"

#include <cstdio>

#include "platform/ui/EventLoop.h"

namespace ui {
namespace {

struct State {
    Hooks hooks;
    std::deque<Answer> queue;
    std::vector<Shown> log;
    bool quiet = false;
};

State& uiState() {
    static State s;
    return s;
}

// Records the question and hands back the next queued answer, if a test queued one.
std::optional<Answer> AskHeadless(const char* kind, const std::string& prompt, const std::string& title,
                                  int style, const std::string& folder = {}) {
    State& s = uiState();
    // Logging comes before the quiet check, so quiet silences only standard error and tests can
    // still read the question.
    s.log.push_back({kind, prompt, title, style, folder});
    if (!s.quiet)
        std::fprintf(stderr, "[%s] %s%s%s\n", kind, title.c_str(), title.empty() ? "" : ": ", prompt.c_str());
    if (s.queue.empty()) return std::nullopt;
    // Answers are used in the order queued, whatever dialog asks: a Text answer that meets a
    // MsgBox is used up and gives its button, vbOK by default.
    Answer a = std::move(s.queue.front());
    s.queue.pop_front();
    return a;
}

void ReportFilter(const FileDialogRequest& r, const Answer& a) {
    // An answer without a filter of its own reports the one the request offered.
    if (r.chosenFilter) *r.chosenFilter = a.filterIndex.value_or(r.filterIndex);
}

std::optional<std::string> FileHeadless(const char* kind, const FileDialogRequest& r) {
    auto a = AskHeadless(kind, r.fileName, r.title, 0, r.initialDir);
    if (!a) return std::nullopt;  // nobody to choose: cancelled
    // A cancelled dialog has no text, and the caller's chosenFilter then stays untouched.
    if (a->text) ReportFilter(r, *a);
    return a->text;
}

}  // namespace

std::vector<int> ButtonsOf(int style) {
    // The low three bits hold the button set: vbYesNo + vbQuestion is 36, and 36 & 7 is 4. Values
    // without a case get a single OK.
    switch (style & 7) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

int DefaultAnswer(int style) {
    std::vector<int> buttons = ButtonsOf(style);
    // Bits 8 and 9 hold the default button, counted from 0: vbYesNo + vbDefaultButton2 is 260,
    // which gives index 1 and so vbNo. An index beyond the style's buttons falls back to the
    // first.
    size_t index = static_cast<size_t>((style >> 8) & 3);
    return index < buttons.size() ? buttons[index] : buttons.front();
}

void InstallHooks(Hooks hooks) {
    uiState().hooks = std::move(hooks);
}
void RemoveHooks() {
    uiState().hooks = Hooks{};
}

namespace {
int AskMessage(const std::string& prompt, int style, const std::string& title, const HelpRequest* help) {
    if (uiState().hooks.msgBox) return uiState().hooks.msgBox(prompt, style, title, help);
    auto a = AskHeadless("MsgBox", prompt, title, style);
    return a ? a->button : DefaultAnswer(style);
}
}  // namespace

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return AskMessage(prompt, style, title, nullptr);
}

int MsgBox(const std::string& prompt, int style, const std::string& title, const HelpRequest& help) {
    return AskMessage(prompt, style, title, &help);
}

std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    if (uiState().hooks.inputBox) return uiState().hooks.inputBox(prompt, title, defaultText);
    auto a = AskHeadless("InputBox", prompt, title, 0);
    // An empty queue accepts the default text, while a queued answer without text means cancelled.
    if (!a) return defaultText;
    return a->text;
}

std::optional<std::string> GetOpenFileName(const FileDialogRequest& request) {
    if (uiState().hooks.openFile) return uiState().hooks.openFile(request);
    return FileHeadless("OpenFile", request);
}

std::optional<std::string> GetSaveFileName(const FileDialogRequest& request) {
    if (uiState().hooks.saveFile) return uiState().hooks.saveFile(request);
    return FileHeadless("SaveFile", request);
}

std::optional<std::vector<std::string>> GetOpenFileNames(const FileDialogRequest& request) {
    if (uiState().hooks.openFiles) return uiState().hooks.openFiles(request);
    auto a = AskHeadless("OpenFiles", request.fileName, request.title, 0, request.initialDir);
    if (!a) return std::nullopt;
    // The filter is reported only for a confirmed choice; files win over text when an answer has
    // both.
    if (a->files || a->text) ReportFilter(request, *a);
    if (a->files) return a->files;
    if (a->text) return std::vector<std::string>{*a->text};
    return std::nullopt;
}

std::optional<std::string> BrowseForFolder(const FolderBrowseRequest& request) {
    if (uiState().hooks.browseForFolder) return uiState().hooks.browseForFolder(request);
    auto a = AskHeadless("BrowseFolder", request.title, request.title, 0, request.startFolder);
    return a ? a->text : std::nullopt;
}

std::optional<int32_t> ChooseColor(int32_t initial) {
    if (uiState().hooks.chooseColor) return uiState().hooks.chooseColor(initial);
    auto a = AskHeadless("Color", "", "", 0);
    // An empty queue and a queued answer without a colour both count as cancelled.
    return a ? a->color : std::nullopt;
}

std::optional<FontChoice> ChooseFont(const FontChoice& initial, const std::string& caption) {
    if (uiState().hooks.chooseFont) return uiState().hooks.chooseFont(initial, caption);
    auto a = AskHeadless("Font", initial.name, caption, 0);
    return a ? a->font : std::nullopt;
}

void DoEvents() {
    if (uiState().hooks.doEvents) uiState().hooks.doEvents();
    // Runs after the hook too; timers started through a startTimer hook are not in the headless
    // list, so this does not fire them.
    headless::RunDueTimers();
}

bool InputWaiting() {
    return uiState().hooks.inputWaiting && uiState().hooks.inputWaiting();
}

int ShellOpen(const ShellOpenRequest& request) {
    if (uiState().hooks.shellOpen) return uiState().hooks.shellOpen(request);
    auto a = AskHeadless("ShellOpen", request.file, request.verb, request.show);
    // A queued answer keeps vbOK (1) unless its button is set, and 1 is not above 32, so a test
    // wanting success must queue kShellOpened.
    return a ? a->button : kShellOpened;
}

bool ShowHelp(const HelpRequest& request) {
    if (uiState().hooks.showHelp) return uiState().hooks.showHelp(request);
    const std::string prompt =
        request.command == HelpCommand::context ? std::to_string(request.context) : request.keyword;
    auto a = AskHeadless("Help", prompt, request.file, static_cast<int>(request.command));
    return a ? a->button != 0 : true;
}

std::optional<PrinterSettings> ShowPrinterDialog(const PrinterDialogRequest& request) {
    if (uiState().hooks.printerDialog) return uiState().hooks.printerDialog(request);
    auto a = AskHeadless("Printer", "", "", request.setupOnly ? 1 : 0);
    // Any queued button but vbCancel confirms, and the settings come back unchanged.
    if (a && a->button == vbCancel) return std::nullopt;
    return request.current;
}

namespace headless {
void QueueAnswer(Answer answer) {
    uiState().queue.push_back(std::move(answer));
}
const std::vector<Shown>& Log() {
    // Refers to the live log: later questions add to it and Clear empties it, so copy entries that
    // must outlast either.
    return uiState().log;
}
void Clear() {
    // Installed hooks and the quiet flag survive this; RemoveHooks and SetQuiet reset them.
    uiState().queue.clear();
    uiState().log.clear();
}
void SetQuiet(bool quiet) {
    uiState().quiet = quiet;
}
}  // namespace headless

}  // namespace ui
