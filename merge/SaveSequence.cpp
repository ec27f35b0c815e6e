#include "merge/SaveSequence.h"

#include <string>

#include "engine/ApplicationSet.h"
#include "engine/Leftovers.h"
#include "engine/MemberTargets.h"
#include "engine/RewriteLocks.h"
#include "merge/ApplicationFiles.h"
#include "merge/DataWriter.h"
#include "merge/MergeFile.h"
#include "merge/MergeState.h"
#include "merge/MergeWindow.h"
#include "merge/Startup.h"
#include "merge/TemplateWriter.h"
#include "merge/WriterFailure.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

// The target's merged set, beside it and named for it: what a merge that ended on the way left of
// it the next holder of the target's lock removes.
std::string TemporaryBesideTarget(const std::string& templateFile) {
    return jxaccess::FreeTemporarySet(jxaccess::ApplicationBaseOf(templateFile), jxaccess::kMergedSetPrefix);
}

constexpr std::string_view kMergeFileKey = "Merge file";

// Writes under the temporary name, then puts the set in place, holding the target's write lock
// from before the writers start until the exchange has ended. TemplateFile is restored however the
// writers end.
bool WriteAndReplace(bool withData, bool withMergeFile) {
    MergeState& m = Merge();
    const std::string kept = m.TemplateFile;
    std::string temporaryBase;
    jxaccess::RewriteLocks target;
    try {
        RefuseSourceAsMergeTarget(kept);
        jxaccess::RefuseTemporarySetName(jxaccess::ApplicationBaseOf(kept), std::string(kProgramName));
        if (withMergeFile) jxaccess::RefuseOutputFile(kMergeFileKey, m.MergeFile);
        target.Hold(kept);
        temporaryBase = TemporaryBesideTarget(kept);
        m.TemplateFile = temporaryBase + ".jxt";
        WriteNewTemplate();
        if (withData) WriteNewDataFile();
        m.TemplateFile = kept;
        ReplaceApplicationFiles(temporaryBase, jxaccess::ApplicationBaseOf(kept), target);
        target.ReleaseAll();
    } catch (const std::exception& error) {
        m.TemplateFile = kept;
        // The staged set goes while the lock is held: no other run's set can be under its name yet.
        if (!temporaryBase.empty()) DeleteApplicationFiles(temporaryBase);
        target.ReleaseAll();
        ShowWriterFailure(error);
        return false;
    }
    return !withMergeFile || WriteMergeFile();
}

bool SaveSequence(const char* procedure, bool withData, bool withMergeFile) {
    TraceStart(procedure);
    MergeState& m = Merge();
    ui::Progress& progress = ui::CurrentProgress();
    MergeWindow* window = m.Interactive ? CurrentWindow() : nullptr;
    progress.Show();
    ui::DoEvents();
    if (window) window->Disable();
    const bool saved = WriteAndReplace(withData, withMergeFile);
    progress.Unload();
    if (window) window->EnableAndFocus();
    return saved;
}

}  // namespace

void RefuseSourceAsMergeTarget(const std::string& templateFile) {
    const std::string target = jxaccess::ApplicationBaseOf(templateFile);
    for (const AccessInfoPtr& source : Merge().Sources)
        if (jxaccess::SameApplicationFiles(target, jxaccess::ApplicationBaseOf(source->Filename)))
            throw vb::Error(vb::err::PathFileAccessError, kProgramName,
                            "The merge target " + templateFile + " is its own source " + source->Filename +
                                ": nothing is written.");
}

bool WriteNEwMErgeApplication() {
    return SaveSequence("WriteNEwMErgeApplication", true, true);
}

bool WriteTemplateOnlyApplication() {
    return SaveSequence("WriteTemplateOnlyApplication", false, true);
}

}  // namespace jxmerge
