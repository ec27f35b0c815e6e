#pragma once
// The errors the repository raises itself: object errors 1 to 5 above vbObjectError.
#include <cstdint>

#include "platform/vb/Error.h"

namespace jxrep {

inline constexpr const char* DataRecordsSource = "JxRep.JxDataRecords";

enum class DataRecordsError : int32_t {
    InvalidRowIndex = 1,
    InvalidColumnIndex = 2,
    InvalidSelectionIndex = 3,
    InvalidSelectionStartIndex = 4,
    InvalidSelectionEndIndex = 5,
};

// The error with its number (0x80040001..0x80040005), source "JxRep.JxDataRecords" and text.
vb::Error MakeDataRecordsError(DataRecordsError error);
[[noreturn]] void RaiseDataRecordsError(DataRecordsError error);

}  // namespace jxrep
