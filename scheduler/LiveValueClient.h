#pragma once
// The scheduler's view of a live value server object: reads of addresses and value files, the
// asynchronous read the watcher uses, and the value-file write of a task start.
#include <string>

#include "platform/com/Event.h"

namespace sched {

class LiveValueClient {
public:
    virtual ~LiveValueClient() = default;
    virtual bool Silent() const = 0;
    virtual void setSilent(bool value) = 0;
    virtual bool Success() const = 0;
    virtual std::string ReadInputFile(const std::string& Filename) = 0;
    // Answered by exactly one OnAsyncReturn, never inside the call.
    virtual void AsyncReadInputFile(const std::string& Filename) = 0;
    virtual void WriteOutputFile(const std::string& Filename, const std::string& Value) = 0;

    com::Event<const std::string&> OnAsyncReturn;
};

}  // namespace sched
