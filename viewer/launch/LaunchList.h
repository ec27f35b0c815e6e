#pragma once
// The outside launcher's list of program entries, kept as an INI file of one section per entry
// ("[Entry1]" with Caption, Program, Argument, WindowState and Flag). Programs add an entry and
// save the list; the file is replaced whole, so a failed save leaves the old list.
#include <cstdint>
#include <string>
#include <vector>

namespace jxlaunch {

struct LaunchEntry {
    std::string caption;
    std::string program;
    std::string argument;
    // 0 normal, 1 minimised, 2 maximised.
    int32_t windowState = 0;
    // Passed through for the launcher, whose meaning it is.
    bool flag = false;
};

class LaunchList {
public:
    // Non-zero while the lock file exists: another process is changing the list.
    int32_t IsLocked(const std::string& lockFile) const;
    const std::string& ListFile() const { return listFile_; }
    // Names the list and reads the entries it holds (none when the file is missing).
    void setListFile(const std::string& path);
    void Add(const std::string& caption, const std::string& program, const std::string& argument,
             int32_t windowState, bool flag);
    // Writes every entry; a failure raises the file error and keeps the old file.
    void Save() const;

    const std::vector<LaunchEntry>& Entries() const { return entries_; }

private:
    std::string listFile_;
    std::vector<LaunchEntry> entries_;
};

}  // namespace jxlaunch
