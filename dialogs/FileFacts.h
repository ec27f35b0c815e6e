#pragma once
// What the dialog's lists learn about a file: whether it can be reached, its folder, the size and
// time of its application's data file, and its template's title and record count.
#include <cstdint>
#include <string>

#include "dialogs/RecentFiles.h"

namespace jxdlg {

// The system's error codes of an existence test.
enum FileErrors : int {
    kFileFound = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kAccessDenied = 5,
    kNetworkPathNotFound = 53,
};

// 0 when the file exists and can be opened; else 2, 3, 5 or 53 (a network share that can't be
// reached). A folder is no file: opening it is refused (5), as the system's file API refuses it.
int GetFileError(const std::string& path);

// The text up to and including its last separator ("\" or "/"); a text without one unchanged.
std::string GetFolderPart(const std::string& path);
// A folder with a separator at its end (the kind the folder already uses, "\" when it has none).
std::string WithTrailingSeparator(const std::string& folder);

// The data file's size in whole KB and its last-write time "yyyy-mm-dd hh:mm:ss" (0 and "" when it
// is missing). For a template the data file is the .jxd beside it; a data or popup file is its own.
void GetFileFacts(const std::string& name, int64_t& size, std::string& time);

// The template's title, the data file's record count and time, through the data-file engine. Never
// fails its caller: what was read before an error stays.
void GetTemplateFacts(const std::string& name, std::string& title, int32_t& recordCount,
                      std::string& dateTime);

// Refreshes an entry whose file exists: with `fileFacts` its size and time, with `details` its
// title, record count and time from the template. A missing file keeps what the entry holds.
void RefreshFacts(RecentFile& entry, bool fileFacts, bool details);

}  // namespace jxdlg
