#pragma once
// The deletes, renames and existence tests of the file-set exchange and the lock test, behind one
// seam so that a test can make any single operation fail.
#include <string>

namespace jxutil {

class FileOperations {
public:
    virtual ~FileOperations() = default;
    virtual bool Exists(const std::string& path) = 0;
    // False when the file was not deleted or renamed; never raises.
    virtual bool Delete(const std::string& path) = 0;
    // Fails when `to` exists, as the exchange expects of its platform.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
};

// True when any process, this one included, holds the file open. This platform would let a held
// file be renamed or deleted; the exchange relies on that being refused.
bool IsFileHeld(const std::string& path);

// The operations in use: platform/fs, refusing to delete or rename a held file.
FileOperations& CurrentFileOperations();
// Tests: replaces the operations in use; nullptr restores the platform's.
void SetFileOperationsForTesting(FileOperations* operations);

}  // namespace jxutil
