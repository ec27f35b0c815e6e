#pragma once
// A file written beside its target and renamed over it only when complete, so that a failure
// before that leaves the old file as it was. The new file takes the old one's permission bits and
// group.
#include <string>
#include <string_view>

#include "platform/fs/File.h"

namespace jxutil {

class StagedFile {
public:
    // Raises the file layer's errors when the folder takes no new file.
    explicit StagedFile(std::string_view target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    files::File& file() { return file_; }
    // Closes the file and renames it over the target; raises when either fails.
    void Commit();

private:
    std::string target_;
    std::string staged_;
    files::File file_;
};

}  // namespace jxutil
