#include <gtest/gtest.h>

#include "platform/process/CommandLine.h"
#include "testing/TempFolder.h"

namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, SplitsAsProgramsReceiveTheirArguments) {
    struct Case {
        std::string line;
        Words words;
    } cases[] = {
        {"prog a b", {"prog", "a", "b"}},
        {"  prog\t a  ", {"prog", "a"}},
        {R"("C:\Program Files\x.exe" "one two" three)", {R"(C:\Program Files\x.exe)", "one two", "three"}},
        {R"(prog a\\\"b "c\\" d\e)", {"prog", R"(a\"b)", R"(c\)", R"(d\e)"}},
        {R"(prog "say ""hi""" x)", {"prog", R"(say "hi")", "x"}},
        {R"(C:\dir\prog.exe a;b|c&d)", {R"(C:\dir\prog.exe)", "a;b|c&d"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(process::SplitCommandLine(c.line), c.words) << c.line;
}

TEST(CommandLine, ExeDroppedOnlyWhenItNamesNoFile) {
    jxtest::TempFolder temp;
    temp.Write("Tool.EXE", "x");
    const std::string folder = temp.path().string();
    EXPECT_EQ(process::LocateProgram(folder + "/tool.exe"), folder + "/tool.exe");
    EXPECT_EQ(process::LocateProgram(folder + "/other.exe"), folder + "/other");
    EXPECT_EQ(process::LocateProgram("notepad.exe"), "notepad");
    EXPECT_EQ(process::LocateProgram("sh"), "sh");
}

}  // namespace
