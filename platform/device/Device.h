#pragma once
// The handheld device over its remote API. A device is the folder named by JX_DEVICE (unset: no
// device ever answers) with a `Windows` folder; its registry is the file ".registry" in that folder,
// in the settings store's text form. Device paths use "\" and match the folder's names ignoring
// case; a ".." component is refused. Calls answer false (or an invalid handle) and set LastError.
#include <cstdint>
#include <string>
#include <string_view>

namespace device {

inline constexpr const char* kDeviceEnv = "JX_DEVICE";
inline constexpr const char* kRegistryFileName = ".registry";
inline constexpr uint32_t kFolderAttribute = 0x10;
inline constexpr int kInvalidHandle = -1;
inline constexpr uintptr_t HKEY_LOCAL_MACHINE = 0x80000002u;

// The file API's numbers.
namespace error {
inline constexpr uint32_t FileNotFound = 2;
inline constexpr uint32_t PathNotFound = 3;
inline constexpr uint32_t AccessDenied = 5;
inline constexpr uint32_t NotReady = 21;
inline constexpr uint32_t NoMoreFiles = 18;
inline constexpr uint32_t InvalidName = 123;
inline constexpr uint32_t DirNotEmpty = 145;
inline constexpr uint32_t AlreadyExists = 183;
inline constexpr uint32_t MoreData = 234;
}  // namespace error

// Registry value types.
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_DWORD = 4;

struct FindData {
    std::string name;
    uint32_t attributes = 0;
};

// True when the device folder and its Windows folder exist; answers at once.
bool Connect(int timeoutMs);
void Uninit();
uint32_t LastError();

// "*" and "?" in the last component; "*.*" matches every name.
int FindFirst(std::string_view pattern, FindData& found);
bool FindNext(int handle, FindData& found);
void FindClose(int handle);

int OpenRead(std::string_view path);
int64_t FileSize(int handle);
std::string Read(int handle, size_t count);
// Always creates (an existing file is emptied); a missing folder fails with PathNotFound.
int CreateWrite(std::string_view path);
// The number of bytes written.
size_t Write(int handle, std::string_view bytes);
bool Close(int handle);

bool DeleteFile(std::string_view path);
// Fails with AlreadyExists when the target exists.
bool MoveFile(std::string_view from, std::string_view to);
// Fails when the folder exists or its parent is missing.
bool CreateDirectory(std::string_view path);
// Fails when the folder is not empty.
bool RemoveDirectory(std::string_view path);

bool RegOpenKeyEx(uintptr_t root, std::string_view subKey, int& key);
bool RegQueryInfoKey(int key, uint32_t& valueCount, uint32_t& maxDataSize);
// A string's data is its UTF-16LE code units and 00 00; a DWORD 4 bytes, little-endian. Data larger
// than dataCapacity fails with MoreData.
bool RegEnumValue(int key, uint32_t index, uint32_t dataCapacity, std::string& name, uint32_t& type,
                  std::string& data);
void RegCloseKey(int key);

// Test hooks.
void SetVanishedForTesting(bool vanished);
void SetDeleteFailsForTesting(bool fails);
// Every read of an open file fails with AccessDenied.
void SetReadFailsForTesting(bool fails);
// Each write stores at most this many bytes; a negative number lifts the limit.
void SetShortWriteForTesting(int64_t maxBytes);

}  // namespace device
