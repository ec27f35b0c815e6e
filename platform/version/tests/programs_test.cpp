#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
