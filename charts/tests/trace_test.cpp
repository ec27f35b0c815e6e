/*
 * Checks that DebugPrint writes tab-separated lines to the file named by JX_TRACE, and that the
 * first call decides whether tracing is on. That decision is kept for the process, so the fixture
 * resets it around each test.
 */
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "charts/chart_module/ChartTrace.h"

namespace jxcharts {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps the \r\n endings that the test looks for.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChartTrace : public ::testing::Test {
protected:
    void SetUp() override { trace::ResetForTesting(); }
    void TearDown() override {
        // The variable goes before the reset, so the next decision cannot pick up this test's
        // file.
        unsetenv("JX_TRACE");
        trace::ResetForTesting();
        std::filesystem::remove(file_);
    }
    // The process id keeps test runs going on at the same time out of each other's file.
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("jxcharts-trace-" + std::to_string(getpid()));
};

TEST_F(ChartTrace, LinesGoOutUnderTheLibraryName) {
    setenv("JX_TRACE", file_.c_str(), 1);
    DebugPrint("basCharts", "DrawBands", vb::Variant("Begin - DrawBands"));
    DebugPrint("basCharts", "DrawBands", vb::Variant(12.5));
    DebugPrint("basCharts", "DrawBands", vb::Variant(vb::ObjectPtr(std::make_shared<vb::Object>())));
    const std::string lines = ReadAll(file_);
    EXPECT_NE(lines.find("\tJxCharts\tbasCharts\tDrawBands\tBegin - DrawBands\r\n"), std::string::npos);
    EXPECT_NE(lines.find("\tDrawBands\t12.5\r\n"), std::string::npos);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);  // the object had no text
}

TEST_F(ChartTrace, NoMonitorAtTheFirstCallTurnsTracingOff) {
    DebugPrint("basCharts", "Refresh", vb::Variant("first"));
    // Comes too late: the first call found no file name and turned tracing off, so nothing is
    // created.
    setenv("JX_TRACE", file_.c_str(), 1);
    DebugPrint("basCharts", "Refresh", vb::Variant("second"));
    EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace jxcharts
