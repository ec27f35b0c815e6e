#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "utilities/CommandLine.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

TEST(CommandLineParse, WordsAreJoinedTrimmedAndSplitAtTheFirstBlank) {
    struct Case {
        std::vector<std::string> arguments;
        std::string command, rest;
    };
    const Case cases[] = {
        {{"  export", "  /d/a b.EXP  "}, "EXPORT", "/d/a b.EXP"},
        {{"EXPORT"}, "EXPORT", ""},
        {{"EXPORTX"}, "EXPORTX", ""},
        {{"reorg", "x"}, "REORG", "x"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.rest, c.rest);
    }
}

class ProgramTest : public ExportFixture {
protected:
    // The program with the display variables removed, then `display` set; standard error goes to
    // a file.
    int Run(const std::string& arguments, const std::string& display = "") {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + display + " '" +
                                    std::string(JX_UTILITIES_PROGRAM) + "' " + arguments + " 2>'" +
                                    Path("stderr.txt") + "' </dev/null";
        const int status = std::system(command.c_str());
        errors = files::ReadAllBytes(Path("stderr.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Procedure(const std::string& templatePath) {
        exporter.Template = templatePath;
        exporter.View = "ALL";
        exporter.Database = Path("out.csv");
        exporter.INIfilename = Path("a.EXP");
        exporter.SaveINIfile();
        return exporter.INIfilename;
    }
    // The program run under the system tracer: the leak checker of a sanitized build cannot work
    // under it and would end the program, so it is left off there.
    static std::string Traced(const std::string& tracerOptions) {
        return "ASAN_OPTIONS=detect_leaks=0 strace -f " + tracerOptions;
    }
    std::string errors;
};

// A workbook export whose k-th write the system fails (a full disk, as the system tracer injects
// it), wherever that falls, says why once, in the system's words, and shows none of the workbook
// library's own lines; the workbook is then not made, and nothing is left beside it.
TEST_F(ProgramTest, AWorkbookExportFailedAtAnyWriteSaysWhyOnce) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no system tracer that may trace here";
    std::vector<Row> rows;
    for (int i = 0; i < 200; ++i) rows.push_back({"2004-03-01", "08:15:00", {vb::Variant(i / 4.0)}});
    const std::string source = CreateApplication("Press1", {{"Width", "N", 6, 2}}, rows);
    exporter.Template = source;
    exporter.View = "ALL";
    exporter.DBtype = kTargetWorkbook;
    exporter.Table = "Parts";
    exporter.Database = Path("out.xlsx");
    exporter.INIfilename = Path("a.EXP");
    exporter.SaveINIfile();
    // The writes of the workbook's files, as the tracer numbers the program's writes: how many come
    // before them depends on the build (a sanitizer's runtime writes too).
    const std::string traced = Path("writes.txt");
    ASSERT_EQ(Run("EXPORT '" + exporter.INIfilename + "'", Traced("-y -o '" + traced + "' -e trace=write")),
              0)
        << errors;
    int first = 0, last = 0, number = 0;
    for (const std::string& line :
         files::SplitLines(files::ReadAllBytes(traced), files::LineEnds::AnyLineEnd)) {
        if (line.find(" write(") == std::string::npos && !line.starts_with("write(")) continue;
        ++number;
        if (line.find("out.xlsx") == std::string::npos) continue;
        if (first == 0) first = number;
        last = number;
    }
    ASSERT_GT(first, 0) << "no write of the workbook traced";
    int failed = 0;
    for (int k = first; k <= last; ++k) {
        SCOPED_TRACE("write " + std::to_string(k));
        std::filesystem::remove(Path("out.xlsx"));
        const int status =
            Run("EXPORT '" + exporter.INIfilename + "'",
                Traced("-o /dev/null -e trace=write -e inject=write:error=ENOSPC:when=" + std::to_string(k)));
        const size_t shown = errors.find("[MsgBox] EXPORT: ");
        EXPECT_EQ(errors.find("[ERROR]"), std::string::npos) << errors;
        if (shown == std::string::npos) {
            EXPECT_EQ(status, 0) << errors;
            continue;
        }
        ++failed;
        EXPECT_EQ(errors.find("[MsgBox] EXPORT: ", shown + 1), std::string::npos) << errors;
        const std::string message =
            errors.substr(shown, errors.find("\n", errors.find("\n", shown) + 1) - shown);
        EXPECT_TRUE(message.ends_with("\nDisk full") || message.ends_with("\nDevice I/O error")) << message;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name != "out.xlsx" && name.find(".jx-") == std::string::npos) << name;
        }
    }
    EXPECT_GT(failed, 0);
}

TEST_F(ProgramTest, AnExportProcedureRunsWithoutADisplay) {
    const std::string source = CreateApplication("Press1", {{"Width", "N", 6, 2}},
                                                 {{"2004-03-01", "08:15:00", {vb::Variant(10.25)}}});
    const std::string procedure = Procedure(source);
    EXPECT_EQ(Run("'  export  ' '  " + procedure + "  '"), 0) << errors;
    EXPECT_EQ(Read(Path("out.csv")), "\"Date\",\"Time\",\"Width\"\r\n\"2004-03-01\",\"08:15:00\",10.25\r\n");
}

TEST_F(ProgramTest, AnExportProcedureRunsAndEndsWhereThereIsADisplay) {
    const std::string source = CreateApplication("Press1", {{"Width", "N", 6, 2}},
                                                 {{"2004-03-01", "08:15:00", {vb::Variant(10.25)}}});
    EXPECT_EQ(Run("'  export    " + Procedure(source) + "  '", "QT_QPA_PLATFORM=offscreen"), 0) << errors;
    EXPECT_EQ(Read(Path("out.csv")), "\"Date\",\"Time\",\"Width\"\r\n\"2004-03-01\",\"08:15:00\",10.25\r\n");
}

TEST_F(ProgramTest, FailuresGiveExitStatusOne) {
    EXPECT_EQ(Run("EXPORT '" + Procedure(Path("missing.jxt")) + "'"), 1);
    EXPECT_NE(errors.find("Error 53: The Jexline Application specified does not exist"), std::string::npos)
        << errors;

    const std::string source = CreateApplication("Press1", {{"Width", "N", 6, 2}}, {});
    Procedure(source);
    exporter.Database = Path("no-folder/out.csv");
    exporter.SaveINIfile();
    EXPECT_EQ(Run("EXPORT '" + exporter.INIfilename + "'"), 1);
    EXPECT_NE(errors.find("Error opening file '" + exporter.Database + "'"), std::string::npos) << errors;
}

// A procedure file, or the template it names, larger than any the system writes (sparse: nothing
// is written) ends the export with the file's name and what is wrong.
TEST_F(ProgramTest, AHugeProcedureOrTemplateIsNamedAsTooLarge) {
    const std::string hugeTemplate = Path("huge.jxt");
    files::WriteAllBytes(hugeTemplate, "");
    std::filesystem::resize_file(hugeTemplate, int64_t{6} << 30);
    const std::string procedure = Procedure(hugeTemplate);
    EXPECT_EQ(Run("EXPORT '" + procedure + "'"), 1);
    EXPECT_NE(errors.find("Error 7: File " + hugeTemplate + " is too large to read"), std::string::npos)
        << errors;

    std::filesystem::resize_file(procedure, int64_t{6} << 30);
    EXPECT_EQ(Run("EXPORT '" + procedure + "'"), 1);
    EXPECT_NE(errors.find("Error 7: File " + procedure + " is too large to read"), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("bad_alloc"), std::string::npos) << errors;
    EXPECT_FALSE(files::exists(Path("out.csv")));
}

TEST_F(ProgramTest, OtherCommandsNeedADisplay) {
    for (const char* arguments : {"REORG x", "EXPORT", "EXPORTX", ""}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_EQ(
            errors,
            "JXUtilities: this command needs a display; without one only EXPORT <procedure file> runs.\n");
    }
}

}  // namespace
}  // namespace jxutil::testing
