#include "utilities/FileExchange.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "utilities/CommandLine.h"
#include "utilities/FileOperations.h"

namespace jxutil {
namespace {

constexpr const char* kInvalidName = "Invalid Filename in IsFileLocked Function";
constexpr const char* kStepFailed = "Error occurred ... Template may be Locked";
constexpr const char* kProbeExtension = ".~~~";
constexpr size_t kExtensionLength = 4;
constexpr int kExchangeDone = 9;
constexpr int kPathFileAccessError = 75;

// The set's files and their backups, in the exchange's order.
struct SetFile {
    const char* file;
    const char* backup;
};
constexpr SetFile kSet[] = {{".jxd", ".bwd"}, {".jxi", ".bwi"}, {".jxa", ".bwa"}, {".jxt", ".bwt"}};

struct Step {
    bool rename;  // else a delete of `path`
    std::string path, to;
    int stageAfter;
};

std::vector<Step> ExchangeSteps(const std::string& b, const std::string& t) {
    std::vector<Step> steps;
    int stage = 1;
    for (const SetFile& f : kSet) {
        steps.push_back({false, b + f.backup, "", stage});
        steps.push_back({true, b + f.file, b + f.backup, ++stage});
    }
    for (const SetFile& f : kSet) steps.push_back({true, t + f.file, b + f.file, ++stage});
    for (const SetFile& f : kSet) steps.push_back({false, b + f.backup, "", kExchangeDone});
    return steps;
}

// Runs one step until it succeeds or the user cancels; false for Cancel.
bool RunStep(FileOperations& ops, const Step& step) {
    if (!ops.Exists(step.path)) return true;
    while (!(step.rename ? ops.Rename(step.path, step.to) : ops.Delete(step.path))) {
        if (ui::MsgBox(kStepFailed, ui::vbRetryCancel | ui::vbCritical, kProgramName) != ui::vbRetry)
            return false;
    }
    return true;
}

// Undoes the steps up to `stage`, latest first.
void Restore(FileOperations& ops, const std::string& b, const std::string& t, int stage) {
    struct Undo {
        int minimumStage;
        std::string from, to;
    };
    const Undo undo[] = {{8, b + ".jxa", t + ".jxa"}, {7, b + ".jxi", t + ".jxi"},
                         {6, b + ".jxd", t + ".jxd"}, {5, b + ".bwt", b + ".jxt"},
                         {4, b + ".bwa", b + ".jxa"}, {3, b + ".bwi", b + ".jxi"},
                         {2, b + ".bwd", b + ".jxd"}};
    for (const Undo& u : undo) {
        if (stage < u.minimumStage || !ops.Exists(u.from)) continue;
        if (!ops.Rename(u.from, u.to))
            throw vb::Error(kPathFileAccessError, kProgramName,
                            "File '" + u.from + "' could not be renamed back to '" + u.to + "'.");
    }
}

// A backup left by a failed restore may be the only copy of its file: it must not be deleted.
bool OnlyCopyLeft(FileOperations& ops, const std::string& b) {
    for (const SetFile& f : kSet) {
        if (ops.Exists(b + f.backup) && !ops.Exists(b + f.file)) {
            ui::MsgBox("Backup file '" + b + f.backup + "' holds the only copy of '" + b + f.file +
                           "'. Nothing has been changed.",
                       ui::vbCritical, kProgramName);
            return true;
        }
    }
    return false;
}

// The new files take the permission bits and group of the ones they replace, so the exchange never
// widens access.
void KeepAccess(const std::string& b, const std::string& t) {
    for (const SetFile& f : kSet) {
        struct stat old;
        const std::string target = files::resolve(t + f.file);
        if (stat(files::resolve(b + f.file).c_str(), &old) != 0 || access(target.c_str(), F_OK) != 0)
            continue;
        (void)chmod(target.c_str(), old.st_mode & 07777);
        (void)chown(target.c_str(), static_cast<uid_t>(-1), old.st_gid);
    }
}

}  // namespace

bool IsFileLocked(const std::string& filename) {
    if (filename.size() < kExtensionLength || filename[filename.size() - kExtensionLength] != '.') {
        ui::MsgBox(kInvalidName, ui::vbCritical, kProgramName);
        return true;
    }
    const std::string probe = filename.substr(0, filename.size() - kExtensionLength) + kProbeExtension;
    FileOperations& ops = CurrentFileOperations();
    if (!ops.Rename(filename, probe)) return true;
    // A probe left under its name would hide the data file: one more try before reporting it.
    if (ops.Rename(probe, filename) || ops.Rename(probe, filename)) return false;
    ui::MsgBox("File '" + probe + "' could not be renamed back to '" + filename + "'.", ui::vbCritical,
               kProgramName);
    return true;
}

bool SwapApplicationFiles(const std::string& source, const std::string& temporary,
                          const std::function<void()>& restoreEnding) {
    FileOperations& ops = CurrentFileOperations();
    if (OnlyCopyLeft(ops, source)) {
        restoreEnding();
        return false;
    }
    KeepAccess(source, temporary);
    int stage = 1;
    for (const Step& step : ExchangeSteps(source, temporary)) {
        if (!RunStep(ops, step)) {
            if (stage >= kExchangeDone) return true;
            Restore(ops, source, temporary, stage);
            restoreEnding();
            return false;
        }
        stage = step.stageAfter;
    }
    return true;
}

void DeleteApplicationSet(const std::string& base) {
    FileOperations& ops = CurrentFileOperations();
    for (const SetFile& f : kSet)
        if (ops.Exists(base + f.file)) ops.Delete(base + f.file);
}

}  // namespace jxutil
