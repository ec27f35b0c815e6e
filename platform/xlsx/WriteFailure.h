#pragma once
// How the workbook writers report a file they could not write: error 75 from "xlsx".
#include <xlsxwriter.h>

#include "platform/vb/Error.h"

namespace xlsx {

inline constexpr const char* kErrorSource = "xlsx";

[[noreturn]] inline void FailWriting(const char* description) {
    throw vb::Error(vb::err::PathFileAccessError, kErrorSource, description);
}

// Raises for what the workbook writer reports as failed.
inline void CheckWritten(lxw_error error) {
    if (error != LXW_NO_ERROR) FailWriting(lxw_strerror(error));
}

}  // namespace xlsx
