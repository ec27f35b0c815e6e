#pragma once
// A file written beside its target and renamed over it only when complete, so that a failure
// before that leaves the old file as it was. The new file takes the old one's permission bits and
// group, and is forced to disk before it takes the name. It is a replacement of the target (see
// files::replaceFile), under its lock while it is written: what a program ended on the way left
// of it, the next writer of the target removes (files::RemoveLeftReplacements).
#include <string>
#include <string_view>

#include "platform/fs/File.h"
#include "platform/fs/PathLock.h"

namespace jxutil {

class StagedFile {
public:
    // Raises the file layer's errors when the folder takes no new file.
    explicit StagedFile(std::string_view target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const std::string& path() const { return staged_; }
    files::File& file() { return file_; }
    // Forces the file to disk, closes it and renames it over the target; raises when any of these
    // fails.
    void Commit();
    // Renames the file, written and closed by another writer, over the target, after forcing it to
    // disk.
    void CommitWritten();
    // The same, but only while no file has the target's name: one there raises error 58 and stays.
    void PlaceWritten();

private:
    void KeepAccess() const;
    void SyncWritten();

    std::string target_;
    std::string staged_;
    files::LockedFile lock_;  // keeps cleaners off the file until it has its name
    files::File file_;
};

}  // namespace jxutil
