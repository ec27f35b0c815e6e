#pragma once
// How failed system calls of the file layer become the system's error numbers.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fs/File.h"

namespace files {

// ENOENT is 53 (file not found) when the folder of `nativePath` exists and 76 (path not found)
// when it does not.
int32_t ErrorNumberFor(int errnoValue, std::string_view nativePath);
[[noreturn]] void RaiseErrno(int errnoValue, std::string_view nativePath, std::string_view source);
[[noreturn]] void Raise(int32_t number, std::string_view source);

// The fault a test installed for this write (0 when none); called once per write.
int WriteFaultForTesting();
// The fault a test installed for this step (0 when none): for a write the write faults above first,
// then the step hook of File.h.
int StepFaultForTesting(FileStep step, const std::string& nativePath);

}  // namespace files
