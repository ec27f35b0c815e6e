#pragma once
// The trace sender. Lines go to an outside monitor when one is there; here the monitor is a file
// named by the environment variable JX_TRACE: a FIFO, or a file that is new, empty or one of trace
// lines (any other file takes no line). Tracing never fails its caller.
#include <string>
#include <string_view>

namespace trace {

// The deliverable name sent with every line (a program sets it once at start).
void SetProgramName(std::string_view program);

// Sends one line: program, module, procedure, message. When the monitor is absent at the first
// call, tracing is off for the rest of the process; once a line has been sent, a later miss only
// skips that line.
void DebugPrint(std::string_view module, std::string_view procedure, std::string_view message);
void DebugPrint(std::string_view program, std::string_view module, std::string_view procedure,
                std::string_view message);

// Whether a monitor is there to take lines now, asked afresh on every call; for callers that keep
// their own on/off state rather than the process's.
bool MonitorPresent();

// False once tracing is known to be off, so that callers can skip building their lines.
bool Active();

// For tests: forget the process state so the next call looks for the monitor again.
void ResetForTesting();

}  // namespace trace
