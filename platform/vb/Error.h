#pragma once
// Run-time errors as the system raises them: a number, the component that raised it, and a text.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vb {

// Base of object-defined error numbers (vbObjectError).
inline constexpr int32_t vbObjectError = static_cast<int32_t>(0x80040000u);

// Error numbers the runtime and the file layer raise.
namespace err {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t ArrayFixedOrLocked = 10;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t OutOfStringSpace = 14;
inline constexpr int32_t BadFileNameOrNumber = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t BadFileMode = 54;
inline constexpr int32_t FileAlreadyOpen = 55;
inline constexpr int32_t DeviceIOError = 57;
inline constexpr int32_t FileAlreadyExists = 58;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t InputPastEndOfFile = 62;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccessError = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectVariableNotSet = 91;
inline constexpr int32_t InvalidPatternString = 93;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t InvalidPropertyValue = 380;
inline constexpr int32_t PropertyIsReadOnly = 383;
inline constexpr int32_t PropertyIsWriteOnly = 394;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t CantCreateObject = 429;
inline constexpr int32_t ObjectDoesntSupportMember = 438;
inline constexpr int32_t WrongNumberOfArguments = 450;
inline constexpr int32_t KeyAlreadyAssociated = 457;
inline constexpr int32_t VariableUndefined = 500;
inline constexpr int32_t IllegalAssignment = 501;
inline constexpr int32_t TypeMismatchNamed = 5008;
}  // namespace err

// The standard text of a runtime error number ("" when the number has none).
std::string StandardDescription(int32_t number);

class Error : public std::runtime_error {
public:
    // An empty description takes the standard text of the number.
    explicit Error(int32_t number, std::string source = {}, std::string description = {});

    int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }

private:
    int32_t number_;
    std::string source_;
    std::string description_;
};

}  // namespace vb
