// The viewer program itself, started as a user or a scheduler starts it without a display: each
// screen printed from a copy of the sample, named by a relative and by an absolute path, and the
// command lines it refuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"
#include "viewer/tests/SampleOutlier.h"
#include "viewer/tests/program/ViewerRun.h"

namespace {

using viewer::testing::CopySample;
using viewer::testing::Quoted;
using viewer::testing::Registry;
using viewer::testing::StartViewer;
using viewer::testing::ViewerRun;

bool HasPdfToText() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

std::string PdfText(const std::filesystem::path& pdf) {
    const std::filesystem::path text = pdf.string() + ".txt";
    const std::string command = "pdftotext -layout " + Quoted(pdf.string()) + " " + Quoted(text.string());
    if (std::system(command.c_str()) != 0) return {};
    return files::ReadAllBytes(text.string());
}

// The sample with one Length that its statistics cannot take, and what the open tells of it.
std::filesystem::path CopyOverflowingSample(const jxtest::TempFolder& temp) {
    const std::filesystem::path folder = CopySample(temp);
    viewer::testing::StoreSampleNumber(folder / "Line1.jxd", 290, viewer::testing::SampleNumber::Length,
                                       "1e308", 1e308);
    return folder;
}
constexpr const char* kLengthLeftOut =
    "[MsgBox] JX 5: Length is left out of the charts: its statistics could not be calculated (Overflow: "
    "6).\n";

struct ScreenCase {
    const char* screen;
    std::vector<std::string> texts;  // patterns of what the screen shows, as the PDF's text holds it
};

// "Line 1 - Shaft machining" is the sample's title, in every printed document's name.
const ScreenCase kScreens[] = {
    {"Log", {"Diameter", R"(2026-11-01\s+16:00:00\s+ANNA\s+25\.005)", "2026-11-15"}},
    {"Summary", {"Summary of Rule Violations", "Line 1 - Shaft machining"}},
    {"Control",
     {"Jexline Control Chart", "Number of Points", R"(Number of Points\s+N\s+100\b)", "Std Dev - Pop",
      "0.0090", "Line 1 - Shaft machining"}},
    {"Relate", {"Jexline Relationship Chart", "Line 1 - Shaft machining"}},
    {"Compare", {"Jexline Comparison Chart", "Line 1 - Shaft machining"}},
    {"Prioritize", {"Jexline Prioritize Chart", "Line 1 - Shaft machining"}},
    {"Trieto", {"Jexline Trieto Chart", "Combined Totals", "Operator"}},
    {"Report",
     {"Line 1 - Shaft machining", R"(Variable Name\s+N\s+S-pop)", "Cpk",
      R"(V4 - Diameter\s+100\s+0\.0090\s+0\.0074)", R"(V7 - Ratio\s+100\s+0\.0053)"}},
    {"Add", {"Line 1 - Shaft machining"}},
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.screen;
}

class ScreenPrint : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenPrint, EachScreenPrintsHeadlessFromARelativeAndAnAbsolutePath) {
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils, scripts/setup.sh) is not installed";
    const ScreenCase& c = GetParam();
    jxtest::TempFolder temp;
    const std::filesystem::path apps = CopySample(temp);
    const std::string screen = std::string("--screen=") + c.screen;
    struct PathCase {
        const char* name;
        std::filesystem::path startFolder;
        std::string application, print;
        std::filesystem::path pdf;
    };
    const PathCase paths[] = {
        {"relative", temp.path(), "line apps/Line1.jxt", "out/relative.pdf", temp / "out" / "relative.pdf"},
        {"relative with ..", apps, "../line apps/Line1", "../out/up.pdf", temp / "out" / "up.pdf"},
        {"absolute", "/", (apps / "Line1.jxt").string(), (temp / "out" / "absolute.pdf").string(),
         temp / "out" / "absolute.pdf"},
    };
    std::filesystem::create_directories(temp / "out");
    for (const PathCase& p : paths) {
        SCOPED_TRACE(std::string(c.screen) + ", " + p.name);
        const ViewerRun run = StartViewer(temp, p.startFolder, {screen, "--print=" + p.print, p.application});
        EXPECT_EQ(run.status, 0) << run.errors;
        ASSERT_TRUE(std::filesystem::exists(p.pdf)) << run.errors;
        const std::string text = PdfText(p.pdf);
        for (const std::string& wanted : c.texts)
            EXPECT_TRUE(std::regex_search(text, std::regex(wanted))) << wanted << "\n" << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPrint, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.screen; });

TEST(ViewerCommandLine, AHeadlessPrintLeavesTheStoredWindowPlacementAsItWas) {
    jxtest::TempFolder temp;
    const std::filesystem::path apps = CopySample(temp);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--screen=Control", "--print=" + (temp / "control.pdf").string(),
                                   (apps / "Line1.jxt").string()},
          std::vector<std::string>{"--exit", (apps / "Line1.jxt").string()}}) {
        SCOPED_TRACE(arguments.front());
        const ViewerRun run = StartViewer(temp, temp.path(), arguments);
        EXPECT_EQ(run.status, 0) << run.errors;
        const std::string stored =
            std::filesystem::exists(Registry(temp)) ? files::ReadAllBytes(Registry(temp).string()) : "";
        EXPECT_EQ(stored.find("Window"), std::string::npos) << stored;
    }
}

TEST(ViewerCommandLine, WhatCannotBeDoneIsRefusedWithItsReasonAndStatusOne) {
    jxtest::TempFolder temp;
    const std::filesystem::path apps = CopySample(temp);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"unknown screen",
         {"--screen=Log Sheet", "--print=x.pdf", "line apps/Line1.jxt"},
         {"unknown screen \"Log Sheet\"",
          "Log, Summary, Control, Relate, Compare, Prioritize, Trieto, Report, Add"}},
        {"missing application",
         {"--print=x.pdf", "line apps/Absent.jxt"},
         {"cannot open " + (apps / "Absent.jxt").string(), "does not exist"}},
        {"missing application without extension",
         {"nowhere/Absent"},
         {"cannot open " + (temp / "nowhere" / "Absent").string(), "does not exist"}},
        {"print into a missing folder",
         {"--screen=Control", "--print=no folder/x.pdf", "line apps/Line1.jxt"},
         {"Nothing could be printed to " + (temp / "no folder" / "x.pdf").string()}},
        {"unknown option", {"--colour=red", "line apps/Line1.jxt"}, {"usage: JX [--screen=<screen>]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewerRun run = StartViewer(temp, temp.path(), c.arguments);
        EXPECT_NE(run.status, 0);
        for (const std::string& wanted : c.errors)
            EXPECT_NE(run.errors.find(wanted), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("Error 53"), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(temp / "x.pdf"));
    }
}

// A far outlier that the control chart cannot place ends the print of its screen with the
// chart's error and status 1, whether the error ends the screen or the screen shows it and goes
// on; the other screens of the same files still print.
TEST(ViewerCommandLine, AChartThatCannotDrawItsOutlierEndsThePrintWithItsError) {
    jxtest::TempFolder temp;
    const std::filesystem::path folder = CopySample(temp);
    viewer::testing::StoreSampleNumber(folder / "Line1.jxd", 290, viewer::testing::SampleNumber::Diameter,
                                       "5E10", 5E10);
    for (const char* screen : {"Control", "Relate", "Compare"}) {
        SCOPED_TRACE(screen);
        const std::filesystem::path pdf = temp / (std::string(screen) + ".pdf");
        const ViewerRun failed = StartViewer(
            temp, folder, {std::string("--screen=") + screen, "--print=" + pdf.string(), "Line1.jxt"});
        EXPECT_EQ(failed.status, 1);
        EXPECT_NE(failed.errors.find("An error occurred while "), std::string::npos) << failed.errors;
        EXPECT_NE(failed.errors.find("6: Overflow"), std::string::npos) << failed.errors;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    const std::filesystem::path report = temp / "report.pdf";
    const ViewerRun printed =
        StartViewer(temp, folder, {"--screen=Report", "--print=" + report.string(), "Line1.jxt"});
    EXPECT_EQ(printed.status, 0) << printed.errors;
    EXPECT_TRUE(std::filesystem::exists(report));
}

// Each screen that charts fields, printed from an application whose Length holds a number its
// statistics cannot take: the open tells once that Length is left out of the charts, and the screen
// prints the other fields without a message of its own.
TEST(ViewerCommandLine, AFieldLeftOutOfTheChartsLeavesTheOthersPrinting) {
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils, scripts/setup.sh) is not installed";
    jxtest::TempFolder temp;
    const std::filesystem::path folder = CopyOverflowingSample(temp);
    const std::string told = kLengthLeftOut;
    struct Case {
        const char* screen;
        std::vector<std::string> shown;  // patterns of the PDF's text
        bool namesLength;                // the page still names the field (the log sheet's column)
    };
    const Case cases[] = {
        {"Log", {"Diameter", "Length", "Hardness"}, true},
        {"Summary", {"Summary of Rule Violations"}, false},
        {"Control", {R"(v4 - Diameter)", R"(Number of Points\s+N\s+100\b)"}, false},
        {"Relate", {R"(v4 - Diameter)", R"(v7 - Ratio)"}, false},
        {"Compare", {R"(v4 - Diameter)", "Averages Are"}, false},
        {"Prioritize", {"Diameter", "Hardness"}, false},
        {"Trieto", {"Combined Totals", "Operator"}, false},
        {"Report",
         {R"(V4 - Diameter\s+100\s+0\.0090)", R"(V6 - Hardness\s+100)", R"(V7 - Ratio\s+100)"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::filesystem::path pdf = temp / (std::string(c.screen) + ".pdf");
        const ViewerRun run = StartViewer(
            temp, folder, {std::string("--screen=") + c.screen, "--print=" + pdf.string(), "Line1.jxt"});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors.find(told), run.errors.rfind(told)) << run.errors;
        EXPECT_NE(run.errors.find(told), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("[MsgBox]", run.errors.find(told) + 1), std::string::npos) << run.errors;
        ASSERT_TRUE(std::filesystem::exists(pdf)) << run.errors;
        const std::string text = PdfText(pdf);
        for (const std::string& wanted : c.shown)
            EXPECT_TRUE(std::regex_search(text, std::regex(wanted))) << wanted << "\n" << text;
        EXPECT_EQ(text.find("Length") != std::string::npos, c.namesLength) << text;
    }
}

// An application script that does not compile: the open tells so once, the Add screen's own script
// host, loading the same script, does not tell it again, and the screen prints.
TEST(ViewerCommandLine, TheAddScreenPrintsBesideAScriptThatDoesNotCompileToldOnce) {
    jxtest::TempFolder temp;
    const std::filesystem::path folder = CopySample(temp);
    files::WriteAllBytes((folder / "Line1.jxx").string(),
                         "Function JX_Initialize(a)\r\n  JX_Initialize = (\r\nEnd Function\r\n");
    const std::filesystem::path pdf = temp / "add.pdf";
    const ViewerRun run = StartViewer(temp, folder, {"--screen=Add", "--print=" + pdf.string(), "Line1.jxt"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 0) << run.errors;
    const std::string told = "Procedure: Loading Script ...";
    EXPECT_NE(run.errors.find(told), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(told), run.errors.rfind(told)) << run.errors;
    EXPECT_EQ(run.errors.find("[MsgBox]"), run.errors.rfind("[MsgBox]")) << run.errors;
}

// The Report screen of a view that returns to the relate or the compare screen shows the report
// against the current field: a field whose statistics overflow is left out of it as of every other
// screen, named once by the open, and every other field is reported.
TEST(ViewerCommandLine, TheReportsAgainstAFieldLeaveOutOneWhoseStatisticsOverflow) {
    if (!HasPdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils, scripts/setup.sh) is not installed";
    jxtest::TempFolder temp;
    const std::filesystem::path folder = CopyOverflowingSample(temp);
    const std::string told = kLengthLeftOut;
    struct Case {
        const char* view;
        jxselect::jxScreenTypes returnScreen;
        std::vector<std::string> shown;  // patterns of the PDF's text
    };
    const Case cases[] = {
        {"Related",
         jxselect::scrRelate,
         {"Relationship Report Against V4 - Diameter", R"(V6 - Hardness\s+[+-]\d)",
          R"(V7 - Ratio\s+[+-]\d)"}},
        {"Compared",
         jxselect::scrCompare,
         {"Comparison Report", R"(V4 - Diameter\s+N\s)", R"(V6 - Hardness\s+N\s)", R"(V7 - Ratio\s+N\s)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        {
            auto select = jxselect::JXselect::Create();
            select->setFilename((folder / "Line1").string());
            select->Initialize(true);
            select->setReturnScreen(c.returnScreen);
            select->SaveView(c.view);
        }
        jxselect::ResetViewStateForTesting();
        const std::filesystem::path pdf = temp / (std::string(c.view) + ".pdf");
        const ViewerRun run = StartViewer(
            temp, folder,
            {"--screen=Report", "--print=" + pdf.string(), "Line1.jxt", std::string("[") + c.view + "]"});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.errors.find(told), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find(told), run.errors.rfind(told)) << run.errors;
        EXPECT_EQ(run.errors.find("[MsgBox]", run.errors.find(told) + 1), std::string::npos) << run.errors;
        ASSERT_TRUE(std::filesystem::exists(pdf)) << run.errors;
        const std::string text = PdfText(pdf);
        for (const std::string& wanted : c.shown)
            EXPECT_TRUE(std::regex_search(text, std::regex(wanted))) << wanted << "\n" << text;
        EXPECT_EQ(text.find("Length"), std::string::npos) << text;
    }
}

// Every file below `folder` with its bytes and last-write time (a link as what it points to).
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            found[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name] = std::to_string(entry.last_write_time().time_since_epoch().count()) + " " +
                          files::ReadAllBytes(entry.path().string());
    }
    return found;
}

// A print of an application whose index is a link (to another application's data file, to a user's
// notes) or whose script includes a FIFO: nothing outside the application's own files changes, and
// the print ends (a run that waits is cut after a minute and fails).
TEST(ViewerPrint, LinksAndFifosInTheSetChangeNothingBesideItAndNeverHoldThePrint) {
    const struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& apps)> place;
    } cases[] = {
        {"the index a link to another application's data file",
         [](const std::filesystem::path& apps) {
             std::filesystem::remove(apps / "Line1.jxi");
             std::filesystem::create_symlink("../victim/Real.jxd", apps / "Line1.jxi");
         }},
        {"the index a link to a user's notes",
         [](const std::filesystem::path& apps) {
             std::filesystem::remove(apps / "Line1.jxi");
             std::filesystem::create_symlink("../notes.txt", apps / "Line1.jxi");
         }},
        {"the script including a FIFO",
         [](const std::filesystem::path& apps) {
             ASSERT_EQ(mkfifo((apps / "pipe").c_str(), 0600), 0);
             std::ofstream(apps / "Line1.jxx") << "$INCLUDE pipe\r\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jxtest::TempFolder temp;
        const std::filesystem::path apps = CopySample(temp);
        std::filesystem::create_directories(temp / "victim");
        for (const char* extension : {".jxt", ".jxd"})
            std::filesystem::copy_file(apps / (std::string("Line1") + extension),
                                       temp / "victim" / (std::string("Real") + extension));
        std::ofstream(temp / "notes.txt") << "my notes\r\n";
        c.place(apps);
        const auto victim = FilesBelow(temp / "victim");
        const std::string notes = files::ReadAllBytes((temp / "notes.txt").string());
        const std::string command =
            "cd " + Quoted(temp.path().string()) +
            " && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen JX_REGISTRY=" +
            Quoted(Registry(temp).string()) + " timeout 60 " + Quoted(JX_VIEWER_PROGRAM) +
            " --screen=Control --print=x.pdf 'line apps/Line1.jxt' >/dev/null 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        EXPECT_NE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 124) << "the print waited";
        EXPECT_EQ(FilesBelow(temp / "victim"), victim);
        EXPECT_EQ(files::ReadAllBytes((temp / "notes.txt").string()), notes);
    }
}

TEST(ViewerCommandLine, HelpAndVersionNeedNoDisplay) {
    jxtest::TempFolder temp;
    const ViewerRun help = StartViewer(temp, temp.path(), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, "usage: JX [--screen=<screen>] [--print=<file.pdf>] [--exit] [file [view]]\n");
    const ViewerRun version = StartViewer(temp, temp.path(), {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("JX ") + JX_BUILD_VERSION + "\n");
}

}  // namespace
