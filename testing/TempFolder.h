#pragma once
// A temporary folder for one test, removed afterwards, with the system and program folders and
// the settings file pointed inside it so tests never touch a user's files.
#include <filesystem>
#include <string>

namespace jxtest {

class TempFolder {
public:
    // Sets JX_SYSTEM_DIR, JX_PROGRAM_DIR and JX_REGISTRY to folders inside the new folder
    // unless `isolateSettings` is false.
    explicit TempFolder(bool isolateSettings = true);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes bytes to a file below the folder, creating folders on the way; returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
    bool isolated_;
};

}  // namespace jxtest
