// The sample generator's command line: --help and --version are answered, any other option is
// refused, and nothing is written for a command line it does not take.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SampleRun {
    int status = -1;
    std::string out, errors;
};

// Runs the generator in `folder` with `arguments`, its output kept beside the folder.
SampleRun MakeSample(const fs::path& folder, const std::vector<std::string>& arguments) {
    const fs::path out = folder.parent_path() / "out.txt";
    const fs::path errors = folder.parent_path() / "errors.txt";
    std::string command = "cd '" + folder.string() + "' && '" + JX_MAKE_SAMPLE_PROGRAM + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >'" + out.string() + "' 2>'" + errors.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(out), Contents(errors)};
}

TEST(MakeSample, AnswersItsOptionsAndRefusesOthersWithoutWritingAnything) {
    const std::string usage = "usage: jx_make_sample <folder>\n";
    const struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;  // how the output begins
        std::string errors;
    } cases[] = {
        {{"--help"}, 0, usage, ""},
        {{"--version"}, 0, "jx_make_sample ", ""},
        {{"--colour"}, 2, "", "jx_make_sample: unknown option --colour\n" + usage},
        {{"-h"}, 2, "", "jx_make_sample: unknown option -h\n" + usage},
        {{"--frobnicate=3"}, 2, "", "jx_make_sample: unknown option --frobnicate=3\n" + usage},
        {{"--frobnicate=3", "out"}, 2, "", "jx_make_sample: unknown option --frobnicate=3\n" + usage},
        {{"out", "--bogus"}, 2, "", "jx_make_sample: unknown option --bogus\n" + usage},
        {{"--bogus", "--frobnicate=3", "out"},
         2,
         "",
         "jx_make_sample: unknown option --bogus\njx_make_sample: unknown option --frobnicate=3\n" + usage},
        {{}, 2, "", usage},
        {{"one", "two"}, 2, "", usage},
        {{"--help", "two"}, 2, "", usage},
        {{"--version", "--bogus"}, 2, "", "jx_make_sample: unknown option --bogus\n" + usage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        jxtest::TempFolder temp;
        const fs::path folder = temp / "work";
        fs::create_directory(folder);
        const SampleRun run = MakeSample(folder, c.arguments);
        EXPECT_EQ(run.status, c.status) << run.errors;
        EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

TEST(MakeSample, WritesTheApplicationIntoTheFolderNamed) {
    jxtest::TempFolder temp;
    const SampleRun run = MakeSample(temp.path(), {"line"});
    EXPECT_EQ(run.status, 0) << run.errors;
    for (const char* file : {"Line1.jxt", "Line1.jxd", "Line1.jxi"})
        EXPECT_TRUE(fs::exists(temp / "line" / file)) << file;
}

}  // namespace
