/*
 * Builds the repository's own errors from their codes; raising one is making it and throwing it,
 * so both ways give the same number, source and text.
 */
#include "repository/Errors.h"

namespace jxrep {
namespace {

// A value outside the five gives an empty text.
const char* TextOf(DataRecordsError error) {
    switch (error) {
        case DataRecordsError::InvalidRowIndex: return "Invalid row index.";
        case DataRecordsError::InvalidColumnIndex: return "Invalid column index.";
        case DataRecordsError::InvalidSelectionIndex: return "Invalid selection index.";
        case DataRecordsError::InvalidSelectionStartIndex: return "Invalid selection start index.";
        case DataRecordsError::InvalidSelectionEndIndex: return "Invalid selection end index.";
    }
    return "";
}

}  // namespace

// InvalidColumnIndex (2) becomes 0x80040002.
vb::Error MakeDataRecordsError(DataRecordsError error) {
    return vb::Error(vb::vbObjectError + static_cast<int32_t>(error), DataRecordsSource, TextOf(error));
}

void RaiseDataRecordsError(DataRecordsError error) {
    throw MakeDataRecordsError(error);
}

}  // namespace jxrep
