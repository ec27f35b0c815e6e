#pragma once
// What the application properties window shows, from the application's file name.
#include <cstdint>
#include <optional>
#include <string>

namespace viewer {

inline constexpr const char* kFileLockService = "JXFileLockSvc.Application";

struct AppFileNames {
    std::string fileName;  // without folder and extension
    std::string folder;    // without its trailing separator
    std::string templateFile;
    std::string dataFile;
};
AppFileNames AppFileNamesOf(const std::string& filename);

struct FileFacts {
    std::string lastModified;  // local long date and long time
    std::string size;          // "12.50 KB (12,800 Bytes)"
};
// Nothing when the file is not there.
std::optional<FileFacts> FileFactsOf(const std::string& path);
std::string SizeText(int64_t bytes);

// Who has the data file open, by the file-lock service: one line per user, each ended by CR LF;
// "File is not in use." when nobody has; "" when the service is not there.
std::string UsageInformation(const std::string& dataFile);

}  // namespace viewer
