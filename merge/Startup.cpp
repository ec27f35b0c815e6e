/*
 * Starts the program as one of two runs and returns the exit status. Main resets the shared
 * MergeState; an empty command line then leads to LoadFormInterface, which calls the entry kept by
 * SetWindowLayer, so that entry has to be set before Main runs. Any other line goes to
 * LoadCommandLineEngine, which fills the same state in order: file names, merge file, target
 * fields, sources, and last the written merge. A step that reports failure ends the run with
 * kNotMergedStatus.
 */
#include "merge/Startup.h"

#include <iostream>

#include "merge/MergeFile.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/SaveSequence.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxmerge {
namespace {

// The static is built at the first call, so it exists whenever SetWindowLayer runs; until an entry
// is stored it tests false.
std::function<int()>& WindowLayer() {
    static std::function<int()> entry;
    return entry;
}

}  // namespace

void SetWindowLayer(std::function<int()> entry) {
    WindowLayer() = std::move(entry);
}

std::string CommandLineOf(const std::vector<std::string>& arguments) {
    std::string line = vb::Trim(vb::Join(arguments, " "));
    // The size test keeps a lone quote from counting as both ends. A line of just two quotes
    // becomes empty, which Main takes as window mode.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    return line;
}

int Main(const StartupEnvironment& environment) {
    trace::DebugPrint("mMain", "Main", "App Start");
    MergeState& m = Merge();
    m.TargetTitle.clear();
    m.MergeFile.clear();
    m.TemplateFile.clear();
    m.MergeName.clear();
    m.MergeFolder = environment.programFolder;
    m.Interactive = false;
    // An install folder set before Main is kept.
    if (m.InstallFolder.empty()) m.InstallFolder = environment.programFolder;
    const std::string line = CommandLineOf(environment.arguments);
    return line.empty() ? LoadFormInterface() : LoadCommandLineEngine(line);
}

int LoadFormInterface() {
    TraceStart("LoadFormInterface");
    Merge().Interactive = true;
    if (!WindowLayer()) {
        std::cerr << "jxMerge: the merge window is not available in this build; name a .mrg file to merge it."
                  << std::endl;
        return kNotMergedStatus;
    }
    return WindowLayer()();
}

int LoadCommandLineEngine(const std::string& path) {
    TraceStart("LoadCommandLineEngine");
    if (!files::exists(path) || files::isFolder(path)) {
        ui::MsgBox("The Jexline Merge File does not exist", ui::vbOKOnly | ui::vbExclamation, kProgramTitle);
        return kNotMergedStatus;
    }
    MergeState& m = Merge();
    m.Sources = AccessInfoCol();
    // A merge file's name without a point names no merge.
    m.MergeName = files::FileNameOf(path).find('.') == std::string::npos ? "" : files::BaseNameOf(path);
    m.MergeFolder = files::FolderOf(path);
    // The extension given is replaced: "data/study.txt" must exist, but "data/study.mrg" is the
    // file named here.
    m.MergeFile = m.MergeFolder + m.MergeName + ".mrg";
    m.TemplateFile = m.MergeFolder + m.MergeName + ".jxt";
    ReadMergeFile();
    if (!LoadMergeFields()) return kNotMergedStatus;
    for (const AccessInfoPtr& source : m.Sources)
        if (LoadAccessInfo(*source) != LoadOutcome::Loaded) return kNotMergedStatus;
    // Step 8 saves as the window does: the merge file too, so that a change the user accepted at the
    // load stays accepted.
    return WriteNEwMErgeApplication() ? kMergedStatus : kNotMergedStatus;
}

}  // namespace jxmerge
