#pragma once
// A LiveValueClient for tests: asynchronous reads wait until the test answers them, synchronous
// reads take queued answers, and every call is counted.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "scheduler/LiveValueClient.h"

namespace schedtest {

class FakeLiveValueClient : public sched::LiveValueClient {
public:
    bool Silent() const override { return silent_; }
    void setSilent(bool value) override { silent_ = value; }
    bool Success() const override { return success_; }
    // The next queued answer (value, success); none: "" and False.
    std::string ReadInputFile(const std::string& Filename) override;
    void AsyncReadInputFile(const std::string& Filename) override;
    void WriteOutputFile(const std::string& Filename, const std::string& Value) override;

    void QueueAnswer(std::string value, bool success = true) {
        answers_.emplace_back(std::move(value), success);
    }
    // Answers the read in flight; false when none is.
    bool Answer(const std::string& value, bool success = true);
    bool ReadInFlight() const { return inFlight_; }

    std::vector<std::string> asyncReads;
    std::vector<std::string> syncReads;
    std::vector<std::pair<std::string, std::string>> writes;
    int maxInFlight = 0;

private:
    bool silent_ = false;
    bool success_ = false;
    bool inFlight_ = false;
    std::deque<std::pair<std::string, bool>> answers_;
};

}  // namespace schedtest
