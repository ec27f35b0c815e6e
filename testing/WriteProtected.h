#pragma once
// A file or folder this process cannot write while the object lives: read-only for an ordinary
// user, and immutable as well for the administrator, whom permissions do not stop. Cleared again
// at the end.
#include <string>

namespace jxtest {

class WriteProtected {
public:
    explicit WriteProtected(std::string path);
    ~WriteProtected();
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;

    // False where neither stops this process (a file system without the flag, no right to set it):
    // a folder still takes a new file, a file still opens for writing.
    bool Protects() const;

private:
    void SetImmutable(bool on) const;

    std::string path_;
    bool folder_ = false;
};

}  // namespace jxtest
