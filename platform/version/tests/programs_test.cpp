#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/version/VersionData.h"

namespace {

TEST(ProgramStamps, EveryProgramOfTheBuildCarriesTheBuildsVersion) {
    std::ifstream list(JX_PROGRAM_LIST);
    ASSERT_TRUE(list) << JX_PROGRAM_LIST;
    std::string program;
    bool any = false;
    while (std::getline(list, program)) {
        if (program.empty()) continue;
        any = true;
        auto data = version::ReadVersionData(program);
        ASSERT_TRUE(data) << program;
        auto& f = data->fixed;
        std::string text =
            std::to_string(f.fileVersionHigh >> 16) + "." + std::to_string(f.fileVersionHigh & 0xffff) + "." +
            std::to_string(f.fileVersionLow >> 16) + "." + std::to_string(f.fileVersionLow & 0xffff);
        EXPECT_EQ(text, JX_BUILD_VERSION) << program;
        EXPECT_EQ(version::QueryString(*data, "\\StringFileInfo\\040904E4\\CompanyName"), "Tarvenic")
            << program;
    }
    EXPECT_TRUE(any);
}

// Every program answers "--help" with its usage line and "--version" with its stamp's version, with
// status 0 and without a display.
TEST(ProgramStart, EveryProgramAnswersHelpAndVersionWithoutADisplay) {
    std::ifstream list(JX_PROGRAM_LIST);
    ASSERT_TRUE(list) << JX_PROGRAM_LIST;
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("jx_program_start_" + std::to_string(::getpid()) + ".txt");
    const auto answer = [&out](const std::string& program, const char* option) {
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program +
                                    "' " + option + " >'" + out.string() + "' 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        std::ifstream file(out);
        std::stringstream text;
        text << file.rdbuf();
        return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str());
    };
    std::string program;
    int answered = 0;
    while (std::getline(list, program)) {
        const std::string name = std::filesystem::path(program).filename().string();
        if (program.empty()) continue;
        SCOPED_TRACE(name);
        const auto [helpStatus, help] = answer(program, "--help");
        EXPECT_EQ(helpStatus, 0) << help;
        EXPECT_EQ(help.rfind("usage: " + name, 0), 0u) << help;
        const auto [versionStatus, version] = answer(program, "--version");
        EXPECT_EQ(versionStatus, 0) << version;
        EXPECT_EQ(version, name + " " + JX_BUILD_VERSION + "\n");
        ++answered;
    }
    std::filesystem::remove(out);
    EXPECT_GT(answered, 0);
}

}  // namespace
