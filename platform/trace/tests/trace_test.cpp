/*
 * Points JX_TRACE at files and FIFOs in a temporary folder, sends lines through the trace sender
 * and reads back what arrived. The sender's on/off state belongs to the process and is settled by
 * the first send after a reset, so the tests reset it to stay independent of one another. The
 * process id in the folder names keeps test processes running side by side apart.
 */
#include "platform/trace/Trace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// text search and not as an error here.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("jx_trace_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        trace::ResetForTesting();
    }
    void TearDown() override {
        unsetenv("JX_TRACE");
        std::filesystem::remove_all(dir_);
        trace::ResetForTesting();
    }
    std::filesystem::path dir_;
};

TEST_F(TraceTest, WritesProgramModuleProcedureAndMessage) {
    auto file = dir_ / "trace.log";
    setenv("JX_TRACE", file.c_str(), 1);
    trace::DebugPrint("JXaccess", "JXAccessClass", "OpenFile", "Started");
    std::string text = ReadAll(file);
    // The search starts at the tab after the time stamp, because the stamp itself differs from run
    // to run.
    EXPECT_NE(text.find("\tJXaccess\tJXAccessClass\tOpenFile\tStarted\r\n"), std::string::npos) << text;
}

TEST_F(TraceTest, MonitorAbsentAtFirstCallSwitchesTracingOffForTheProcess) {
    unsetenv("JX_TRACE");
    trace::DebugPrint("m", "p", "lost");
    auto file = dir_ / "late.log";
    setenv("JX_TRACE", file.c_str(), 1);
    trace::DebugPrint("m", "p", "still off");
    // An attempted send would have created the file, since the sender opens with O_CREAT; its
    // absence shows that the second call stopped at the stored state.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(TraceTest, OnceOffEveryFormSendsNothingAndActiveSaysSo) {
    unsetenv("JX_TRACE");
    // The state is still unknown here, and that counts as active: only a failed first send turns
    // it off.
    EXPECT_TRUE(trace::Active());
    trace::DebugPrint("m", "p", "lost");
    EXPECT_FALSE(trace::Active());
    auto file = dir_ / "late.log";
    setenv("JX_TRACE", file.c_str(), 1);
    trace::DebugPrint("m", "p", "three parts");
    trace::DebugPrint("prog", "m", "p", "four parts");
    EXPECT_FALSE(std::filesystem::exists(file));
    trace::ResetForTesting();
    EXPECT_TRUE(trace::Active());
    trace::DebugPrint("prog", "m", "p", "after reset");
    EXPECT_NE(ReadAll(file).find("\tprog\tm\tp\tafter reset\r\n"), std::string::npos);
}

TEST_F(TraceTest, MissAfterASuccessfulSendOnlySkipsThatLine) {
    auto file = dir_ / "trace.log";
    setenv("JX_TRACE", file.c_str(), 1);
    trace::DebugPrint("m", "p", "first");
    // O_CREAT makes a missing file but not missing folders, so this open fails. The state is
    // already on, and a failed send changes it only while it is unknown.
    setenv("JX_TRACE", (dir_ / "no/such/folder/x.log").c_str(), 1);
    EXPECT_NO_THROW(trace::DebugPrint("m", "p", "skipped"));
    setenv("JX_TRACE", file.c_str(), 1);
    trace::DebugPrint("m", "p", "third");
    std::string text = ReadAll(file);
    EXPECT_NE(text.find("first"), std::string::npos);
    EXPECT_EQ(text.find("skipped"), std::string::npos);
    EXPECT_NE(text.find("third"), std::string::npos);
}

}  // namespace

namespace {

// A monitor that reads a FIFO gets the line; a FIFO nobody reads leaves the line out at once instead
// of holding the traced program.
TEST_F(TraceTest, AFifoTakesTheLineOnlyWhileAMonitorReadsIt) {
    const std::filesystem::path fifo = dir_ / "monitor";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    setenv("JX_TRACE", fifo.c_str(), 1);
    // If an open, read or write on the FIFO blocked, SIGALRM would end the process after 30
    // seconds instead of leaving the test hanging.
    alarm(30);
    // The reader has to be open before the line is sent: a non-blocking open for writing fails on
    // a FIFO without one. O_NONBLOCK here lets the reader open before there is a writer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    trace::DebugPrint("m", "p", "read");
    char buffer[256] = {};
    // One byte is held back so that the zeroed buffer stays terminated. The line waits in the FIFO
    // after the sender has closed its end, because this reader is still open.
    const ssize_t got = ::read(reader, buffer, sizeof buffer - 1);
    ::close(reader);
    EXPECT_NO_THROW(trace::DebugPrint("m", "p", "nobody reads"));
    // Cancelled before the next ASSERT, which can leave the test early.
    alarm(0);
    ASSERT_GT(got, 0);
    EXPECT_NE(std::string(buffer).find("\tm\tp\tread\r\n"), std::string::npos) << buffer;
}

}  // namespace

// A monitor file is one of trace lines: a name that reaches any other file (an application's
// records, the settings store, through a link too) leaves that file as it was.
TEST(TraceTarget, OnlyAFileOfTraceLinesTakesALine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("jx_trace_target_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The sender compares the first 20 bytes with the shape of a time stamp and its tab.
    // "2026121020:00:00" fails at its fifth character, a digit where a dash must stand; "notes"
    // fails because it has only 5 bytes.
    const struct {
        const char* name;
        const char* bytes;  // what the file holds before; null: no file
        bool link;          // named through a link to it
        bool takes;
    } cases[] = {
        {"a new file", nullptr, false, true},
        {"an empty file", "", false, true},
        {"a file of trace lines", "2026-12-30 20:00:00\tJX\tm\tp\tStarted\r\n", false, true},
        {"an application's records", "2026121020:00:00    12.5    13.0    ", false, false},
        {"the settings store", "[HKEY_CURRENT_USER]\r\n", false, false},
        {"the settings store through a link", "[HKEY_CURRENT_USER]\r\n", true, false},
        {"a short text", "notes", false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new number for each case, so that no case finds bytes left by another.
        const auto file = dir / ("target" + std::to_string(++n));
        const std::string before = c.bytes ? c.bytes : "";
        if (c.bytes) std::ofstream(file, std::ios::binary) << before;
        auto named = file;
        if (c.link) {
            named = dir / ("link" + std::to_string(n));
            std::filesystem::create_symlink(file, named);
        }
        setenv("JX_TRACE", named.c_str(), 1);
        // A refused first line switches tracing off, so each case starts from the unknown state
        // and its result does not depend on the cases before it.
        trace::ResetForTesting();
        trace::DebugPrint("m", "p", "line");
        const std::string after = ReadAll(file);
        if (c.takes) {
            // The old content must still be the beginning of the file: the line is appended, not
            // written over it.
            EXPECT_EQ(after.substr(0, before.size()), before);
            EXPECT_NE(after.find("\tm\tp\tline\r\n"), std::string::npos) << after;
        } else {
            EXPECT_EQ(after, before);
        }
    }
    // This test has no fixture, so it clears the variable, the state and its folder itself.
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    std::filesystem::remove_all(dir);
}
