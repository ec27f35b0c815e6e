#pragma once
// Where the users table lives: JXSECURE.DBF, its index and its temporary file in one folder, by
// default the system folder, moved elsewhere by the JXSECURE.SECURITYFILE line of JXsecure.jxx.
#include <string>
#include <string_view>

namespace users {

inline constexpr std::string_view kTableFile = "JXSECURE.DBF";
inline constexpr std::string_view kIndexFile = "JXSECURE.NDX";
inline constexpr std::string_view kTempFile = "JXSECURE.TMP";
// The new index while the table and it are being written.
inline constexpr std::string_view kTempIndexFile = "JXSECURE.TNX";
// The old table and index while a save replaces them where their names cannot be exchanged.
inline constexpr std::string_view kKeptFile = "JXSECURE.OLD";
inline constexpr std::string_view kKeptIndexFile = "JXSECURE.ONX";

// The table's path as the pointer file names it, else the default in the system folder. A pointer
// value that is not an absolute path is ignored: the table must not follow the working folder.
std::string GetSecurityFile();
// The pointer file's lines read as GetSecurityFile does; `fallback` when none yields a path.
std::string SecurityFileFromPointer(std::string_view pointerText, std::string_view fallback);

// The folder of a security file (with its trailing separator) and the files kept in it. The table
// is always JXSECURE.DBF there, whatever file name the pointer gives.
std::string SecurityFolder(std::string_view securityFile);
std::string TablePath(std::string_view securityFile);
std::string IndexPath(std::string_view securityFile);
std::string TempPath(std::string_view securityFile);
std::string TempIndexPath(std::string_view securityFile);
std::string KeptPath(std::string_view securityFile);
std::string KeptIndexPath(std::string_view securityFile);

}  // namespace users
