#pragma once
// A stand-in for DDE, OPC and historian servers: items and points kept in a text file that a user
// or a test edits (env JX_LIVE_SERVER; else "liveserver.ini" in the program folder):
//
//   [DDE:Excel|Sheet1]        one section per DDE application|topic
//   R1C1=12.5
//   [OPC:Vendor.Server]       one section per OPC ProgID on this computer,
//   [OPC://node/Vendor.Server] or on another node
//   Channel1.Tag1=42
//   [DNA]                     historian points, by their full names
//   SITE.SERVICE.POINT=3.5
//
// An OPC or historian value "!ERROR <code> <text>" makes reads of that item fail with the code and
// text. Writes change the file. Names of sections and keys are compared ignoring case; the file is
// read on every call, as a real server would be asked each time.
#include <memory>
#include <string>

#include "platform/live/LiveProviders.h"

namespace live {

// The file the simulated server keeps its values in.
std::string SimulatedServerFile();

std::shared_ptr<DdeClient> MakeSimulatedDde();
std::shared_ptr<OpcServers> MakeSimulatedOpc();
std::shared_ptr<Historian> MakeSimulatedHistorian();

// Error numbers and texts of the simulated layers, as their callers show them.
inline constexpr int32_t kDdeNoAnswer = 282;
inline constexpr int32_t kDdeRefused = 285;
inline constexpr int32_t kOpcInvalidClass = static_cast<int32_t>(0x800401F3u);
inline constexpr int32_t kOpcUnknownItem = static_cast<int32_t>(0xC0040007u);
inline constexpr int32_t kOpcBadRights = static_cast<int32_t>(0xC0040006u);

}  // namespace live
