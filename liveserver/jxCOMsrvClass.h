#pragma once
// Reads and writes one value at a live-value address (DDE, OPC, historian or value file). Values
// cross as strings; no call raises an error: the outcome is Success. Created by scripts and other
// libraries as "jxCOMsrv.jxCOMsrvClass". It runs in the caller's process.
#include <cstdint>
#include <functional>
#include <string>

#include "liveserver/COMform.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/ui/EventLoop.h"

namespace jxcom {

inline constexpr const char* kProgId = "jxCOMsrv.jxCOMsrvClass";

class jxCOMsrvClass : public com::Dispatchable<jxCOMsrvClass> {
public:
    jxCOMsrvClass();
    ~jxCOMsrvClass() override;
    jxCOMsrvClass(const jxCOMsrvClass&) = delete;
    jxCOMsrvClass& operator=(const jxCOMsrvClass&) = delete;

    static const com::MemberTable<jxCOMsrvClass>& Members();

    bool Silent() const { return silent_; }
    void setSilent(bool v) { silent_ = v; }
    bool Success() const { return success_; }
    bool AllowNulls() const { return allowNulls_; }
    void setAllowNulls(bool v) { allowNulls_ = v; }
    int16_t Retries() const { return retries_; }
    void setRetries(int16_t v) { retries_ = v; }
    bool AsyncInProgress() const { return asyncInProgress_; }

    void AsyncReadInputFile(const std::string& Filename);
    std::string ReadInputFile(const std::string& Filename);
    // `Value` is in/out for callers that bind by reference; it is left unchanged.
    void WriteOutputFile(const std::string& Filename, std::string& Value);

    std::string GetDDE(const std::string& sDDEaddress);
    void PutDDE(const std::string& sDDEaddress, const std::string& sDDEvalue);
    std::string GetOPC(const std::string& sOPCaddress);
    void PutOPC(const std::string& sOPCaddress, const std::string& sOPCvalue);
    std::string GetDNA(const std::string& sDNAaddress);
    void PutDNA(const std::string& sDNAaddress, const std::string& sDNAvalue);
    std::string GetIO(const std::string& Filename);
    void PutIO(const std::string& Filename, const std::string& Value);

    // Raised with the value of an asynchronous read; AsyncInProgress is still True meanwhile.
    com::Event<const std::string&> OnAsyncReturn;

    // The object's failure window, for tests and the window layer.
    const COMform& Form() const { return form_; }

private:
    // One attempt: true when it succeeded; a read leaves its value in `value`.
    using Attempt = std::function<bool(std::string& value)>;
    std::string AttemptLoop(const std::string& addressLine, bool isRead, const Attempt& attempt,
                            const char* traceProcedure = nullptr);
    void Prepare(const std::string& addressLine);
    void Fail(const char* procedure, const std::string& message, const std::string& traceText);
    void FailOnError(const char* procedure, const char* communication, const std::exception& e);

    std::string GetDDEitem(const std::string& address);
    void PutDDEitem(const std::string& address, const std::string& value);
    std::string GetOPCitem(const std::string& address);
    void PutOPCitem(const std::string& address, const std::string& value);
    std::string GetDNAitem(const std::string& address);
    void PutDNAitem(const std::string& address, const std::string& value);
    void TimerTriggered();

    bool silent_ = false;
    bool success_ = false;
    bool allowNulls_ = true;
    int16_t retries_ = 0;
    bool asyncInProgress_ = false;
    std::string pendingAddress_;
    ui::TimerId asyncTimer_ = 0;
    COMform form_;
};

// Makes "jxCOMsrv.jxCOMsrvClass" creatable by CreateObject. Programs and libraries that offer the
// class call it once at start.
void RegisterLiveServerClass();

}  // namespace jxcom
