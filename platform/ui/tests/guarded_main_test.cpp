#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/GuardedMain.h"
#include "platform/vb/Error.h"

namespace {

// What escapes a program's body becomes status 1 and one line naming the program; a status the body
// returns passes through untouched.
TEST(GuardedMain, EscapesBecomeStatusOneWithAMessage) {
    const struct {
        std::function<int()> body;
        int status;
        std::string line;
    } cases[] = {
        {[] { return 0; }, 0, ""},
        {[] { return 3; }, 3, ""},
        {[]() -> int { throw vb::Error(53, "", "File not found"); }, 1, "JXTest: Error 53: File not found\n"},
        {[]() -> int { throw std::runtime_error("disk full"); }, 1, "JXTest: Error: disk full\n"},
        {[]() -> int { throw 42; }, 1, "JXTest: Error: unexpected failure\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const int status = ui::GuardedMain("JXTest", c.body);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    }
}

}  // namespace
