#pragma once
// A file written whole beside the file it replaces, for a writer that fills it through a library of
// its own (a PDF writer, a workbook writer): the new file is a replacement of the target (named and
// locked as replaceFile's, so that one a program left as it ended is removed by the next cleaner of
// that name, RemoveLeftReplacements), and it takes the target's name only once it is on the disk,
// with the rights of the file it replaces.
#include <string>
#include <string_view>

namespace files {

class StagedReplacement {
public:
    // Makes the new file beside `target` (found with resolve()); raises the file layer's error when
    // none can be made there (a missing folder, one that may not be written).
    explicit StagedReplacement(std::string_view target, std::string_view source = "");
    // A new file not put in place goes.
    ~StagedReplacement();
    StagedReplacement(const StagedReplacement&) = delete;
    StagedReplacement& operator=(const StagedReplacement&) = delete;

    // The native path of the target, and of the new file beside it that a library writes into.
    const std::string& Target() const { return target_; }
    const std::string& NativePath() const { return written_; }

    // Forces the new file to the disk, gives it the access of the file it replaces (or a new
    // file's), renames it over the target and syncs the folder. Raises the file layer's error, the
    // target left as it was, when any step fails.
    void Place();

private:
    std::string target_;   // native
    std::string written_;  // native
    std::string source_;
    int lock_ = -1;
    bool placed_ = false;
};

}  // namespace files
