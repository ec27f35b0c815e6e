#pragma once
// Where a text export's bytes go, so that a failure leaves the target as it was. Create New writes
// a staged file that is renamed over the target at the commit. Append to Existing adds each write
// at the end of the target with one append, as every writer of a shared text file does; a failed
// write cuts the target back to its length before the export, or removes the file the export made.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "utilities/StagedFile.h"

namespace jxutil {

class TextOutput {
public:
    // Raises the file layer's errors when the target (Append) or its folder (Create New) cannot be
    // written; an Append creates a missing target.
    TextOutput(std::string_view target, bool append);

    // Whether an Append found the target there.
    bool Existed() const { return existed_; }
    // Raises the file layer's error; the target is then as it was before the export, and every
    // later write and the commit do nothing.
    void Write(std::string_view bytes);
    // Puts what was written in place; raises when the staged file cannot take the target's name,
    // which leaves the target as it was.
    void Commit();

private:
    void KeepLinesAppendedMeanwhile();
    void Discard();

    std::string target_;
    std::unique_ptr<StagedFile> staged_;
    bool existed_ = false;
    bool discarded_ = false;
    int64_t sizeBefore_ = 0;  // the target's length when the export began
    int64_t appended_ = 0;    // bytes the appends handed over, those of a failed one too
};

}  // namespace jxutil
