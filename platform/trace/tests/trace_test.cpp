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
    EXPECT_NE(text.find("\tJXaccess\tJXAccessClass\tOpenFile\tStarted\r\n"), std::string::npos) << text;
}

TEST_F(TraceTest, MonitorAbsentAtFirstCallSwitchesTracingOffForTheProcess) {
    unsetenv("JX_TRACE");
    trace::DebugPrint("m", "p", "lost");
    auto file = dir_ / "late.log";
    setenv("JX_TRACE", file.c_str(), 1);
    trace::DebugPrint("m", "p", "still off");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(TraceTest, OnceOffEveryFormSendsNothingAndActiveSaysSo) {
    unsetenv("JX_TRACE");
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
    alarm(30);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    trace::DebugPrint("m", "p", "read");
    char buffer[256] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer - 1);
    ::close(reader);
    EXPECT_NO_THROW(trace::DebugPrint("m", "p", "nobody reads"));
    alarm(0);
    ASSERT_GT(got, 0);
    EXPECT_NE(std::string(buffer).find("\tm\tp\tread\r\n"), std::string::npos) << buffer;
}

}  // namespace
