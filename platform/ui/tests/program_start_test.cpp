#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/ProgramStart.h"

namespace ui {
namespace {

TEST(ProgramStart, PathsAreMadeAbsoluteAgainstTheStartFolder) {
    struct Case {
        std::string path, expected;
    };
    const Case cases[] = {
        {"Line1.jxt", "/srv/start/Line1.jxt"},
        {"../apps/Line1", "/srv/apps/Line1"},
        {"./my apps/Line 1.jxt", "/srv/start/my apps/Line 1.jxt"},
        {"new folder/", "/srv/start/new folder/"},
        {"/data/Line1.jxt", "/data/Line1.jxt"},
        {"C:\\Data\\Plant.jxt", "C:\\Data\\Plant.jxt"},
        {"\\\\server\\share\\Plant", "\\\\server\\share\\Plant"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AbsoluteFrom("/srv/start", c.path), c.expected) << c.path;
}

TEST(ProgramStart, OptionValuesAndWholeLinesNameFiles) {
    EXPECT_EQ(
        AbsoluteOptionValues({"--print=out.pdf", "--screen=Log", "--exit", "--print"}, "/s", {"--print"}),
        (Arguments{"--print=/s/out.pdf", "--screen=Log", "--exit", "--print"}));
    EXPECT_EQ(AbsoluteWholeLine({"my", "merge.mrg"}, "/s"), (Arguments{"/s/my merge.mrg"}));
    EXPECT_EQ(AbsoluteWholeLine({" \"a b/c.xlsx\" "}, "/s"), (Arguments{"/s/a b/c.xlsx"}));
    EXPECT_EQ(AbsoluteWholeLine({"  "}, "/s"), Arguments{});
}

TEST(ProgramStart, HelpAndVersionAreAnsweredAlone) {
    const ProgramCommandLine program{"jxMerge", "[<merge file.mrg>]", {}};
    std::ostringstream out;
    EXPECT_EQ(AnswerHelpOrVersion(program, {"--help"}, out), 0);
    EXPECT_EQ(out.str(), "usage: jxMerge [<merge file.mrg>]\n");
    EXPECT_EQ(UsageLine({"JXVersion", "", {}}), "usage: JXVersion");
    std::ostringstream version;
    EXPECT_EQ(AnswerHelpOrVersion(program, {"--version"}, version), 0);
    EXPECT_EQ(version.str().rfind("jxMerge ", 0), 0u);
    std::ostringstream none;
    EXPECT_FALSE(AnswerHelpOrVersion(program, {"--help", "x.mrg"}, none));
    EXPECT_FALSE(AnswerHelpOrVersion(program, {"x.mrg"}, none));
    EXPECT_EQ(none.str(), "");
}

TEST(ProgramStart, TheBodySeesTheAbsoluteCommandLine) {
    char program[] = "/opt/JX", file[] = "Line1.jxt", print[] = "--print=x.pdf";
    char* argv[] = {program, print, file, nullptr};
    const ProgramCommandLine line{"JX", "", [](const Arguments& arguments, const std::string&) {
                                      return AbsoluteOptionValues(arguments, "/w", {"--print"});
                                  }};
    StartedCommandLine started(line, 3, argv);
    ASSERT_EQ(started.argc(), 3);
    EXPECT_STREQ(started.argv()[0], "/opt/JX");
    EXPECT_STREQ(started.argv()[1], "--print=/w/x.pdf");
    EXPECT_STREQ(started.argv()[2], "Line1.jxt");
    EXPECT_EQ(started.argv()[3], nullptr);
}

}  // namespace
}  // namespace ui
