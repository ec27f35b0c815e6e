/*
 * Fills DeviceInfo from the definitions and record files found on the device. ReadTemplateInfo
 * lists a definition and parses its head; ReadRecordInfo then lists and parses a record file
 * beneath it. The two current keys in SyncState carry the target from call to call, so a template
 * must be added before its records, and a record before its text is parsed.
 */
#include "sync/DeviceFileInfo.h"

#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sync/ActivityLog.h"
#include "sync/CommitJournal.h"
#include "sync/DeviceFiles.h"
#include "sync/DeviceText.h"
#include "sync/LineParser.h"
#include "sync/SyncState.h"

namespace jxsync {

namespace {
// Compares without case because the lists do: "R - a" and "R - A" would clash in Add, and an exact
// comparison would miss it.
bool HasKey(const Records& records, const std::string& key) {
    for (const auto& record : records)
        if (vb::UCase(record->Key) == vb::UCase(key)) return true;
    return false;
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

PPCTemplates& AddDeviceTemplate(const std::string& PPCPath) {
    SyncState& state = SyncState::Instance();
    state.CurrentTemplateKey = std::string(kTemplateKeyPrefix) + FileBaseName(PPCPath);
    // The null record list is allowed, since PPCTemplates::Records creates one on first use.
    return *state.DeviceInfo->Templates().Add("", "", "", PPCPath, LastFolderName(PPCPath), 0, "", nullptr,
                                              state.CurrentTemplateKey);
}

void ParseTemplateHead(std::string_view head) {
    for (std::string line : CompleteLines(head)) ParseTemplateLine(line);
}

PPCRecords& AddDeviceRecord(const std::string& PPCPath) {
    SyncState& state = SyncState::Instance();
    const std::string dateTime = FormatStampDateTime(FileBaseName(PPCPath));
    // Only the last three characters count, in either case: "A.rec" is not for download, "A.OUT"
    // is.
    const bool download = vb::UCase(vb::Right(PPCPath, 3)) != "REC";
    PPCTemplates& owner = *state.DeviceInfo->Templates().Item(state.CurrentTemplateKey);
    std::string key = std::string(kRecordKeyPrefix) + FileBaseName(PPCPath);
    if (HasKey(owner.Records(), key)) key = std::string(kRecordKeyPrefix) + FileNameOf(PPCPath);
    state.CurrentRecordKey = key;
    return *owner.Records().Add(dateTime, download, owner.Path, PPCPath, owner.Viewname, key);
}

void ParseRecordText(std::string_view text) {
    SyncState& state = SyncState::Instance();
    PPCRecords& record =
        *state.DeviceInfo->Templates().Item(state.CurrentTemplateKey)->Records().Item(state.CurrentRecordKey);
    // Cleared first and set only after the loop, so a line that raises leaves the record
    // incomplete. Text without a single complete line leaves it incomplete too.
    record.Complete = false;
    record.FileLength = static_cast<int64_t>(text.size());
    record.FileHash = HashRecordBytes(text);
    const std::vector<std::string> lines = CompleteLines(text);
    for (std::string line : lines) ParseRecordLine(line);
    record.Complete = !lines.empty();
}

namespace {
// The cut may fall inside a line; ParseTemplateHead takes complete lines only, so the torn one is
// dropped.
constexpr size_t kDefinitionHeadBytes = 512;
}  // namespace

void ReadTemplateInfo(const std::string& PPCPath) {
    AddDeviceTemplate(PPCPath);
    ParseTemplateHead(ReadDeviceFileHead(PPCPath, kDefinitionHeadBytes));
}

bool ReadRecordInfo(const std::string& PPCPath) {
    try {
        // Listed before anything is read, so a record that cannot be read still shows in the grid,
        // marked as failed.
        AddDeviceRecord(PPCPath);
        if (!CheckConnection()) return false;
        const std::string text = ReadDeviceFile(PPCPath);
        // An empty file and a failed read both arrive as empty text and are treated alike.
        if (text.empty()) return false;
        ParseRecordText(text);
        return true;
    } catch (const vb::Error& e) {
        WriteLog(ErrorLine(kRecordReadError, e.Description()));
        return false;
    }
}

void RemoveDeviceRecord(const std::string& TemplateKey, const std::string& RecordKey) {
    Records& records = SyncState::Instance().DeviceInfo->Templates().Item(TemplateKey)->Records();
    // Copied, because the path is still needed for deleting and logging while the record itself is
    // about to go. The entry is removed even when the device keeps the file.
    const std::string path = records.Item(RecordKey)->PPCPath;
    DeleteDeviceFile(path);
    if (DeviceFileExists(path)) WriteLog("Record file " + path + " could not be removed from the device");
    records.Remove(RecordKey);
}

}  // namespace jxsync
