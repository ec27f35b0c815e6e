#pragma once
// Filling DeviceInfo from the device's files: the listing half of reading a template definition or a
// record file. The caller reads the bytes from the device and logs what raises.
#include <string>
#include <string_view>

#include "sync/DeviceLists.h"

namespace jxsync {

inline constexpr std::string_view kRecordReadError = "Record File Read Error";
inline constexpr std::string_view kTemplateKeyPrefix = "T - ";
inline constexpr std::string_view kRecordKeyPrefix = "R - ";

// Lists the definition at PPCPath under "T - <base name>" and makes it the current template.
PPCTemplates& AddDeviceTemplate(const std::string& PPCPath);
// Parses the complete lines of the head of the current template's definition.
void ParseTemplateHead(std::string_view head);

// Lists the record file at PPCPath under the current template and makes it the current record. Its key
// is "R - <base name>"; when an ".OUT" and a ".REC" share that base name, the second is listed under
// "R - <file name>" so that neither drops out.
PPCRecords& AddDeviceRecord(const std::string& PPCPath);
// Parses the record file's text into the current record. The record counts as Complete only when the
// text held lines and none of them raised; a raising line leaves the values read before it.
void ParseRecordText(std::string_view text);

// Lists a definition and parses the complete lines of its first 512 bytes.
void ReadTemplateInfo(const std::string& PPCPath);
// Lists a record file under the current template and reads it whole; true when its text was read
// and parsed. A failure is logged and the record stays listed with what was read, never Complete.
bool ReadRecordInfo(const std::string& PPCPath);
// Deletes a committed record's device file and drops it from its template; a file still there
// afterwards is logged.
void RemoveDeviceRecord(const std::string& TemplateKey, const std::string& RecordKey);

}  // namespace jxsync
