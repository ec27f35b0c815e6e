#pragma once
// Adds one record to one application: the run's instant in fields 1 and 2, every input address
// read, the user-script hooks, the append and recalculation, the output addresses and the
// transaction line.
#include <string>
#include <vector>

namespace jxadd {

enum ExitStatus : int {
    kAdded = 0,          // the record was added, or a hook cancelled the run as scripts may
    kFailed = 1,         // a step failed; nothing more was written after it
    kUsage = 2,          // no application file on the command line
    kNoApplication = 3,  // the template was not found; nothing was written
};

// The run, from a parsed command line. Messages go through the ui hooks (standard error when the
// program runs without a display).
int AddRecord(const std::string& appFilename, const std::vector<std::string>& parms);

// One trace line: seconds since start "0.000", " - JXAdd: " and the message.
void SendTrace(const std::string& message);

}  // namespace jxadd
