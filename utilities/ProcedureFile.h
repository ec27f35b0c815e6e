#pragma once
// The saved settings of one data-utility operation (.EXP, .ORG, .MOV): a section line and one key
// line per setting (keys written as named), read and written the same way by every operation object.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini/SectionKeys.h"

namespace jxutil {

// The key lines of `section` (compared upper-cased, nothing after its "]"), keys upper-cased, later
// lines winning. Only CR LF ends a line, so text after the last one is no line.
using ProcedureKeys = ini::SectionKeys;
ProcedureKeys ReadProcedureSection(std::string_view path, std::string_view section);

// The section line and the key lines in the given order, replacing the file in one write; a file
// that cannot be written is left as it was, silently.
void WriteProcedureFile(std::string_view path, std::string_view section,
                        const std::vector<std::pair<std::string, std::string>>& keys);

// A setting read as a whole number: the leading number (blanks inside skipped, 0 when there is
// none), rounded half to even and held to the 32-bit range.
int32_t ProcedureNumber(std::string_view value);
// True only for "TRUE" in any case.
bool ProcedureBoolean(std::string_view value);
std::string ProcedureBooleanText(bool value);

// A key's value, or `fallback` when the section lacks the key.
std::string KeyText(const ProcedureKeys& keys, const char* key, const std::string& fallback);
int32_t KeyNumber(const ProcedureKeys& keys, const char* key, int32_t fallback);

}  // namespace jxutil
