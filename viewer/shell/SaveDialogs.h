#pragma once
// The viewer's three save dialogs: one behaviour, three filter sets. Each answers the chosen path,
// or "" when the user cancelled.
#include <cstdint>
#include <string>

namespace viewer {

std::string GetSaveApplicationName(uint64_t owner, const std::string& initialFolder,
                                   const std::string& initialFile, const std::string& title);
std::string GetSaveReportName(uint64_t owner, const std::string& initialFolder,
                              const std::string& initialFile, const std::string& title);
std::string GetSaveImageName(uint64_t owner, const std::string& initialFolder, const std::string& initialFile,
                             const std::string& title);

}  // namespace viewer
