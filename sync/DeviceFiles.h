#pragma once
// The sync tool's file operations on the device, over platform/device. They report to the user and
// the log themselves; device text is bytes, passed through unconverted.
#include <cstddef>
#include <string>

namespace jxsync {

inline constexpr const char* kGoSignalWork = "PocketJX.JX";
inline constexpr const char* kGoSignal = "PocketJX.GO";

// Logs "Connected" when the device answers.
bool RapiConnect(int timeoutMs);
// False when the probe finds nothing: then "Connection Lossed" is logged and Connected cleared.
bool CheckConnection();
bool DeviceFileExists(const std::string& path);
bool DeviceFolderExists(const std::string& path);
std::string ReadDeviceFileHead(const std::string& path, size_t count);
std::string ReadDeviceFile(const std::string& path);
// True when the file holds exactly the text afterwards; otherwise the user was told why not.
bool WriteDeviceFile(const std::string& path, const std::string& text);
// Deletes the file when it exists; failures are ignored.
void DeleteDeviceFile(const std::string& path);
// Drops one trailing "\" from the caller's text first.
bool CreateDeviceFolder(std::string& path);
// Creates the folder of DefinitionFileName under TemplatesDir and writes the definition into it. A
// failed write removes the folder again and answers false.
bool CreateTemplateOnDevice(const std::string& text);
// Writes "GO" into PocketJX.JX and renames it to PocketJX.GO; the rename's result is not examined.
void SendGoSignal();

}  // namespace jxsync
