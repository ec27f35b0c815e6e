#include "liveserver/jxCOMsrvClass.h"

#include "engine/MemberTargets.h"
#include "liveserver/LiveAddress.h"
#include "liveserver/ValueFile.h"
#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/live/LiveProviders.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxcom {
namespace {

constexpr const char* kModule = "jxCOMsrvClass";
constexpr int kNullRequests = 30;  // requests of a read while the answer stays empty
constexpr int kPauseMs = 100;
constexpr int kDdeTimeoutMs = 20000;

// Texts of the failure window and the trace.
constexpr const char* kInvalidDde = "Invalid DDE address specified";
constexpr const char* kInvalidDdeTrace = "Error - Invalid DDE address";
constexpr const char* kServerError = "Server Error";
constexpr const char* kNoOpc = "No OPC address specified";
constexpr const char* kNoOpcTrace = "Error - No OPC address specified";
constexpr const char* kInvalidOpc = "Invalid OPC address specified";
constexpr const char* kInvalidOpcTrace = "Error - Invalid OPC address specified";
constexpr const char* kDdeCommunication = "Error during DDE communication";
constexpr const char* kOpcCommunication = "Error during OPC communication";
constexpr const char* kDnaCommunication = "Error during DNA communication";
constexpr const char* kUnknownError = "Unknown Error";
constexpr const char* kDnaRefused = "DNA Push Service Returned an error";
constexpr const char* kFileNotFound = "Error - File not found";
constexpr const char* kCreateFile = "Create File";
constexpr const char* kCrLf2 = "\r\n\r\n";

void Trace(const char* procedure, const std::string& message) {
    trace::DebugPrint("jxCOMsrv", kModule, procedure, message);
}

std::string Quoted(const std::string& address, const std::string& value) {
    return address + ", Value = \"" + value + "\"";
}

std::string Code(int32_t code) {
    return std::to_string(code);
}

// The number and text of whatever a provider raised.
std::string ErrorText(const std::exception& e) {
    if (auto* v = dynamic_cast<const vb::Error*>(&e))
        return "Error " + std::to_string(v->Number()) + ": " + v->Description() + ".";
    return std::string("Error ") + std::to_string(vb::err::InvalidProcedureCall) + ": " + e.what() + ".";
}

// Lets the event loop run `times` times.
void Pump(int times) {
    for (int i = 0; i < times; ++i) ui::DoEvents();
}

// About one second between silent attempts: ten pauses that each let the event loop run.
void PauseBetweenAttempts() {
    for (int i = 0; i < 10; ++i) {
        ui::Sleep(kPauseMs);
        ui::DoEvents();
    }
}

std::string OpcErrorString(live::OpcConnection& connection, int32_t code) {
    std::string text = connection.GetErrorString(code);
    if (text.find("\r\n") != std::string::npos) text = text.substr(0, text.size() - 2);
    return text;
}

}  // namespace

const com::MemberTable<jxCOMsrvClass>& jxCOMsrvClass::Members() {
    using C = jxCOMsrvClass;
    static const auto table = com::MemberTable<C>("jxCOMsrvClass")
                                  .Property("Silent", &C::Silent, &C::setSilent)
                                  .Property("Success", &C::Success)
                                  .Property("AllowNulls", &C::AllowNulls, &C::setAllowNulls)
                                  .Property("Retries", &C::Retries, &C::setRetries)
                                  .Property("AsyncInProgress", &C::AsyncInProgress)
                                  .Method("AsyncReadInputFile", &C::AsyncReadInputFile)
                                  .Method("ReadInputFile", &C::ReadInputFile)
                                  .Method("WriteOutputFile", &C::WriteOutputFile)
                                  .Method("GetDDE", &C::GetDDE)
                                  .Method("PutDDE", &C::PutDDE)
                                  .Method("GetOPC", &C::GetOPC)
                                  .Method("PutOPC", &C::PutOPC)
                                  .Method("GetDNA", &C::GetDNA)
                                  .Method("PutDNA", &C::PutDNA)
                                  .Method("GetIO", &C::GetIO)
                                  .Method("PutIO", &C::PutIO);
    return table;
}

jxCOMsrvClass::jxCOMsrvClass() {
    Trace("ClassInitialize", "V" + std::to_string(JX_VERSION_MAJOR) + "." + std::to_string(JX_VERSION_MINOR) +
                                 "." + std::to_string(JX_VERSION_REVISION));
}

jxCOMsrvClass::~jxCOMsrvClass() {
    if (asyncTimer_) ui::StopTimer(asyncTimer_);
    Trace("ClassTerminate", "");
}

// ---- dispatch on the address ----

std::string jxCOMsrvClass::ReadInputFile(const std::string& Filename) {
    Trace("ReadInputFile", Filename);
    std::string value;
    switch (KindOf(Filename)) {
        case AddressKind::DDE: value = GetDDE(RestOf(Filename)); break;
        case AddressKind::OPC: value = GetOPC(RestOf(Filename)); break;
        case AddressKind::DNA: value = GetDNA(RestOf(Filename)); break;
        case AddressKind::File: value = GetIO(Filename); break;
    }
    Trace("ReadInputFile", Quoted(Filename, value));
    return value;
}

void jxCOMsrvClass::WriteOutputFile(const std::string& Filename, std::string& Value) {
    Trace("WriteOutputFile", Quoted(Filename, Value));
    switch (KindOf(Filename)) {
        case AddressKind::DDE: PutDDE(RestOf(Filename), Value); break;
        case AddressKind::OPC: PutOPC(RestOf(Filename), Value); break;
        case AddressKind::DNA: PutDNA(RestOf(Filename), Value); break;
        case AddressKind::File: PutIO(Filename, Value); break;
    }
}

// ---- the attempt loop ----

void jxCOMsrvClass::Prepare(const std::string& addressLine) {
    form_.lblCOMaddress = addressLine;
    form_.txtCOMresult.clear();
    form_.lblErrorMsg.clear();
    form_.Status = 0;
}

std::string jxCOMsrvClass::AttemptLoop(const std::string& addressLine, bool isRead, const Attempt& attempt,
                                       const char* traceProcedure) {
    int attempts = 0;
    for (;;) {
        Prepare(addressLine);
        std::string value;
        if (attempt(value)) {
            success_ = true;
            return value;
        }
        success_ = false;
        if (traceProcedure) Trace(traceProcedure, "Error Reading");
        if (silent_) {
            if (++attempts > retries_) {
                if (traceProcedure) Trace(traceProcedure, "Retries Exhausted!!!");
                return {};
            }
            PauseBetweenAttempts();
            continue;
        }
        form_.resultReadOnly = !isRead;
        form_.acceptVisible = isRead;
        ShowModal(form_);
        if (isRead && form_.Status == 0) {
            success_ = true;
            return form_.AcceptedValue;
        }
        if (form_.Status != -1) return {};
    }
}

void jxCOMsrvClass::Fail(const char* procedure, const std::string& message, const std::string& traceText) {
    form_.Status = -1;
    form_.lblErrorMsg = message;
    Trace(procedure, traceText);
}

void jxCOMsrvClass::FailOnError(const char* procedure, const char* communication, const std::exception& e) {
    std::string text = ErrorText(e);
    Fail(procedure, std::string(communication) + kCrLf2 + text, text);
}

std::string jxCOMsrvClass::GetDDE(const std::string& sDDEaddress) {
    return AttemptLoop(
        "GetDDE: " + sDDEaddress, true,
        [&](std::string& value) {
            value = GetDDEitem(sDDEaddress);
            return form_.Status != -1;
        },
        "GetDDE");
}

void jxCOMsrvClass::PutDDE(const std::string& sDDEaddress, const std::string& sDDEvalue) {
    AttemptLoop("PutDDE: " + sDDEaddress, false, [&](std::string&) {
        PutDDEitem(sDDEaddress, sDDEvalue);
        return form_.Status != -1;
    });
}

std::string jxCOMsrvClass::GetOPC(const std::string& sOPCaddress) {
    return AttemptLoop("GetOPC: " + sOPCaddress, true, [&](std::string& value) {
        value = GetOPCitem(sOPCaddress);
        return form_.Status != -1;
    });
}

void jxCOMsrvClass::PutOPC(const std::string& sOPCaddress, const std::string& sOPCvalue) {
    AttemptLoop("PutOPC: " + sOPCaddress, false, [&](std::string&) {
        PutOPCitem(sOPCaddress, sOPCvalue);
        return form_.Status != -1;
    });
}

std::string jxCOMsrvClass::GetDNA(const std::string& sDNAaddress) {
    return AttemptLoop("GetDNA: " + sDNAaddress, true, [&](std::string& value) {
        value = GetDNAitem(sDNAaddress);
        return form_.Status != -1;
    });
}

void jxCOMsrvClass::PutDNA(const std::string& sDNAaddress, const std::string& sDNAvalue) {
    AttemptLoop("PutDNA: " + sDNAaddress, false, [&](std::string&) {
        PutDNAitem(sDNAaddress, sDNAvalue);
        return form_.Status != -1;
    });
}

// ---- DDE ----

std::string jxCOMsrvClass::GetDDEitem(const std::string& address) {
    DdeAddress a = ParseDde(address);
    if (!a.valid) {
        Fail("GetDDEitem", kInvalidDde, kInvalidDdeTrace);
        return {};
    }
    std::string value;
    try {
        auto conversation = live::CurrentProviders().dde->Open(a.linkTopic, kDdeTimeoutMs);
        for (int i = 0; i < kNullRequests; ++i) {
            Pump(1);
            form_.txtCOMresult = conversation->Request(a.item);
            Pump(2);
            value = WithoutCrLf(form_.txtCOMresult);
            if (allowNulls_ || !value.empty()) break;
            ui::Sleep(kPauseMs);
        }
        conversation.reset();
        Pump(1);
    } catch (const std::exception& e) {
        FailOnError("GetDDEitem", kDdeCommunication, e);
        return {};
    }
    if (vb::UCase(vb::Left(value, 12)) == "SERVER ERROR") {
        Fail("GetDDEitem", kServerError, kServerError);
        return {};
    }
    return value;
}

void jxCOMsrvClass::PutDDEitem(const std::string& address, const std::string& value) {
    form_.txtCOMresult = PrepareWriteValue(value);
    DdeAddress a = ParseDde(address);
    if (!a.valid) {
        Fail("PutDDEitem", kInvalidDde, kInvalidDdeTrace);
        return;
    }
    try {
        auto conversation = live::CurrentProviders().dde->Open(a.linkTopic, kDdeTimeoutMs);
        Pump(1);
        conversation->Poke(a.item, form_.txtCOMresult);
        Pump(2);
        conversation.reset();
        Pump(1);
    } catch (const std::exception& e) {
        FailOnError("PutDDEitem", kDdeCommunication, e);
    }
}

// ---- OPC ----

namespace {
// Fails the attempt for an empty or malformed address; true when the address can be used.
template <class FailFn>
bool CheckOpcAddress(const OpcAddress& a, FailFn fail) {
    if (a.problem == OpcAddress::Problem::Empty) {
        fail(kNoOpc, kNoOpcTrace);
        return false;
    }
    if (a.problem == OpcAddress::Problem::Invalid) {
        fail(kInvalidOpc, kInvalidOpcTrace);
        return false;
    }
    return true;
}
}  // namespace

std::string jxCOMsrvClass::GetOPCitem(const std::string& address) {
    OpcAddress a = ParseOpc(address);
    auto fail = [&](const std::string& m, const std::string& t) { Fail("GetOPCitem", m, t); };
    if (!CheckOpcAddress(a, fail)) return {};
    std::string value;
    std::unique_ptr<live::OpcConnection> connection;
    try {
        connection = live::CurrentProviders().opc->Connect(a.progId, a.node);
        int32_t code = connection->AddItem(a.itemId, 1);
        if (code != 0) {
            std::string m = "Error " + Code(code) + ": OPC AddItem Failed";
            fail(m, m);
        } else {
            for (int i = 0; i < kNullRequests; ++i) {
                std::string read = connection->SyncRead(code);
                if (code != 0) {
                    std::string m = "Error " + Code(code) + ": OPC Read Failed" + kCrLf2 +
                                    OpcErrorString(*connection, code);
                    fail(m, m);
                    value.clear();
                    break;
                }
                value = WithoutCrLf(read);
                if (allowNulls_ || !value.empty()) break;
                ui::Sleep(kPauseMs);
            }
        }
        connection->Disconnect();
    } catch (const std::exception& e) {
        if (connection) connection->Disconnect();
        FailOnError("GetOPCitem", kOpcCommunication, e);
        return {};
    }
    return form_.Status == -1 ? std::string() : value;
}

void jxCOMsrvClass::PutOPCitem(const std::string& address, const std::string& value) {
    form_.txtCOMresult = value;
    OpcAddress a = ParseOpc(address);
    auto fail = [&](const std::string& m, const std::string& t) { Fail("PutOPCitem", m, t); };
    if (!CheckOpcAddress(a, fail)) return;
    std::unique_ptr<live::OpcConnection> connection;
    try {
        connection = live::CurrentProviders().opc->Connect(a.progId, a.node);
        int32_t code = connection->AddItem(a.itemId, 0);
        if (code != 0) {
            std::string m = "Error " + Code(code) + ": OPC AddItem Failed";
            fail(m, m);
        } else if ((code = connection->SyncWrite(PrepareWriteValue(value))) != 0) {
            std::string text = OpcErrorString(*connection, code);
            std::string head = "Error " + Code(code) + ": OPC Read Failed";
            fail(head + kCrLf2 + text, head + ": " + text);
        }
        connection->Disconnect();
    } catch (const std::exception& e) {
        if (connection) connection->Disconnect();
        FailOnError("PutOPCitem", kOpcCommunication, e);
    }
}

// ---- historian ----

std::string jxCOMsrvClass::GetDNAitem(const std::string& address) {
    try {
        std::string field(40, '\0');
        for (int i = 0; i < kNullRequests; ++i) {
            if (live::CurrentProviders().historian->GetRTValueAsString(address, field, 40) != 0) {
                Fail("GetDNAitem", std::string(kDnaCommunication) + kCrLf2 + kUnknownError, kUnknownError);
                return {};
            }
            std::string value = WithoutCrLf(vb::Trim(field.substr(0, field.find('\0'))));
            if (allowNulls_ || !value.empty()) return value;
            ui::Sleep(kPauseMs);
        }
    } catch (const std::exception& e) {
        FailOnError("GetDNAitem:", kDnaCommunication, e);
    }
    return {};
}

void jxCOMsrvClass::PutDNAitem(const std::string& address, const std::string& value) {
    try {
        std::string text = PrepareWriteValue(value);
        double number = !text.empty() && vb::IsNumeric(vb::Variant(text)) ? vb::CDbl(vb::Variant(text)) : 0.0;
        live::Historian& historian = *live::CurrentProviders().historian;
        int32_t time =
            historian.StringToUTCTime(vb::Format(vb::Variant::FromDate(vb::Now()), "mm/dd/yy hh:mm:ss"));
        DnaWriteTarget target = SplitDnaWrite(address);
        if (historian.AddAnalogShortIdRecordNoStatus(target.service, target.point, time, number) != 0) {
            Fail("PutDNAitem", kDnaRefused, kDnaRefused);
            return;
        }
        std::string answer(60, '\0');
        historian.FlushShortIdRecords(target.service, answer, 60);
    } catch (const std::exception& e) {
        FailOnError("PutDNAitem", kDnaCommunication, e);
    }
}

// ---- value files ----

std::string jxCOMsrvClass::GetIO(const std::string& Filename) {
    Prepare(Filename);
    if (Filename.empty() || !files::exists(Filename)) {
        success_ = false;
        Trace("GetIO", kFileNotFound);
        return {};
    }
    std::string text;
    try {
        text = files::ReadAllBytes(Filename);
    } catch (const std::exception&) {
        success_ = false;
        return {};
    }
    success_ = true;
    return ValueOfFileText(text);
}

void jxCOMsrvClass::PutIO(const std::string& Filename, const std::string& Value) {
    // A file of an application, of the system or of another kind is no value file: refused without
    // an attempt, a window or a retry.
    try {
        RefuseValueFileTarget(Filename);
    } catch (const vb::Error& e) {
        success_ = false;
        Trace("PutIO", e.Description());
        return;
    }
    AttemptLoop(Filename, false, [&](std::string&) {
        try {
            // The record over the file's start, what follows it kept; written beside and put in
            // place whole, so that a write that fails (a full disk) leaves the value there before
            // and a new file is made only with its record.
            std::string bytes = BuildValueRecord(Value, vb::Now());
            if (!files::exists(Filename)) {
                Trace("PutIO", kCreateFile);
            } else if (const std::string old = files::ReadAllBytes(Filename); old.size() > bytes.size()) {
                bytes += old.substr(bytes.size());
            }
            files::replaceFile(Filename, bytes);
        } catch (const std::exception&) {
            return false;  // no message: the window shows the path alone
        }
        form_.Status = 0;
        return true;
    });
}

// ---- asynchronous read ----

void jxCOMsrvClass::AsyncReadInputFile(const std::string& Filename) {
    pendingAddress_ = Filename;
    asyncInProgress_ = true;
    if (asyncTimer_) ui::StopTimer(asyncTimer_);
    asyncTimer_ = ui::StartTimer(10, [this] { TimerTriggered(); });
}

void jxCOMsrvClass::TimerTriggered() {
    ui::StopTimer(asyncTimer_);
    asyncTimer_ = 0;
    std::string value = ReadInputFile(pendingAddress_);
    OnAsyncReturn.Raise(value);
    asyncInProgress_ = false;
}

void RegisterLiveServerClass() {
    com::RegisterClass(kProgId, [] { return std::make_shared<jxCOMsrvClass>(); });
}

}  // namespace jxcom
