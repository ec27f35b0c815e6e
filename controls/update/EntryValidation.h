#pragma once
// The rules a typed value must meet: per value when an edit ends, and for the whole record when
// it is saved. Numbers are read in the user's locale.
#include <string>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kNotNumeric = "Value must be Numeric!";
inline constexpr const char* kTooLong = "Value exceeds its maximum length";
inline constexpr const char* kValidationTitle = "Validation";

// The message of the first failing rule of numeric, minimum, maximum and length; "" when all pass.
std::string ValidateValue(const EntryState& state, int m, const std::string& text);
bool CheckNumeric(const EntryState& state, int m, const std::string& text);
bool CheckMinimum(const EntryState& state, int m, const std::string& text);
bool CheckMaximum(const EntryState& state, int m, const std::string& text);
bool CheckLength(const EntryState& state, int m, const std::string& text);
// Fails only for an empty text of a required entry that is due.
bool CheckRequired(const EntryState& state, int m, const std::string& text);
// The record's "yyyy-mm-dd hh:mm:ss" against its neighbours' stamps; the upper bound is now when
// there is no next record.
std::string ValidateDateTime(const EntryState& state, const std::string& text);

// "Value of '" + text + "' is too low!" and its high twin, shared with the samples of an average.
std::string TooLowMessage(const std::string& text);
std::string TooHighMessage(const std::string& text);

}  // namespace jxupdate
