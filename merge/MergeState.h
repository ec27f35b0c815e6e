#pragma once
// The one merge definition of the process (module mJXMerge): the sources, the target variables,
// the paths and the flags that every part of the merge reads and changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Field.h"
#include "merge/AccessInfo.h"

namespace jxmerge {

// The program's title on every box that names none.
inline constexpr const char* kProgramTitle = "VE Ruzuz";
inline constexpr const char* kTraceModule = "mJXMerge";

// Target variables 1 to TargetCount; an element read while empty holds a new blank Field, and one
// read beyond the end extends the array. Below 1 raises 9.
class TargetFieldArray {
public:
    jxaccess::FieldPtr& operator()(int32_t index);
    // Keeps the elements below the new size.
    void Resize(int32_t count);
    // Drops every element, then sizes to `count` blank ones.
    void ResizeEmpty(int32_t count);
    int32_t Size() const { return static_cast<int32_t>(items_.size()); }

private:
    std::vector<jxaccess::FieldPtr> items_;
};

struct MergeState {
    AccessInfoCol Sources;
    TargetFieldArray TargetFields;
    int16_t TargetCount = 0;
    std::string TargetTitle;
    std::string MergeFolder;
    std::string MergeName;
    std::string MergeFile;
    std::string TemplateFile;
    std::string InstallFolder;
    bool Interactive = false;
    bool IncludeSourceField = false;
    bool AutoPrefix = false;
    int16_t FixedTargetCount = 2;
    bool SaveEnabled = false;
    bool Changed = false;
    int16_t CurrentTarget = 0;
    std::string SelectedView;
    std::vector<double> SourceStamps;  // index 0 unused: entry s is source s
};

MergeState& Merge();
// A fresh state, as at the start of the program.
void ResetMergeForTesting();

// Sends "Start" (or `message`) for a procedure of module mJXMerge.
void TraceStart(const char* procedure, const std::string& message = "Start");

}  // namespace jxmerge
