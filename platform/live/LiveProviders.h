#pragma once
// The outside servers behind live-value addresses: DDE conversations, OPC automation servers and
// the process historian. None exists on this platform, so a simulated server (SimulatedServer.h)
// stands behind these interfaces by default; tests may install their own.
#include <cstdint>
#include <memory>
#include <string>

namespace live {

// One DDE conversation, open from Open() until destroyed. Failures raise vb::Error with the DDE
// layer's number and text.
class DdeConversation {
public:
    virtual ~DdeConversation() = default;
    virtual std::string Request(const std::string& item) = 0;
    virtual void Poke(const std::string& item, const std::string& value) = 0;
};

class DdeClient {
public:
    virtual ~DdeClient() = default;
    // `linkTopic` is "application|topic"; raises when no application answers or the topic is refused.
    virtual std::unique_ptr<DdeConversation> Open(const std::string& linkTopic, int timeoutMs) = 0;
};

// One OPC connection with one group of one item. Codes are the server's signed 32-bit results,
// 0 for success.
class OpcConnection {
public:
    virtual ~OpcConnection() = default;
    virtual int32_t AddItem(const std::string& itemId, int32_t clientHandle) = 0;
    // Reads the item from the device: its value as text, and the item's error code.
    virtual std::string SyncRead(int32_t& errorCode) = 0;
    virtual int32_t SyncWrite(const std::string& value) = 0;
    virtual std::string GetErrorString(int32_t code) = 0;
    // Removes the groups and disconnects.
    virtual void Disconnect() = 0;
};

class OpcServers {
public:
    virtual ~OpcServers() = default;
    // Raises vb::Error when the server cannot be created or reached on the node ("" = this computer).
    virtual std::unique_ptr<OpcConnection> Connect(const std::string& progId, const std::string& node) = 0;
};

// The historian's client and data-push functions, with their 16-bit results (0 = done).
class Historian {
public:
    virtual ~Historian() = default;
    // Fills `answer` with the current value as text (NUL-terminated when shorter than the field).
    virtual int16_t GetRTValueAsString(const std::string& point, std::string& answer, int16_t length) = 0;
    virtual int32_t StringToUTCTime(const std::string& localTime) = 0;
    virtual int16_t AddAnalogShortIdRecordNoStatus(const std::string& service, const std::string& point,
                                                   int32_t time, double value) = 0;
    virtual int16_t FlushShortIdRecords(const std::string& service, std::string& answer, int16_t length) = 0;
};

struct Providers {
    std::shared_ptr<DdeClient> dde;
    std::shared_ptr<OpcServers> opc;
    std::shared_ptr<Historian> historian;
};

// The providers in use: the simulated server unless a test installed others.
const Providers& CurrentProviders();
void InstallProviders(Providers providers);
// Back to the simulated server.
void ResetProviders();

}  // namespace live
