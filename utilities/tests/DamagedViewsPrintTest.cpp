// The viewer program printing an application whose views directory is damaged, headless, as a
// user opening it would: the application opens and prints, the damaged entry is named once, the
// rest of the directory is read and no file moves.
#include <gtest/gtest.h>

#include "utilities/tests/KilledWriterFixture.h"

namespace jxutil::testing {
namespace {

using DamagedViewsPrintTest = KilledWriterFixture;

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST_F(DamagedViewsPrintTest, TheApplicationPrintsAndTheDamagedEntryIsNamedOnce) {
    if (!kViewerProgram) GTEST_SKIP() << "built without the viewer";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"default out of range", {"DEFAULT=99999", "VIEW=1,ALL"}, "DEFAULT=99999"},
        {"view number out of range", {"DEFAULT=1", "VIEW=1,ALL", "VIEW=70000,Big"}, "VIEW=70000,Big"},
        {"older form, empty name", {"DEFAULT=1", "VIEW=1,ALL", "VIEW="}, "VIEW="},
        {"older form, no view's name", {"DEFAULT=1", "VIEW=1,ALL", "VIEW=*"}, "VIEW=*"},
    };
    CreateApplication(
        "Line1", {{"Width", "N", 8, 2}},
        {{"2004-03-01", "08:00:00", {vb::Variant(1.5)}}, {"2004-03-01", "09:00:00", {vb::Variant(2.5)}}});
    files::WriteAllBytes(Path(".yvt"), "a file named only by its extension");
    files::WriteAllBytes(Path("*.yvt"), "a file named by a wildcard");
    const std::string view = Read(Path("Line1.V1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string directory = "[VIEWS]\r\n";
        for (const std::string& line : c.lines) directory += line + "\r\n";
        files::WriteAllBytes(Path("Line1.yvm"), directory);
        const Print print = PrintLog("Line1");
        EXPECT_EQ(print.status, 0) << print.errors;
        EXPECT_TRUE(print.written) << print.errors;
        EXPECT_EQ(Occurrences(print.errors, "Damaged entry of the views directory left out: " + c.named), 1u)
            << print.errors;
        EXPECT_EQ(print.errors.find("not found"), std::string::npos) << print.errors;
        EXPECT_EQ(print.errors.find("Overflow"), std::string::npos) << print.errors;
        EXPECT_EQ(Read(Path("Line1.yvm")), directory);
        EXPECT_EQ(Read(Path("Line1.V1")), view);
        EXPECT_EQ(Read(Path(".yvt")), "a file named only by its extension");
        EXPECT_EQ(Read(Path("*.yvt")), "a file named by a wildcard");
    }
}

}  // namespace
}  // namespace jxutil::testing
