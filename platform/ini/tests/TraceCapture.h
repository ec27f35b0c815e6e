/*
 * Points the trace at trace.txt in the given folder by setting JX_TRACE and resetting the trace,
 * and undoes this on destruction. The variable belongs to the whole process, so two captures alive
 * together would disturb each other.
 */
#pragma once
// Collects the trace lines sent while it lives into a file of the test's folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/trace/Trace.h"

namespace schedtest {

class TraceCapture {
public:
    explicit TraceCapture(const std::filesystem::path& folder) : path_((folder / "trace.txt").string()) {
        setenv("JX_TRACE", path_.c_str(), 1);
        trace::ResetForTesting();
    }
    ~TraceCapture() {
        unsetenv("JX_TRACE");
        trace::ResetForTesting();
    }
    // A copy's destructor would unset the variable while the original is still capturing.
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Reads the file afresh on each call; if no trace file exists the result is an empty string.
    std::string Text() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    bool Contains(const std::string& piece) const { return Text().find(piece) != std::string::npos; }

private:
    std::string path_;
};

}  // namespace schedtest
