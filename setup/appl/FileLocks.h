#pragma once
// Who holds a file open, as the File Access Error dialog asks. This machine has no network
// sessions to list, so the only holders found are its own processes.
#include <cstdint>
#include <string>
#include <vector>

namespace jxappl {

struct LockUser {
    std::string UserName;
    std::string ComputerName;
};

class FileLockService {
public:
    virtual ~FileLockService() = default;
    // True when some process holds the file open.
    virtual bool IsFileOpen(const std::string& path) = 0;
    // 0 when the connections to the file could be listed, otherwise a system error code.
    virtual int32_t GetFileLockInfo(const std::string& path) = 0;
    virtual std::string GetExtendedError(int32_t code) = 0;
    // The connections the last GetFileLockInfo found.
    virtual std::vector<LockUser> LockUsers() = 0;
};

// The service of this machine: another process holding the file (files::IsFileOpen).
class LocalFileLocks : public FileLockService {
public:
    bool IsFileOpen(const std::string& path) override;
    int32_t GetFileLockInfo(const std::string&) override { return 0; }
    std::string GetExtendedError(int32_t code) override;
    std::vector<LockUser> LockUsers() override { return {}; }
};

}  // namespace jxappl
