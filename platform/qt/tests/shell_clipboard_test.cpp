/*
 * Covers what leaves the program for the desktop: which files may be opened, the hook that opens
 * them, help files and the clipboard. Resolving a target and the headless log need no desktop. The
 * opener tests put a script named xdg-open first on PATH and run the event loop until its exit
 * code has come back. Hooks, log and queued answers are shared by the process, so tests set them
 * up anew and clear them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "platform/qt/Clipboard.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using qttest::App;

// The unnamed stream closes at the end of its statement, so the file is complete before its rights
// change.
void WriteFile(const fs::path& path, bool executable = false) {
    std::ofstream(path) << "x";
    if (executable) fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
}

TEST(ShellTarget, RefusesWhatIsMissingAndWhatWouldRunAProgram) {
    jxtest::TempFolder temp;
    fs::path dir = temp.path();
    WriteFile(dir / "Help.txt");
    // This file is refused for its execute right, and the next one, which has none, for its
    // ending, compared without regard to case. Both get the same answer as a file that no program
    // is associated with.
    WriteFile(dir / "tool.sh", true);
    WriteFile(dir / "Launch.Desktop");
    fs::create_directory(dir / "docs");
    // A refusal of 0 means the target may be opened. A missing file in a folder that exists and a
    // file whose folder is missing give different numbers.
    struct Case {
        std::string file, folder;
        int refusal;
    } cases[] = {
        {"help.TXT", dir.string(), 0},  // found in the folder, ignoring case
        {(dir / "Help.txt").string(), "", 0},
        {"missing.txt", dir.string(), ui::kShellFileNotFound},
        {"nofolder/missing.txt", dir.string(), ui::kShellPathNotFound},
        {"tool.sh", dir.string(), ui::kShellNoAssociation},
        {"Launch.Desktop", dir.string(), ui::kShellNoAssociation},
        {"docs", dir.string(), 0},
        {"", dir.string(), ui::kShellFileNotFound},
    };
    for (const Case& c : cases) {
        ui::ShellOpenRequest request;
        request.file = c.file;
        request.folder = c.folder;
        EXPECT_EQ(jxqt::ResolveShellTarget(request).refusal, c.refusal) << c.file;
    }
}

TEST(ShellTarget, WebAddressesPassAsTheyAre) {
    ui::ShellOpenRequest request;
    // The capitals show that the scheme is recognised in either case and that the address is
    // handed on unchanged, not rebuilt.
    request.file = "HTTPS://example.org/help";
    jxqt::ShellTarget target = jxqt::ResolveShellTarget(request);
    EXPECT_EQ(target.refusal, 0);
    EXPECT_EQ(target.url, "HTTPS://example.org/help");
}

TEST(ShellOpenHook, HeadlessLogsTheRequestAndAnswersFromTheQueue) {
    ui::RemoveHooks();
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    ui::ShellOpenRequest request;
    request.file = "report.htm";
    request.verb = "OPEN";
    EXPECT_EQ(ui::ShellOpen(request), ui::kShellOpened);
    // With nothing queued the headless hook answers that the file was opened; a queued answer
    // replaces that for the next call. Both calls are logged.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::kShellFileNotFound));
    EXPECT_EQ(ui::ShellOpen(request), ui::kShellFileNotFound);
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "ShellOpen");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "report.htm");
    EXPECT_EQ(ui::headless::Log()[0].title, "OPEN");
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

TEST(HelpHook, AnExistingHelpFileGoesToTheShellOpenHook) {
    ui::RemoveHooks();
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    jxtest::TempFolder temp;
    WriteFile(temp / "jx50.hlp");
    const std::string present = (temp / "jx50.hlp").string();
    struct Case {
        std::string file;
        ui::HelpCommand command;
        bool shown;
        bool opened;
    };
    // `shown` is the value returned and `opened` tells whether a request reached the shell hook.
    // Closing help succeeds without a request; an empty file name fails without one, and without a
    // warning in the log.
    const Case cases[] = {
        {present, ui::HelpCommand::contents, true, true}, {present, ui::HelpCommand::keyword, true, true},
        {present, ui::HelpCommand::context, true, true},  {present, ui::HelpCommand::close, true, false},
        {"", ui::HelpCommand::keyword, false, false},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        EXPECT_EQ(jxqt::OpenHelpFile({c.file, c.command, "[Enter a keyword]", 102, 0}), c.shown) << c.file;
        ASSERT_EQ(ui::headless::Log().size(), c.opened ? 1u : 0u) << c.file;
        if (c.opened) {
            EXPECT_EQ(ui::headless::Log()[0].prompt, present);
        }
    }
    // A refusal by the shell hook makes the call fail even though the help file exists.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::kShellNoAssociation));
    EXPECT_FALSE(jxqt::OpenHelpFile({present, ui::HelpCommand::contents, "", 0, 0}));
    ui::headless::Clear();
}

// The desktop's opener as a script on PATH that notes the file it was given and exits with
// `exitCode`; a gated one ends only once Open() has been called.
struct OpenerScript {
    int exitCode = 0;
    bool gated = false;
    // Goes into the script's first line. With a path that does not exist the script is still found
    // on PATH but cannot start.
    std::string shell = "/bin/sh";
};
class FakeOpener {
public:
    explicit FakeOpener(const OpenerScript& script) : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const fs::path opener = temp_.path() / "xdg-open";
        std::ofstream out(opener);
        // printf adds no line end, so the noted text equals the file name exactly. It is written
        // before the gate is waited for.
        out << "#!" << script.shell << "\nprintf '%s' \"$1\" > '" << (temp_.path() / "given").string()
            << "'\n";
        if (script.gated) out << "while [ ! -e '" << Gate().string() << "' ]; do sleep 0.02; done\n";
        out << "exit " << script.exitCode << "\n";
        // Closing writes out the whole script; Linux also refuses to run a file that is still open
        // for writing.
        out.close();
        fs::permissions(opener, fs::perms::owner_all);
        // The folder goes in front so that this xdg-open is found before a real one. The old PATH
        // stays behind it because the script needs sleep.
        setenv("PATH", (temp_.path().string() + ":" + path_).c_str(), 1);
    }
    // Runs before temp_ is destroyed, so PATH no longer names the folder when that goes.
    ~FakeOpener() { setenv("PATH", path_.c_str(), 1); }
    std::string Given() const {
        std::ifstream in(temp_.path() / "given");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The script tests only that the gate file exists; its content does not matter.
    void Open() const { std::ofstream(Gate()) << "x"; }

private:
    fs::path Gate() const { return temp_.path() / "gate"; }
    jxtest::TempFolder temp_;
    std::string path_;
};

// Runs the event loop until `done`; false when it never came.
bool EventLoopUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 20000);
}

// The opener's exit code says whether a program took the file: no tool (3), a tool that failed (4)
// or any other failure but a missing file (2) is a file no program is associated with.
TEST(Opener, ItsExitCodeIsTheOutcome) {
    App();
    jxtest::TempFolder temp;
    WriteFile(temp / "page.unknown");
    const std::string file = (temp / "page.unknown").string();
    const struct Case {
        OpenerScript script;
        std::optional<int> outcome;
    } cases[] = {
        {{0}, ui::kShellOpened},
        {{3}, ui::kShellNoAssociation},
        {{4}, ui::kShellNoAssociation},
        {{1}, ui::kShellNoAssociation},
        {{2}, ui::kShellFileNotFound},
        {{0, false, "/no/such/shell"}, std::nullopt},  // found, but it cannot be started
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.exitCode);
        const FakeOpener opener(c.script);
        // The outer optional tells whether the callback has come, the inner one carries its
        // outcome, which is empty when the opener could not be started.
        std::optional<std::optional<int>> ended;
        // True even for the script that cannot start: that failure comes through the callback as
        // well.
        ASSERT_TRUE(jxqt::StartOpener(file, [&ended](std::optional<int> outcome) { ended = outcome; }));
        ASSERT_TRUE(EventLoopUntil([&ended] { return ended.has_value(); }));
        EXPECT_EQ(*ended, c.outcome);
        if (c.outcome) {
            EXPECT_EQ(opener.Given(), file);
        }
    }
}

// A help file or document handed to the opener leaves the windows running while the opener runs the
// file's program in the foreground; an opener that then reports that no program took the file (3 or
// 4) has the user told.
TEST(Opener, TheWindowsRunOnWhileItRunsAndANoProgramOutcomeIsToldWhenItEnds) {
    App();
    ui::RemoveHooks();
    ui::headless::SetQuiet(true);
    jxtest::TempFolder temp;
    WriteFile(temp / "page.unknown");
    const std::string file = (temp / "page.unknown").string();
    const struct Case {
        int exitCode;
        bool helpFile;
    } cases[] = {{3, true}, {4, true}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exitCode) + (c.helpFile ? " help file" : " document"));
        const FakeOpener opener({c.exitCode, true});
        ui::Hooks hooks;
        hooks.shellOpen = jxqt::OpenWithDesktop;
        ui::InstallHooks(hooks);
        // A message left from the case before would end the wait below at once.
        ui::headless::Clear();
        if (c.helpFile) {
            EXPECT_TRUE(jxqt::OpenHelpFile({file, ui::HelpCommand::contents, "", 0, 0}));
        } else {
            ui::ShellOpenRequest request;
            request.file = file;
            // The gate still holds the script here, so this answer comes before the exit code is
            // known. A later refusal can reach the user only as a message.
            EXPECT_EQ(ui::ShellOpen(request), ui::kShellOpened);
        }
        EXPECT_TRUE(ui::headless::Log().empty());
        // The opener ends only after a timer of the event loop has fired.
        bool fired = false;
        // Only the event loop can open the gate. If the calls above waited for the script to end,
        // this timer would never be set and the script would never finish.
        QTimer::singleShot(10, [&] {
            fired = true;
            opener.Open();
        });
        ASSERT_TRUE(EventLoopUntil([] { return !ui::headless::Log().empty(); }));
        ui::RemoveHooks();
        EXPECT_TRUE(fired);
        EXPECT_EQ(opener.Given(), file);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].title, "Open With");
        EXPECT_NE(ui::headless::Log()[0].prompt.find("No program is associated with the file '" + file + "'"),
                  std::string::npos);
    }
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

TEST(HelpHook, AMissingHelpFileIsNamedInAWarning) {
    ui::RemoveHooks();
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    jxtest::TempFolder temp;
    const std::string missing = (temp / "none.hlp").string();
    for (ui::HelpCommand command :
         {ui::HelpCommand::contents, ui::HelpCommand::keyword, ui::HelpCommand::context}) {
        ui::headless::Clear();
        EXPECT_FALSE(jxqt::OpenHelpFile({missing, command, "", 0, 0}));
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].kind, "MsgBox");
        EXPECT_EQ(ui::headless::Log()[0].prompt, "The help file \"" + missing + "\" could not be found.");
        EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly | ui::vbExclamation);
    }
    ui::headless::Clear();
    ui::headless::SetQuiet(false);
}

TEST(Clipboard, TextAndPictureReadBack) {
    App();
    jxqt::SetClipboardText("A\tB\r\n\xe9t\xe9");
    EXPECT_EQ(jxqt::ClipboardText(), "A\tB\r\n\xe9t\xe9");
    // Sides of different length would show a width and height that were exchanged.
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    jxqt::SetClipboardImage(image);
    EXPECT_EQ(jxqt::ClipboardImage().size(), QSize(7, 5));
    jxqt::ClearClipboard();
    EXPECT_EQ(jxqt::ClipboardText(), "");
    EXPECT_TRUE(jxqt::ClipboardImage().isNull());
}

}  // namespace
