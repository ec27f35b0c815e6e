#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include "platform/vb/Error.h"

namespace {

TEST(ProcessTest, ReportsTheExitCodeOnceEnded) {
    struct Case {
        const char* program;
        int exitCode;
    };
    for (const Case& c : {Case{"true", 0}, Case{"false", 1}}) {
        auto p = process::Start(c.program, {});
        EXPECT_TRUE(p->Wait());
        EXPECT_EQ(p->ExitCode(), c.exitCode) << c.program;
    }
}

TEST(ProcessTest, StillActiveWhileRunning) {
    auto p = process::Start("sleep", {"0.3"});
    EXPECT_EQ(p->ExitCode(), process::kStillActive);
    EXPECT_FALSE(p->Wait(10));
    EXPECT_TRUE(p->Wait(-1));
    EXPECT_EQ(p->ExitCode(), 0);
}

TEST(ProcessTest, AMissingProgramRaisesFileNotFound) {
    for (const char* program : {"no-such-program-jx", "C:\\no\\such\\program.exe"}) {
        try {
            process::Start(program, {"x"});
            ADD_FAILURE() << program;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::FileNotFound);
            EXPECT_NE(e.Description().find(program), std::string::npos);
        }
    }
}

}  // namespace
