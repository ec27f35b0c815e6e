#include <sys/wait.h>

#include <cstdlib>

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
    std::string errors;
};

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
