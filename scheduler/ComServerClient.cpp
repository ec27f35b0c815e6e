#include "scheduler/ComServerClient.h"

#include "liveserver/jxCOMsrvClass.h"

namespace sched {

ComServerClient::ComServerClient() : server_(std::make_shared<jxcom::jxCOMsrvClass>()) {
    answer_ =
        server_->OnAsyncReturn.Subscribe([this](const std::string& result) { OnAsyncReturn.Raise(result); });
}

ComServerClient::~ComServerClient() = default;

bool ComServerClient::Silent() const {
    return server_->Silent();
}
void ComServerClient::setSilent(bool value) {
    server_->setSilent(value);
}
bool ComServerClient::Success() const {
    return server_->Success();
}
std::string ComServerClient::ReadInputFile(const std::string& Filename) {
    return server_->ReadInputFile(Filename);
}
void ComServerClient::AsyncReadInputFile(const std::string& Filename) {
    server_->AsyncReadInputFile(Filename);
}

void ComServerClient::WriteOutputFile(const std::string& Filename, const std::string& Value) {
    std::string value = Value;
    server_->WriteOutputFile(Filename, value);
}

}  // namespace sched
