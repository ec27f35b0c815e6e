// The two programs start, show their window and, with no display to keep it, end with status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "testing/TempFolder.h"

namespace {

int RunHeadless(const std::string& program) {
    const int status = std::system(("QT_QPA_PLATFORM=offscreen '" + program + "' >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SupportPrograms, StartWithoutADisplayAndEndCleanly) {
    jxtest::TempFolder temp;
    for (const char* program : {JX_VERSION_PROGRAM, JX_FILEPACK_PROGRAM})
        EXPECT_EQ(RunHeadless(program), 0) << program;
}

}  // namespace
