/*
 * Logs calls by file name and keeps one in-flight flag, which AsyncReadInputFile() sets and
 * Answer() clears.
 */
#include "scheduler/testing/FakeLiveValueClient.h"

#include <algorithm>

namespace schedtest {

std::string FakeLiveValueClient::ReadInputFile(const std::string& Filename) {
    syncReads.push_back(Filename);
    if (answers_.empty()) {
        success_ = false;
        return "";
    }
    auto [value, success] = answers_.front();
    answers_.pop_front();
    success_ = success;
    return value;
}

void FakeLiveValueClient::AsyncReadInputFile(const std::string& Filename) {
    asyncReads.push_back(Filename);
    // A read started before the last one was answered records 2, and further ones do not raise it.
    maxInFlight = std::max(maxInFlight, inFlight_ ? 2 : 1);
    inFlight_ = true;
}

void FakeLiveValueClient::WriteOutputFile(const std::string& Filename, const std::string& Value) {
    writes.emplace_back(Filename, Value);
    success_ = true;
}

bool FakeLiveValueClient::Answer(const std::string& value, bool success) {
    if (!inFlight_) return false;
    // Cleared before the event is raised, so a handler can start the next read without it counting
    // as overlapping.
    inFlight_ = false;
    success_ = success;
    OnAsyncReturn.Raise(value);
    return true;
}

}  // namespace schedtest
