/*
 * Moves the checked device rows into their templates' data files, one row at a time, while the
 * sync windows show the progress. A row passes the add right, the commit and the removal of its
 * device record in that order, and its colour tells the outcome. A row that is refused or not
 * committed keeps its check, and the run goes on to the next.
 */
#include "sync/CommitRecords.h"

#include <map>
#include <string>

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sync/ActivityLog.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceFiles.h"
#include "sync/DeviceText.h"
#include "sync/RecordCommit.h"
#include "sync/SelectEngine.h"
#include "sync/SyncState.h"
#include "sync/SyncWindows.h"

namespace jxsync {

namespace {
constexpr const char* kAddRight = "A";

bool running = false;

// Clears the flag when an exception leaves the run too, so that later runs are not blocked.
class RunningGuard {
public:
    RunningGuard() { running = true; }
    ~RunningGuard() { running = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;
};

// Records reach data files unattended under AutoCommit: the template's add right is asked as the
// viewer asks it, once per template and run.
class AddRights {
public:
    bool Allowed(const std::string& TemplateKey) {
        // Keys that differ only in case share one answer.
        const std::string folded = vb::UCase(TemplateKey);
        const auto known = answers_.find(folded);
        if (known != answers_.end()) return known->second;
        const std::string path = SyncState::Instance().DeviceInfo->Templates().Item(TemplateKey)->Path;
        bool allowed = false;
        try {
            jxselect::JXselect& select = SharedSelect();
            select.setFilename(path);
            select.Initialize(false);
            allowed = select.CheckSecurity(kAddRight);
        } catch (const vb::Error& e) {
            WriteLog(ErrorLine("Adding records to the " + path + " template was refused.", e.Description()));
            // An error counts as a refusal and is remembered like one, so it is logged once and
            // not for each row.
            return answers_[folded] = false;
        }
        if (!allowed) WriteLog("Adding records to the " + path + " template was refused.");
        return answers_[folded] = allowed;
    }

private:
    std::map<std::string, bool> answers_;
};

bool CommitRow(const DeviceRow& row, AddRights& rights) {
    if (!rights.Allowed(row.TemplateKey)) return false;
    if (!CommitDeviceRecord(row.TemplateKey, row.Key)) return false;
    // Comes only after a successful commit: until then the device holds the record's source.
    RemoveDeviceRecord(row.TemplateKey, row.Key);
    return true;
}
}  // namespace

void Commit_Records() {
    // Returns before the guard is made, so a nested call cannot clear the flag of the run under
    // way.
    if (running) return;
    const RunningGuard guard;
    SyncWindows& windows = Windows();
    windows.ShowPacifier();
    windows.SetStatus("Transfering Records to Jexline Templates");
    windows.PlayAVI(true);
    WriteLog("Starting Record Transfer");
    AddRights rights;
    // Rows count from 1, and the row count is asked again at each pass.
    for (int32_t row = 1; row <= windows.DeviceRowCount(); ++row) {
        windows.SetCurrentDeviceRow(row);
        const DeviceRow cells = windows.DeviceRowAt(row);
        if (cells.Check != RowCheck::Checked || cells.TemplateKey.empty()) continue;
        if (CommitRow(cells, rights)) {
            windows.SetDeviceRowCheck(row, RowCheck::None);
            windows.SetDeviceRowColour(row, kCommittedColour, 0);
        } else {
            windows.SetDeviceRowColour(row, kFailedColour, 0);
        }
    }
    SendGoSignal();
    WriteLog("Finished Record Transfer");
    windows.HidePacifier();
}

}  // namespace jxsync
