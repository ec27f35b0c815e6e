/*
 * Checks that PreviewinJX writes the merge to a temporary application, runs the viewer on it with
 * the merge window hidden, and then puts everything back. The viewer is a shell script placed in
 * the install folder, and what it saw is read back from viewer.log. The recording window keeps the
 * order of Hide and Show, and the headless log keeps the messages, so success and failure are
 * judged the same way.
 */
#include <sys/stat.h>

#include "merge/Preview.h"
#include "merge/tests/MergeFixture.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Progress.h"

namespace jxmerge::testing {
namespace {

const std::vector<Variable> kPreviewTemp = {{"Temp", "N", 6, 2}};

class PreviewTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        MergeState& m = Merge();
        m.InstallFolder = Path("install");
        m.TemplateFile = Path("Line.jxt");
        std::filesystem::create_directories(m.InstallFolder);
        AddSource(CreateApplication("l1", "L1", kPreviewTemp, {{"2005-01-02", "08:00:00", {5.0}}}), "L1");
        // 1V3 takes variable 3 of source 1. Variables 1 and 2 are the date and the time, so Temp
        // comes third.
        SetTargets({{{"Temp", "N", 6, 2}, "1V3"}});
        SetMergeWindow(&window);
        Merge().Interactive = true;
    }
    // A viewer that notes its arguments and whether the application it was given exists.
    void InstallStubViewer(const std::string& name) {
        const std::string log = Path("viewer.log");
        const std::string path = Path("install/" + name);
        // Each argument becomes a line of its own behind "arg:", so a split argument would show as
        // extra lines. "exists" follows only if the first argument names a file while the viewer
        // runs.
        files::WriteAllBytes(path, "#!/bin/sh\nfor a in \"$@\"; do echo \"arg:$a\" >> '" + log +
                                       "'; done\n[ -f \"$1\" ] && echo exists >> '" + log + "'\nsleep 0.3\n");
        ::chmod(path.c_str(), 0755);
    }
    std::vector<std::string> ViewerLog() {
        return files::ReadLines(Path("viewer.log"), files::LineEnds::CrLfOrLf);
    }

    RecordingWindow window;
};

TEST_F(PreviewTest, TheViewerGetsTheTemporaryApplicationAndItGoesAfterwards) {
    InstallStubViewer("JX");
    PreviewinJX();
    PreviewinJX();
    const std::vector<std::string> log = ViewerLog();
    // Two previews leave two lines each, so entries 0 and 2 are the paths. They must differ: each
    // preview takes a new temporary name.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "exists");
    EXPECT_EQ(log[3], "exists");
    EXPECT_NE(log[0], log[2]);
    // Cuts off the four characters of "arg:".
    const std::string first = log[0].substr(4);
    EXPECT_EQ(std::filesystem::path(first).parent_path(), std::filesystem::path(Tmp()));
    EXPECT_EQ(first.substr(first.size() - 4), ".jxt");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Hide", "Show", "Hide", "Show"}));
    EXPECT_TRUE(TmpFiles().empty());
    EXPECT_EQ(Merge().TemplateFile, Path("Line.jxt"));
    // The target's own file is never written; only its name returns to TemplateFile.
    EXPECT_FALSE(files::exists(Path("Line.jxt")));
    EXPECT_EQ(ui::CurrentProgress().Caption(), "Merging Data");
    EXPECT_FALSE(ui::CurrentProgress().Shown());
}

TEST_F(PreviewTest, AMissingViewerIsReportedAndEverythingComesBack) {
    PreviewinJX();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const ui::Shown& shown = ui::headless::Log()[0];
    EXPECT_EQ(shown.title, "Jexline");
    EXPECT_EQ(shown.style, ui::vbOKOnly | ui::vbExclamation);
    // Only the start is compared, since the temporary name follows the folder. With no viewer
    // installed, the program name is plain jx.
    EXPECT_EQ(shown.prompt.rfind(
                  "Error Executing the Following Statement:\r\n\r\n" + Path("install/jx") + " " + Tmp(), 0),
              0u);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_TRUE(TmpFiles().empty());
    EXPECT_EQ(Merge().TemplateFile, Path("Line.jxt"));
}

TEST_F(PreviewTest, AFailingWriterIsReportedAndEverythingComesBack) {
    InstallStubViewer("jx");
    files::SetWriteFaultForTesting(ENOSPC);
    PreviewinJX();
    ClearWriteFaults();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "VE Ruzuz");
    // The stub logs at once when run, so a missing log means the viewer was not started after the
    // failed write.
    EXPECT_FALSE(files::exists(Path("viewer.log")));
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_TRUE(TmpFiles().empty());
    EXPECT_EQ(Merge().TemplateFile, Path("Line.jxt"));
}

TEST_F(PreviewTest, TheViewerIsFoundWithOrWithoutItsExtension) {
    EXPECT_EQ(ViewerProgram(Path("install")), Path("install/jx"));
    // The name is found whatever its case, and comes back as it is spelled on disk.
    InstallStubViewer("Jx.EXE");
    EXPECT_EQ(ViewerProgram(Path("install")), Path("install/Jx.EXE"));
}

TEST_F(PreviewTest, ShellAndWaitChecksEveryTwoHundredMilliseconds) {
    int events = 0;
    ui::Hooks hooks;
    hooks.doEvents = [&events] { ++events; };
    ui::InstallHooks(hooks);
    ui::headless::UseManualClock(true);
    ShellandWait("true", {});
    const int64_t slept = ui::headless::SleptMs();
    ui::headless::UseManualClock(false);
    ui::RemoveHooks();
    // The manual clock does not wait, so a program that ends at once may take a few checks.
    EXPECT_GE(slept, 200);
    // Each check sleeps 200 ms and handles events once: three checks give 600 ms and 3 events.
    EXPECT_EQ(slept % 200, 0);
    EXPECT_EQ(events, slept / 200);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(PreviewTest, ArgumentsReachTheProgramWhole) {
    InstallStubViewer("jx");
    // A shell given this unquoted would split it at the blanks and run echo; one logged line
    // proves it stayed one argument.
    const std::string odd = "a b \"c\"; echo d";
    ShellandWait(Path("install/jx"), {odd});
    EXPECT_EQ(ViewerLog(), (std::vector<std::string>{"arg:" + odd}));
}

}  // namespace
}  // namespace jxmerge::testing
