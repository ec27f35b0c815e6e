/*
 * Works out which application files a save replaces or removes, checks that this can be done, and
 * hands the whole set to the engine as one exchange. PlanCommit looks at the disk and the settings
 * and yields the moves; Save_Close checks them in order, turns them into an exchange plan and runs
 * it under the locks the caller holds. Nothing is moved before the checks have passed. The name of
 * the file in question travels back through commitFileName, which the failure window shows.
 */
#include "setup/appl/SaveCommit.h"

#include <unistd.h>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/FileInUse.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "setup/appl/PathUtilities.h"

namespace jxappl {
namespace {

constexpr const char* kModule = "mJXT_Engine";
constexpr const char* kSaveCommitSource = "mJXT_Engine";
constexpr int32_t kPermissionDenied = 70;
constexpr int32_t kFileNotFound = 53;

void Trace(const std::string& procedure, const std::string& message) {
    trace::DebugPrint(kModule, procedure, message);
}

// The application file as it is spelled on disk, so the new file keeps that spelling.
std::string OnDisk(const std::string& path) {
    // Only a file that exists has a spelling on disk to take over; a new one gets the name as
    // given, in native form.
    return files::exists(path) ? files::resolve(path) : files::NativePath(path);
}

// `required`: the step has to put a file in place (the template), never only remove one.
void AddStep(std::vector<CommitMove>& moves, const std::string& tempBase, const std::string& shown,
             const std::string& extension, bool required = false) {
    CommitMove move;
    move.Shown = shown;
    move.AppFile = OnDisk(shown);
    move.TempFile = files::NativePath(tempBase + extension);
    // Three outcomes: a temporary file replaces the application's, a missing one means the
    // application's is removed, and with neither there the step is dropped. A required step stays
    // in the plan even without its temporary file, so that CheckReady can report it.
    move.Replaces = required || files::exists(move.TempFile);
    if (move.Replaces || files::exists(move.AppFile)) moves.push_back(move);
}

void CheckReady(const std::vector<CommitMove>& moves, const std::string& tempBase,
                std::string& commitFileName) {
    // A base without a folder means the current one. Moving files out of a folder takes write
    // permission on the folder itself, whatever the files allow.
    const std::string folder =
        files::resolve(files::FolderOf(tempBase).empty() ? "." : files::FolderOf(tempBase));
    if (access(folder.c_str(), W_OK) != 0)
        throw vb::Error(kPermissionDenied, kSaveCommitSource, "Permission denied");
    for (const CommitMove& m : moves) {
        if (!m.Replaces) continue;
        // Set before the test so that the name is already right when the error is thrown. Removals
        // are skipped above, having no temporary file to look for.
        commitFileName = m.Shown;
        if (!files::exists(m.TempFile)) throw vb::Error(kFileNotFound, kSaveCommitSource, "File not found");
    }
}

// A file of the application that another program holds open cannot be replaced or removed: the
// commit fails at its step (named in `commitFileName`) before anything moves. This program's own
// handles do not count.
bool HeldByAnother(const std::vector<CommitMove>& moves, std::string& commitFileName) {
    // The open files are gathered once for all the moves rather than once per file.
    const files::OpenFiles held(files::Holders::OtherProcesses);
    for (const CommitMove& m : moves) {
        if (!files::exists(m.AppFile) || !held.Holds(m.AppFile)) continue;
        commitFileName = m.Shown;
        return true;
    }
    return false;
}

// The step's application file as the save names it.
std::string ShownFor(const std::vector<CommitMove>& moves, const std::string& path) {
    // The engine reports a resolved path, which may be either side of a move, so both are compared
    // in resolved form. A path that fits no move falls back to the first step.
    for (const CommitMove& m : moves)
        if (files::EqualsIgnoreCase(files::resolve(m.AppFile), path) ||
            files::EqualsIgnoreCase(files::resolve(m.TempFile), path))
            return m.Shown;
    return moves.empty() ? std::string() : moves.front().Shown;
}

}  // namespace

std::vector<CommitMove> PlanCommit(const CommitSettings& s) {
    const std::string appBase = ApplicationBaseOf(s);
    // True when the save goes back to the template it was loaded from, false for a save under
    // another name.
    const bool previousApplication = s.PreviousTemplateFile == s.TemplatePath;
    const bool dataExists = files::exists(appBase + ".jxd");
    // With data wanted, the data file is exchanged if the layout changed or the target is another
    // application. Without it, the step arises only when another application's data lies at the
    // target, as those records do not fit the new template. Saving in place with an unchanged
    // layout leaves the data alone.
    const bool dataStep = (s.SaveDataWithTemplate && (s.LayoutChanged || !previousApplication)) ||
                          (!s.SaveDataWithTemplate && !previousApplication && dataExists);
    // Records left in place keep the index and attribute records that go with them.
    const bool keepDataSet = !dataStep && dataExists;
    std::vector<CommitMove> moves;
    if (dataStep) AddStep(moves, s.TempBase, appBase + ".jxd", ".jxd");
    AddStep(moves, s.TempBase, appBase + ".jxn", ".jxn");
    if (!keepDataSet) AddStep(moves, s.TempBase, appBase + ".jxi", ".jxi");
    AddStep(moves, s.TempBase, s.TemplatePath, ".jxt", true);
    AddStep(moves, s.TempBase, appBase + ".jxx", ".jxx");
    if (s.HasAttributeFile != 0 && !keepDataSet) AddStep(moves, s.TempBase, appBase + ".jxa", ".jxa");
    AddStep(moves, s.TempBase, appBase + ".yvm", ".yvm");
    // The view files are found through the list in the temporary set: number 3 gives the extension
    // ".V3".
    for (const int n : jxaccess::ListedViewNumbers(s.TempBase)) {
        const std::string extension = ".V" + std::to_string(n);
        AddStep(moves, s.TempBase, appBase + extension, extension);
    }
    return moves;
}

std::vector<std::string> FilesOfCommit(const CommitSettings& settings) {
    // Drawn from the same plan as the commit, so the two agree as long as files and settings do
    // not change in between.
    std::vector<std::string> present;
    for (const CommitMove& m : PlanCommit(settings))
        if (files::exists(m.AppFile)) present.push_back(m.AppFile);
    return present;
}

std::string ApplicationBaseOf(const CommitSettings& settings) {
    return settings.AppFolder + GetBaseFileName(settings.TemplatePath);
}

bool Save_Close(const CommitSettings& settings, const jxaccess::RewriteLocks& held,
                std::string& commitFileName, CommitFailure& failure) {
    commitFileName.clear();
    failure = {};
    std::vector<CommitMove> moves;
    jxaccess::ExchangePlan plan;
    try {
        moves = PlanCommit(settings);
        CheckReady(moves, settings.TempBase, commitFileName);
        failure.heldByAnother = HeldByAnother(moves, commitFileName);
        // Thrown here to share the handler below with the other checks, so number, description and
        // trace are filled in one place.
        if (failure.heldByAnother) throw vb::Error(kPermissionDenied, kSaveCommitSource, "Permission denied");
    } catch (const vb::Error& e) {
        failure.number = e.Number();
        failure.description = e.Description();
        Trace("Save_Close", "Error: " + std::to_string(e.Number()) + ": " + e.Description());
        // A refused folder fails before any step is named; the first step then stands in, so the
        // user still sees a file name.
        if (commitFileName.empty() && !moves.empty()) commitFileName = moves.front().Shown;
        return false;
    }
    plan.applications = {ApplicationBaseOf(settings)};
    plan.replaced = jxaccess::ReplacedFiles::Recycled;
    for (const CommitMove& m : moves)
        plan.files.push_back({m.AppFile, m.Replaces ? m.TempFile : std::string()});
    // What the save wrote that the commit does not take (a data file left in place) goes with it.
    for (const std::string& path :
         jxaccess::ExistingMembers(settings.TempBase, jxaccess::MemberScope::Whole)) {
        bool taken = false;
        // Only a replacing move uses up its temporary file. Each file of the set that no such move
        // claims is listed for discarding, which leaves none behind after success.
        for (const CommitMove& m : moves)
            taken = taken || (m.Replaces && files::EqualsIgnoreCase(files::resolve(m.TempFile), path));
        if (!taken) plan.discardWhenDone.push_back(path);
    }
    const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(plan, held);
    if (!result.done) {
        failure.number = result.failure.number;
        failure.description = result.failure.description;
        commitFileName = ShownFor(moves, result.failure.path);
        Trace("Save_Close", "Error: " + std::to_string(failure.number) + ": " + failure.description);
        return false;
    }
    // The checks leave the last file they looked at in the name, so it is cleared on success.
    commitFileName.clear();
    return true;
}

}  // namespace jxappl
