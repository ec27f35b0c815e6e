#pragma once
// The connection to the device: one attempt a second while waiting, the connect sequence once it
// answers, the probe every three seconds while connected, and the handling of a loss.
#include <string>

namespace jxsync {

enum class ConnectionState { Waiting, Sequence, Connected, Halted };

inline constexpr int kAttemptIntervalMs = 1000;
inline constexpr int kTesterIntervalMs = 3000;
inline constexpr int kAttemptTimeoutMs = 500;

ConnectionState CurrentConnectionState();

// Starts the attempts, showing the text (a default for an empty one) on the pacifier.
void Init_Connection(const std::string& StrMessage);
// One attempt: the connect sequence follows a success.
void AttemptConnection();
void OnDeviceConnected();
// Logs the loss and resumes the attempts; during the sequence the user is asked whether to reconnect.
void ConnectionLost();
// Restarts the attempts with the pacifier shown modally.
void Reconnect();
// False when the device no longer lists its Windows folder. Logs nothing and changes no state.
bool TimerTestConnection();
// Every timer stopped, as at the end of the run.
void StopConnectionTimers();

}  // namespace jxsync
