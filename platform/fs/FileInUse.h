#pragma once
// Whether a program holds a file open: saves, renames and moves refuse a held file, as the platform
// the programs were made for does. Another process holding the file is found through the links of
// /proc/<pid>/fd, which name the files the descriptors hold.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace files {

enum class Holders {
    AnyProcess,      // this one included
    OtherProcesses,  // this process's own descriptors do not count
};

// The files that processes held open at one moment, found in one look at all of them: for tests of
// many files at once.
class OpenFiles {
public:
    explicit OpenFiles(Holders holders = Holders::AnyProcess);
    bool Holds(std::string_view path) const;

private:
    std::set<std::string> open_;  // the files' paths as the system names them
};

// The processes other than this one that hold any of `paths` open, each with its label
// ("<program name> (process <id>)"), found in one look at all of them; with `among`, only those
// processes are looked at.
std::map<int, std::string> ProcessesHolding(const std::vector<std::string>& paths,
                                            const std::set<int>* among = nullptr);
// "<program name> (process <id>)" for a running process.
std::string ProcessLabel(int pid);

// True when a process of `holders` holds the file open; false for a file that does not exist.
bool IsFileOpen(std::string_view path, Holders holders = Holders::AnyProcess);

}  // namespace files
