/*
 * Runs command lines through RunCommandAndWait and checks what the started program received, which
 * script callbacks fired and which messages were shown. The recording program finds its output
 * file through JX_ARGUMENTS_FILE, so the fixture sets that variable before a test starts the
 * program, and Arguments() reads the file back afterwards. Word splitting and text replacement are
 * checked on their own, without a process.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "controls/update/ProcessCommand.h"
#include "controls/update/UpdateRoutines.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"

namespace jxupdate {
namespace {

class ProcessCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        setenv("JX_ARGUMENTS_FILE", Recorded().c_str(), 1);
        state.Events.ScriptStart = [this](const std::string& n) { events.push_back("start " + n); };
        state.Events.ScriptEnd = [this](const std::string& n) { events.push_back("end " + n); };
    }
    // The event hook of the waiting test refers to a local variable of that test, so it must be
    // gone before another test pumps events. A delay left in the environment would also slow the
    // next recording program.
    void TearDown() override {
        unsetenv("JX_ARGUMENTS_FILE");
        unsetenv("JX_ARGUMENTS_DELAY_MS");
        ui::RemoveHooks();
        ui::headless::Clear();
    }
    std::string Recorded() const { return (temp / "arguments.txt").string(); }
    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        if (!files::exists(Recorded())) return lines;
        const std::string text = files::ReadAllBytes(Recorded());
        // A line counts once its newline is there; text after the last newline is dropped.
        for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    jxtest::TempFolder temp;
    EntryState state;
    std::vector<std::string> events;
};

TEST(CommandWordsTest, SplitsAtBlanksOutsideQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Quotes group blanks without ending the word, so a"b c"d becomes ab cd. An empty pair of
    // quotes is still a word, while an empty line has none.
    for (const Case& c :
         {Case{"rec ~a ~p~F", {"rec", "~a", "~p~F"}},
          Case{"  \"C:\\Program Files\\x.exe\"  a\"b c\"d ", {"C:\\Program Files\\x.exe", "ab cd"}},
          Case{"\"\" x", {"", "x"}}, Case{"", {}}})
        EXPECT_EQ(SplitCommandWords(c.line), c.words) << c.line;
}

// The blanks and the semicolon of the folder must not split ~p~F into several arguments. The
// callbacks get the substituted line as plain text, with the backslashes that NativePath may
// change in the argument itself.
TEST_F(ProcessCommandTest, ASubstitutedFolderStaysInsideItsArgument) {
    const CommandTokens tokens{"1", "C:\\Data & Co; rm x\\", "Line1"};
    const std::string program = JX_RECORD_ARGUMENTS;
    RunCommandAndWait(state, program + " ~a ~p~F", tokens);
    EXPECT_EQ(Arguments(),
              (std::vector<std::string>{"1", files::NativePath("C:\\Data & Co; rm x\\") + "Line1"}));
    const std::string shown = program + " 1 C:\\Data & Co; rm x\\Line1";
    EXPECT_EQ(events, (std::vector<std::string>{"start " + shown, "end " + shown}));
    EXPECT_TRUE(ui::headless::Log().empty());
}

// A failed start still fires both callbacks, so a listener that pairs start with end stays
// balanced.
TEST_F(ProcessCommandTest, AProgramThatCannotStartIsReported) {
    RunCommandAndWait(state, "NOSUCHPROGRAM.BAT ~a", {"3", "", ""});
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Error Executing the Following Statement:\r\n\r\nNOSUCHPROGRAM.BAT 3");
    EXPECT_EQ(ui::headless::Log()[0].title, "Jexline");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
    EXPECT_EQ(events, (std::vector<std::string>{"start NOSUCHPROGRAM.BAT 3", "end NOSUCHPROGRAM.BAT 3"}));
}

TEST_F(ProcessCommandTest, TheWaitEndsAfterTheProgramAndPumpsEventsMeanwhile) {
    setenv("JX_ARGUMENTS_DELAY_MS", "700", 1);
    int pumped = 0;
    ui::Hooks hooks;
    hooks.doEvents = [&pumped] { ++pumped; };
    ui::InstallHooks(hooks);
    // Had the call returned before the program ended, the file read next would still be missing
    // and the list empty.
    RunCommandAndWait(state, std::string(JX_RECORD_ARGUMENTS) + " done", {"1", "", ""});
    // The program writes its arguments only after its delay, just before it ends.
    EXPECT_EQ(Arguments(), std::vector<std::string>{"done"});
    EXPECT_GE(pumped, 3);
}

TEST(UcaseReplaceTest, ReplacesWithoutRegardToCaseAndNeverInsideInsertedText) {
    struct Case {
        const char* in;
        const char* from;
        const char* to;
        const char* out;
    };
    // In the second case both matches become x~p, and the inserted ~p matches the search text
    // again: scanning it a second time would not end. An empty search text leaves the input as it
    // is.
    for (const Case& c : {Case{"Run ~a now", "~A", "1", "Run 1 now"}, Case{"~p~P", "~P", "x~p", "x~px~p"},
                          Case{"abc", "", "z", "abc"}, Case{"ABAB", "ab", "", ""}})
        EXPECT_EQ(UcaseReplace(c.in, c.from, c.to), c.out) << c.in;
}

}  // namespace
}  // namespace jxupdate
