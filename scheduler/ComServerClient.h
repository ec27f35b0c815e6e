#pragma once
// LiveValueClient over the live value server object.
#include <memory>
#include <string>

#include "platform/com/Event.h"
#include "scheduler/LiveValueClient.h"

namespace jxcom {
class jxCOMsrvClass;
}

namespace sched {

class ComServerClient : public LiveValueClient {
public:
    ComServerClient();
    ~ComServerClient() override;

    bool Silent() const override;
    void setSilent(bool value) override;
    bool Success() const override;
    std::string ReadInputFile(const std::string& Filename) override;
    void AsyncReadInputFile(const std::string& Filename) override;
    void WriteOutputFile(const std::string& Filename, const std::string& Value) override;

private:
    std::shared_ptr<jxcom::jxCOMsrvClass> server_;
    com::EventConnection answer_;
};

}  // namespace sched
