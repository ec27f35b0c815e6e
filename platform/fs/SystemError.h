#pragma once
// How failed system calls of the file layer become the system's error numbers.
#include <cstdint>
#include <string_view>

namespace files {

// ENOENT is 53 (file not found) when the folder of `nativePath` exists and 76 (path not found)
// when it does not.
int32_t ErrorNumberFor(int errnoValue, std::string_view nativePath);
[[noreturn]] void RaiseErrno(int errnoValue, std::string_view nativePath, std::string_view source);
[[noreturn]] void Raise(int32_t number, std::string_view source);

// The fault a test installed for this write (0 when none); called once per write.
int WriteFaultForTesting();

}  // namespace files
