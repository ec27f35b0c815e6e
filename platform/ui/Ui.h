#pragma once
// Message boxes, input boxes, common dialogs and DoEvents as replaceable hooks. Core code calls
// these; the window layer installs real dialogs. Without installed hooks every call is answered
// headless: from the answer queue a test fills, else with the default answer, and the question is
// written to standard error so a program without a display never waits.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// MsgBox buttons, icons, default buttons and answers, numbered as scripts know them.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbDefaultButton4 = 768,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
    vbMsgBoxHelpButton = 16384,
};
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// The answers a style offers, in button order (vbYesNo -> {vbYes, vbNo}).
std::vector<int> ButtonsOf(int style);
// The answer of the style's default button.
int DefaultAnswer(int style);

struct FileDialogRequest {
    std::string title;
    std::string filter;  // "Templates (*.jxt)|*.jxt|All files (*.*)|*.*"
    int filterIndex = 1;
    std::string initialDir;
    std::string fileName;
    std::string defaultExt;
    bool mustExist = true;
    // The owner window's native id (0: none) and whether the dialog opens centred over it
    // (else over the screen).
    uint64_t owner = 0;
    bool centreOnOwner = false;
    // Save dialogs: the dialog itself asks before an existing file is replaced (off: the caller
    // decides what an existing file means).
    bool overwritePrompt = true;
    // Where a dialog the user confirmed reports the filter chosen at that moment (1-based); null: not
    // asked for.
    int* chosenFilter = nullptr;
};

// The folder browser: its title above the tree and the folder selected when it opens.
struct FolderBrowseRequest {
    std::string title;
    std::string startFolder;
    uint64_t owner = 0;
};

struct FontChoice {
    std::string name = "Arial";
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int32_t color = 0;
};

// What a headless call was asked, for tests to read back.
struct Shown {
    std::string kind;  // "MsgBox", "InputBox", "OpenFile", "OpenFiles", "SaveFile", "BrowseFolder",
                       // "Color", "Font", "ShellOpen", "Help", "Printer"
    std::string prompt;
    std::string title;
    int style = 0;
    std::string folder;  // the start folder of the file dialogs and "BrowseFolder"
};

// One queued headless answer. MsgBox takes `button`; InputBox and file dialogs take `text`
// (nullopt = cancelled); the colour dialog takes `color`; the font dialog takes `font`. The
// multi-select open dialog takes `files` (full paths), else `text` as its one file.
struct Answer {
    int button = vbOK;
    std::optional<std::string> text;
    std::optional<std::vector<std::string>> files;
    std::optional<int32_t> color;
    std::optional<FontChoice> font;
    // The filter a confirmed file dialog reports as chosen; none: the one it offered.
    std::optional<int> filterIndex;

    static Answer Button(int button) {
        Answer a;
        a.button = button;
        return a;
    }
    static Answer Text(std::optional<std::string> text) {
        Answer a;
        a.text = std::move(text);
        return a;
    }
    static Answer Files(std::vector<std::string> paths) {
        Answer a;
        a.files = std::move(paths);
        return a;
    }
};

// A document, folder or web address handed to the desktop, as the shell's "open" verb does.
struct ShellOpenRequest {
    std::string verb = "open";
    std::string file;
    std::string parameters;
    std::string folder;  // where a relative `file` is found
    int show = 1;        // window style: 0 hidden, 1 normal, 2 minimised, 3 maximised
};
// The shell's answers: above 32 success, else the reason.
enum ShellOpenResult : int {
    kShellOutOfResources = 0,
    kShellFileNotFound = 2,
    kShellPathNotFound = 3,
    kShellNoAssociation = 31,
    kShellOpened = 33,
};

// What the help engine is asked to show of a program's help file.
enum class HelpCommand : int { contents = 0, keyword = 1, context = 2, close = 3 };
struct HelpRequest {
    std::string file;
    HelpCommand command = HelpCommand::contents;
    std::string keyword;  // the text a keyword search starts with
    int32_t context = 0;  // the topic of a context request
    uint64_t owner = 0;   // the owner window's native id (0: none)
};

// The printer dialog: the process printer's settings it starts from and hands back.
struct PrinterSettings {
    int16_t orientation = 1;  // 1 portrait, 2 landscape
    std::string outputFile;
};
struct PrinterDialogRequest {
    PrinterSettings current;
    bool setupOnly = false;  // Print Setup: nothing prints after it
    uint64_t owner = 0;
};

struct Hooks {
    // `help`: what the box's Help button shows (nullptr: the button shows nothing).
    std::function<int(const std::string& prompt, int style, const std::string& title,
                      const HelpRequest* help)>
        msgBox;
    std::function<std::optional<std::string>(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText)>
        inputBox;
    std::function<std::optional<std::string>(const FileDialogRequest&)> openFile;
    std::function<std::optional<std::string>(const FileDialogRequest&)> saveFile;
    std::function<std::optional<std::vector<std::string>>(const FileDialogRequest&)> openFiles;
    std::function<std::optional<std::string>(const FolderBrowseRequest&)> browseForFolder;
    std::function<std::optional<int32_t>(int32_t initial)> chooseColor;
    std::function<std::optional<FontChoice>(const FontChoice& initial, const std::string& caption)>
        chooseFont;
    std::function<void()> doEvents;
    std::function<bool()> inputWaiting;
    std::function<int(const ShellOpenRequest&)> shellOpen;
    std::function<bool(const HelpRequest&)> showHelp;
    std::function<std::optional<PrinterSettings>(const PrinterDialogRequest&)> printerDialog;
};

// Installs the window layer's dialogs; hooks left empty keep the headless answer.
void InstallHooks(Hooks hooks);
void RemoveHooks();

int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {});
// A box whose Help button (vbMsgBoxHelpButton) shows `help` through ShowHelp, the box staying open.
int MsgBox(const std::string& prompt, int style, const std::string& title, const HelpRequest& help);
// The typed text, or nullopt when cancelled (scripts see "" for that).
std::optional<std::string> InputBox(const std::string& prompt, const std::string& title = {},
                                    const std::string& defaultText = {});
std::optional<std::string> GetOpenFileName(const FileDialogRequest& request);
std::optional<std::string> GetSaveFileName(const FileDialogRequest& request);
// An open dialog that lets the user pick several files of one folder: their full paths, or nullopt
// when cancelled. Headless: logged as "OpenFiles" (prompt the preset name, folder the start folder).
std::optional<std::vector<std::string>> GetOpenFileNames(const FileDialogRequest& request);
// The chosen folder, or nullopt when cancelled. Headless: logged as "BrowseFolder" (prompt the
// title, folder the start folder) and answered with Answer::text.
std::optional<std::string> BrowseForFolder(const FolderBrowseRequest& request);
std::optional<int32_t> ChooseColor(int32_t initial);
// The dialog titled `caption` (empty: the platform's own title). Headless: logged as "Font" (prompt
// the initial name, title the caption).
std::optional<FontChoice> ChooseFont(const FontChoice& initial, const std::string& caption = {});
void DoEvents();
// Whether mouse or keyboard input waits for the message loop. Headless no input ever comes: false.
bool InputWaiting();
// The shell's code for the request. Headless: logged as "ShellOpen" (prompt the file, title the
// verb, style the show value) and answered from the queue (Answer::button), else kShellOpened.
int ShellOpen(const ShellOpenRequest& request);
// True when the help engine took the request. Headless: logged as "Help" (prompt the keyword, or
// the context number of a context request; title the file; style the command) and answered from
// the queue (Answer::button, 0 refused), else true.
bool ShowHelp(const HelpRequest& request);
// The settings the user confirmed, nullopt when cancelled. Headless: logged as "Printer" (style 1
// for set-up only) and answered from the queue (Answer::button vbCancel cancels), else confirmed
// with the current settings.
std::optional<PrinterSettings> ShowPrinterDialog(const PrinterDialogRequest& request);

namespace headless {
void QueueAnswer(Answer answer);
const std::vector<Shown>& Log();
// Empties the queue and the log.
void Clear();
// Stops writing headless questions to standard error (tests that expect many).
void SetQuiet(bool quiet);
}  // namespace headless

}  // namespace ui
