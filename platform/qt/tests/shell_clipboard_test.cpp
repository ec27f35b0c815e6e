#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/qt/Clipboard.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using qttest::App;

void WriteFile(const fs::path& path, bool executable = false) {
    std::ofstream(path) << "x";
    if (executable) fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
}

TEST(ShellTarget, RefusesWhatIsMissingAndWhatWouldRunAProgram) {
    jxtest::TempFolder temp;
    fs::path dir = temp.path();
    WriteFile(dir / "Help.txt");
    WriteFile(dir / "tool.sh", true);
    WriteFile(dir / "Launch.Desktop");
    fs::create_directory(dir / "docs");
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
    ui::headless::QueueAnswer(ui::Answer::Button(ui::kShellNoAssociation));
    EXPECT_FALSE(jxqt::OpenHelpFile({present, ui::HelpCommand::contents, "", 0, 0}));
    ui::headless::Clear();
}

// The desktop's opener as a script on PATH that notes the file it was given and exits with `code`.
class FakeOpener {
public:
    explicit FakeOpener(int code) : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const fs::path script = temp_.path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (temp_.path() / "given").string()
                              << "'\nexit " << code << "\n";
        fs::permissions(script, fs::perms::owner_all);
        setenv("PATH", (temp_.path().string() + ":" + path_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", path_.c_str(), 1); }
    std::string Given() const {
        std::ifstream in(temp_.path() / "given");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    jxtest::TempFolder temp_;
    std::string path_;
};

// The opener's exit code says whether a program took the file: no tool (3) or a tool that failed (4)
// is a file no program is associated with, told to the user when it is a help file.
TEST(ShellOpenHook, TheOpenersExitCodeIsTheOutcome) {
    App();
    ui::RemoveHooks();
    ui::headless::SetQuiet(true);
    jxtest::TempFolder temp;
    WriteFile(temp / "page.unknown");
    const std::string file = (temp / "page.unknown").string();
    const struct Case {
        int exitCode;
        int outcome;
    } cases[] = {
        {0, ui::kShellOpened},
        {3, ui::kShellNoAssociation},
        {4, ui::kShellNoAssociation},
        {2, ui::kShellFileNotFound},
    };
    for (const Case& c : cases) {
        const FakeOpener opener(c.exitCode);
        ui::ShellOpenRequest request;
        request.file = file;
        EXPECT_EQ(jxqt::OpenWithDesktop(request), c.outcome) << c.exitCode;
        EXPECT_EQ(opener.Given(), file) << c.exitCode;

        ui::Hooks hooks;
        hooks.shellOpen = jxqt::OpenWithDesktop;
        ui::InstallHooks(hooks);
        ui::headless::Clear();
        EXPECT_EQ(jxqt::OpenHelpFile({file, ui::HelpCommand::contents, "", 0, 0}),
                  c.outcome == ui::kShellOpened)
            << c.exitCode;
        ui::RemoveHooks();
        const bool told = c.outcome == ui::kShellNoAssociation;
        ASSERT_EQ(ui::headless::Log().size(), told ? 1u : 0u) << c.exitCode;
        if (told) {
            EXPECT_EQ(ui::headless::Log()[0].title, "Open With");
            EXPECT_NE(
                ui::headless::Log()[0].prompt.find("No program is associated with the file '" + file + "'"),
                std::string::npos);
        }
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
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    jxqt::SetClipboardImage(image);
    EXPECT_EQ(jxqt::ClipboardImage().size(), QSize(7, 5));
    jxqt::ClearClipboard();
    EXPECT_EQ(jxqt::ClipboardText(), "");
    EXPECT_TRUE(jxqt::ClipboardImage().isNull());
}

}  // namespace
