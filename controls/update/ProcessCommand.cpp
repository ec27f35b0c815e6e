/*
 * Runs a template's command as a separate process and waits for it while the user interface stays
 * alive. The command is used in two forms: one line with its tokens replaced for events and
 * messages, and a list of words for the start itself. Splitting comes before replacing, so a path
 * with blanks remains one argument.
 */
#include "controls/update/ProcessCommand.h"

#include "controls/update/UpdateRoutines.h"
#include "platform/fs/Path.h"
#include "platform/process/Process.h"
#include "platform/ui/Ui.h"

namespace jxupdate {
namespace {

constexpr int kPollMilliseconds = 200;
constexpr const char* kCrLf = "\r\n";

std::string PutTokens(const std::string& text, const std::string& action, const std::string& path,
                      const std::string& file) {
    return UcaseReplace(UcaseReplace(UcaseReplace(text, "~A", action), "~P", path), "~F", file);
}

}  // namespace

// A quote switches quoting on or off and may stand inside a word: "a b"c gives the one word a bc.
// A quote that is not closed takes in the rest of the line.
std::vector<std::string> SplitCommandWords(const std::string& command) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : command) {
        if (c == '"') {
            quoted = !quoted;
            // Makes an empty pair of quotes count as a word, so an empty argument can be passed.
            inWord = true;
        } else if (c == ' ' && !quoted) {
            // Several blanks in a row add no empty words.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string SubstitutedCommand(const std::string& command, const CommandTokens& tokens) {
    return PutTokens(command, tokens.action, tokens.path, tokens.file);
}

std::vector<std::string> CommandArguments(const std::string& command, const CommandTokens& tokens) {
    // An empty value is kept empty and not converted. The shown line uses the path as given, so it
    // can differ from the arguments.
    const std::string path = tokens.path.empty() ? std::string() : files::NativePath(tokens.path);
    const std::string file = tokens.file.empty() ? std::string() : files::NativePath(tokens.file);
    std::vector<std::string> words = SplitCommandWords(command);
    for (std::string& w : words) w = PutTokens(w, tokens.action, path, file);
    return words;
}

void RunCommandAndWait(EntryState& state, const std::string& command, const CommandTokens& tokens) {
    const std::string shown = SubstitutedCommand(command, tokens);
    std::vector<std::string> words = CommandArguments(command, tokens);
    // Each ScriptStart is matched by one ScriptEnd with the same text, also when the start fails.
    state.RaiseScriptStart(shown);
    std::unique_ptr<process::Process> started;
    if (!words.empty()) {
        const std::string program = words.front();
        words.erase(words.begin());
        std::string traced = "Program=" + program;
        for (const std::string& w : words) traced += ", Argument=" + w;
        DebugPrint("RunCommandAndWait", traced);
        try {
            started = process::Start(program, words);
        } catch (const std::exception&) {
            // A failed start and a command without words both end as a null pointer, so one branch
            // below reports them.
            started.reset();
        }
    }
    if (!started) {
        ui::MsgBox(std::string(kCommandFailed) + kCrLf + kCrLf + shown, ui::vbExclamation,
                   kCommandFailedTitle);
        state.RaiseScriptEnd(shown);
        return;
    }
    do {
        // Handlers run in here, so the user can act on the control and the state can change before
        // this function returns.
        ui::DoEvents();
    } while (!started->Wait(kPollMilliseconds));
    state.RaiseScriptEnd(shown);
}

}  // namespace jxupdate
