#pragma once
// Where a text export's bytes go, so that a failure leaves the target as it was. The export holds
// the target's lock (the one every writer of a shared text file takes) from before it looks at the
// target until its bytes are in place, so other exports and appenders of the file go before or
// after it, never between. Create New writes a staged file that is renamed over the target at the
// commit. Append to Existing adds each write at the end of the target, as a noted run: a failed
// write cuts the target back to its length before the export (or removes the file the export
// made), and a run killed on the way is cut off by the next holder of the lock.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/fs/PathLock.h"
#include "utilities/StagedFile.h"

namespace jxutil {

class TextOutput {
public:
    // Raises the file layer's errors when the target or its folder cannot be written; an Append
    // creates a missing target.
    TextOutput(std::string_view target, bool append);
    ~TextOutput();

    // Whether an Append found the target there.
    bool Existed() const { return existed_; }
    // Raises the file layer's error; the target is then as it was before the export, and every
    // later write and the commit do nothing.
    void Write(std::string_view bytes);
    // Puts what was written in place; raises when the staged file cannot take the target's name,
    // which leaves the target as it was.
    void Commit();

private:
    void KeepLinesAppendedMeanwhile(int64_t& kept);
    void Discard();

    std::string target_;
    files::LockedFile lock_;
    std::unique_ptr<StagedFile> staged_;
    bool existed_ = false;
    bool discarded_ = false;
    bool committed_ = false;
    int64_t sizeBefore_ = 0;  // the target's length when the export took its lock
    int64_t appended_ = 0;    // bytes the appends handed over, those of a failed one too
};

}  // namespace jxutil
