/*
 * Checks that ReadScriptFile returns a script with its $INCLUDE lines replaced by the named files'
 * text, and that the text helpers combine scripts, detect the language, pick lines and format
 * errors. The file tests write small scripts into a temporary folder of their own and mostly
 * compare the whole result, so a stray or lost line end fails them. The helper tests work on plain
 * strings and touch no files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/script/ScriptFiles.h"
#include "testing/TempFolder.h"

namespace {

TEST(ReadScriptFile, ExpandsIncludesRelativeToTheIncludingFile) {
    jxtest::TempFolder temp;
    // The apostrophe before $INCLUDE does not stop the expansion. It stays in front of the first
    // included line, so "'$INCLUDE common.jxx" turns into "'Sub A".
    temp.Write("apps/Line1.jxx", "' app\r\n'$INCLUDE common.jxx\r\nSub B\r\nEnd Sub\r\n");
    // A name with a folder is used as written; an included file expands its own includes
    // relative to its own folder.
    temp.Write("apps/common.jxx",
               "Sub A\r\n$INCLUDE  " + (temp / "apps/lib/nested.jxx").string() + "  \r\nEnd Sub\r\n");
    temp.Write("apps/lib/nested.jxx", "$INCLUDE inner.jxx\r\n");
    temp.Write("apps/lib/inner.jxx", "x = 1\r\n");
    // Spaces around the included name are ignored, and the include line's own line end goes with
    // it: "x = 1" is followed directly by "End Sub", with no blank line between.
    EXPECT_EQ(script::ReadScriptFile((temp / "apps/Line1.jxx").string()),
              "' app\r\n'Sub A\r\nx = 1\r\nEnd Sub\r\nSub B\r\nEnd Sub\r\n");
    EXPECT_EQ(script::ReadScriptFile((temp / "apps/lib/nested.jxx").string()), "x = 1\r\n");
}

TEST(ReadScriptFile, MissingTinyAndEndMarkedFiles) {
    jxtest::TempFolder temp;
    temp.Write("a.jxx", "x");
    // The \x1A end mark must not reach the result, neither when b.jxx is read directly nor when
    // e.jxx includes it.
    temp.Write("b.jxx", "y = 2\r\n\x1A");
    temp.Write("c.jxx", "$INCLUDE missing.jxx\r\nz\r\n");
    // The directive is matched in capitals only, so this line stays ordinary comment text.
    temp.Write("d.jxx", "' $include lower.jxx\r\n");
    // An include on the last line is expanded even without a line end after it.
    temp.Write("e.jxx", "q\r\n$INCLUDE b.jxx");
    EXPECT_EQ(script::ReadScriptFile((temp / "none.jxx").string()), "");
    // A file of one character reads as empty, the same result as a missing file.
    EXPECT_EQ(script::ReadScriptFile((temp / "a.jxx").string()), "");
    EXPECT_EQ(script::ReadScriptFile((temp / "b.jxx").string()), "y = 2\r\n");
    EXPECT_EQ(script::ReadScriptFile((temp / "c.jxx").string()), "z\r\n");
    EXPECT_EQ(script::ReadScriptFile((temp / "d.jxx").string()), "' $include lower.jxx\r\n");
    EXPECT_EQ(script::ReadScriptFile((temp / "e.jxx").string()), "q\r\ny = 2\r\n");
    EXPECT_EQ(script::ReadScriptFile(temp.path().string()), "");  // a folder is not a script
}

// An include that names a FIFO, a device or a folder adds nothing and never waits for a writer.
TEST(ReadScriptFile, AnIncludeOfWhatIsNoFileAddsNothingAtOnce) {
    jxtest::TempFolder temp;
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);
    temp.Write("a.jxx",
               "a\r\n$INCLUDE pipe\r\n$INCLUDE /dev/zero\r\n$INCLUDE " + temp.path().string() + "\r\nb\r\n");
    // Opening a FIFO can block until a writer appears, and /dev/zero has no end. If either were
    // read, SIGALRM would end the process instead of leaving the test run hanging.
    alarm(20);
    EXPECT_EQ(script::ReadScriptFile((temp / "a.jxx").string()), "a\r\nb\r\n");
    EXPECT_EQ(script::ReadScriptFile((temp / "pipe").string()), "");
    // Cancels the pending alarm, which would otherwise kill a later test.
    alarm(0);
}

TEST(ReadScriptFile, IncludeCyclesEnd) {
    jxtest::TempFolder temp;
    temp.Write("self.jxx", "a\r\n$INCLUDE self.jxx\r\nb\r\n");
    temp.Write("x.jxx", "x1\r\n$INCLUDE y.jxx\r\nx2\r\n");
    temp.Write("y.jxx", "y1\r\n$INCLUDE x.jxx\r\ny2\r\n");
    temp.Write("twice.jxx", "$INCLUDE y2.jxx\r\n$INCLUDE y2.jxx\r\n");
    temp.Write("y2.jxx", "k\r\n");
    EXPECT_EQ(script::ReadScriptFile((temp / "self.jxx").string()), "a\r\nb\r\n");
    // x.jxx is still being expanded when y.jxx includes it, so that inner include adds nothing and
    // y2 follows y1 directly.
    EXPECT_EQ(script::ReadScriptFile((temp / "x.jxx").string()), "x1\r\ny1\r\ny2\r\nx2\r\n");
    // Including one file twice side by side is no cycle.
    EXPECT_EQ(script::ReadScriptFile((temp / "twice.jxx").string()), "k\r\nk\r\n");
}

TEST(ReadScriptFile, IncludesNestedTooDeeplyAddNothing) {
    jxtest::TempFolder temp;
    // A chain of distinct files, each including the next: the files down to the deepest allowed level
    // are read, the next one adds nothing.
    const int last = script::kMaxIncludeDepth + 1;
    // With a limit of 2 this would write f0 to f3: f0, f1 and f2 are read, f3 is left out.
    for (int i = 0; i <= last; ++i) {
        std::string text = std::to_string(i) + "\r\n";
        if (i < last) text += "$INCLUDE f" + std::to_string(i + 1) + ".jxx\r\n";
        temp.Write("f" + std::to_string(i) + ".jxx", text);
    }
    const std::string read = script::ReadScriptFile((temp / "f0.jxx").string());
    // The line ends on both sides make the number match a whole line, so 1 is not found inside 11.
    EXPECT_NE(read.find("\r\n" + std::to_string(script::kMaxIncludeDepth) + "\r\n"), std::string::npos);
    EXPECT_EQ(read.find("\r\n" + std::to_string(last) + "\r\n"), std::string::npos);
}

TEST(ScriptText, ReportQuotingAGivenLineOrNone) {
    EXPECT_EQ(script::FormatScriptErrorQuoting(5, "Invalid call", "JX_Security", 0, "No Line"),
              "Error 5: Invalid call\r\n\r\nProcedure: JX_Security\r\n\r\nLine 0: No Line");
    EXPECT_EQ(script::FormatScriptErrorQuoting(5, "Invalid call", "JX_Security", 3, std::nullopt),
              "Error 5: Invalid call\r\n\r\nProcedure: JX_Security\r\n\r\nLine 3");
}

TEST(ScriptText, CombiningLanguageAndLines) {
    // Only the exact spelling "Option Explicit" is turned into a comment, and only when other text
    // comes before it. The line count stays the same.
    EXPECT_EQ(script::CombineScripts("g\r\n", "Option Explicit\r\noption explicit\r\n"),
              "g\r\n'Option Explicit\r\noption explicit\r\n");
    EXPECT_EQ(script::CombineScripts("", "Option Explicit\r\n"), "Option Explicit\r\n");
    EXPECT_EQ(script::GetScriptLanguage("// uses JScript\r\nvar x;"), "JSCRIPT");
    // JScript is looked for in the first line alone, in either case.
    EXPECT_EQ(script::GetScriptLanguage("' vb\r\n// JSCRIPT"), "VBSCRIPT");
    EXPECT_EQ(script::GetScriptLanguage("  jscript  "), "JSCRIPT");
    const std::string text = "one\r\ntwo\r\nthree";
    EXPECT_EQ(script::GetScriptLine(text, 1), "one");
    EXPECT_EQ(script::GetScriptLine(text, 2), "two");
    // Lines count from 1, and a last line without a line end is not found.
    EXPECT_EQ(script::GetScriptLine(text, 3), "");
    EXPECT_EQ(script::GetScriptLine(text, 0), "");
    EXPECT_EQ(script::FormatScriptError(13, "Type mismatch", "JXADD_BeforeUpdate", 2, text),
              "Error 13: Type mismatch\r\n\r\nProcedure: JXADD_BeforeUpdate\r\n\r\nLine 2: two");
}

}  // namespace
