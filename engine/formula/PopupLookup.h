#pragma once
// Popup and lookup variables read their entries straight from the popup file set: the template
// <popup>.ypt and the dBase III table <popup>.ypd. Each call reads the file it needs; nothing is
// written.
#include <cstdint>
#include <string>

namespace formula {

// 2 x the popup's number of levels; 0 without a template.
int16_t GetPopupKeyLength(const std::string& popup);
// The live table record (deletion flag included) whose key field equals `key` exactly, letter case
// included; empty when none.
std::string LookupValue(const std::string& popup, const std::string& key);
// Data item `compData` (1 for the first) of a table record; empty without a template or the line.
std::string LookupCompData(const std::string& popup, const std::string& record, int32_t compData);

}  // namespace formula
