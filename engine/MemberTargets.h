#pragma once
// Files a template names for values to be written to, its transaction file (LOGFILE) and its fields'
// output files (OUTPUT), are never files of an application: an appended line or a value record there
// breaks that application's fixed-length files, past its write lock. Every writer of these files
// asks here first.
#include <string>
#include <string_view>

namespace jxaccess {

inline constexpr std::string_view kTransactionFileKey = "LOGFILE";
inline constexpr std::string_view kOutputFileKey = "OUTPUT";

// The base name of the application whose set `path` belongs to: a name with the extension of a
// member (view files, the add note, the exchange's journal and the lock file of a set being made
// included) whose base has a template beside it, found in any letter case as opening the
// application finds it, also through a link. Empty for any other file.
std::string ApplicationOfMember(const std::string& path);

// Raises (error 75, naming `key` and the file) when `path` belongs to an application's set; an empty
// path is no file and passes.
void RefuseApplicationMember(std::string_view key, const std::string& path);

}  // namespace jxaccess
