#include "sync/RecordCommit.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/JXaccess.h"
#include "engine/StoredRecalculation.h"
#include "engine/WriteLockHeld.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sync/ActivityLog.h"
#include "sync/CommitJournal.h"
#include "sync/DeviceDateTime.h"
#include "sync/DeviceText.h"
#include "sync/SyncState.h"

namespace jxsync {

using jxaccess::JXaccess;

namespace {
constexpr const char* kConflictTitle = "JX Application Template Date-Time Conflict";
constexpr int16_t kUpdateMode = 2;
constexpr int kDateField = 1, kTimeField = 2;
constexpr char kStampSeparator = '|';

enum class Outcome { Failed, Added, FoundAdded };

struct Commit {
    PPCTemplates& entry;
    PPCRecords& record;
    RecordIdentity identity;
};

void ShowAndLog(const std::string& text) {
    WriteLog(text);
    ui::MsgBox(text, ui::vbOKOnly, kProgramTitle);
}

bool FailurePath(const Commit& c, const std::string& description = {}) {
    const std::string line = "Error Occured opening the " + c.record.TemplatePath + " template.";
    WriteLog(description.empty() ? line : ErrorLine(line, description));
    ui::MsgBox("PocketJXSync failed to open the " + c.record.TemplatePath +
                   " template please make sure the file exists and that you have write access.",
               ui::vbOKOnly, kProgramTitle);
    return false;
}

std::string AddedLine(const Commit& c) {
    return "Record " + c.record.DateTime + " was added to the " + c.record.TemplatePath + " template";
}

std::string AlreadyAddedLine(const Commit& c) {
    return "Record " + c.record.DateTime + " was already added to the " + c.record.TemplatePath + " template";
}

// The device decides which file its record names; only the template the definition was sent for
// may receive it.
bool NamesItsOwnTemplate(const Commit& c) {
    if (files::EqualsIgnoreCase(files::resolve(c.record.TemplatePath), files::resolve(c.entry.Path)))
        return true;
    ShowAndLog("Record " + c.record.DateTime + " names the " + c.record.TemplatePath + " template, not the " +
               c.entry.Path + " template it was sent for. It was not added.");
    return false;
}

bool TemplateUnchangedOrAccepted(const Commit& c) {
    JXaccess check;
    check.OpenFile(vb::Variant(c.entry.Path));
    const std::string desktop = FormatDeviceDateTime(check.JXTdateTime());
    check.CloseFile();
    if (desktop == c.entry.DateTime) return true;
    return ui::MsgBox(DateTimeConflictQuestion(desktop, c.entry.DateTime), ui::vbYesNo, kConflictTitle) ==
           ui::vbYes;
}

bool VariablesExist(const Commit& c, JXaccess& data) {
    const int32_t count = data.Fields()->Count();
    for (const auto& value : c.record.Values()) {
        if (value->VarNO >= 1 && value->VarNO <= count) continue;
        ShowAndLog("Record " + c.record.DateTime + " holds the variable V" + std::to_string(value->VarNO) +
                   ", which the " + c.record.TemplatePath + " template does not have. It was not added.");
        return false;
    }
    return true;
}

// A field's value as the data file keeps it, alike before and after the record is written: numbers
// to the field's decimals, texts cut to its length, the stamp as the engine reads it, "?" for a missing
// value.
std::string FieldText(JXaccess& data, int32_t field) {
    const vb::Variant value = data.Value(vb::Variant(field));
    if (value.IsNull()) return "?";
    if (field == kDateField || field == kTimeField) return vb::Trim(vb::CStr(value));
    const auto definition = data.Fields()->Item(field);
    const std::string type = definition->FieldType();
    if ((type == "N" || type == "C") && vb::IsNumeric(value)) {
        const double scale = std::pow(10.0, definition->Decimals());
        return vb::NumberToString(std::round(vb::CDbl(value) * scale) / scale);
    }
    return vb::Trim(vb::Left(vb::CStr(value), definition->Length()));
}

std::string StampOf(JXaccess& data) {
    return FieldText(data, kDateField) + kStampSeparator + FieldText(data, kTimeField);
}

// The record buffer as the commit writes it; a stamp from the journal replaces the record's own.
void FillRecord(const Commit& c, JXaccess& data, const std::optional<std::string>& stamp) {
    data.InitRecord();
    for (const auto& value : c.record.Values()) {
        const std::string text = vb::CStr(value->Value);
        data.setValue(vb::Variant(int32_t{value->VarNO}),
                      vb::Left(text, 1) == "?" ? vb::Variant::Null() : vb::Variant(text));
    }
    if (!stamp) return;
    const size_t cut = stamp->find(kStampSeparator);
    data.setValue(vb::Variant(int32_t{kDateField}), vb::Variant(stamp->substr(0, cut)));
    data.setValue(vb::Variant(int32_t{kTimeField}),
                  vb::Variant(cut == std::string::npos ? std::string() : stamp->substr(cut + 1)));
}

// After a begin without done: whether the data file holds the record the commit would have written.
bool FoundInDataFile(const Commit& c, JXaccess& data, const std::string& stamp) {
    FillRecord(c, data, stamp);
    std::vector<std::pair<int32_t, std::string>> expected;
    for (const int32_t field : {kDateField, kTimeField})
        expected.emplace_back(field, vb::CStr(data.Value(field)));
    for (const auto& value : c.record.Values())
        expected.emplace_back(value->VarNO, vb::CStr(data.Value(vb::Variant(int32_t{value->VarNO}))));
    data.SeekFirst();
    while (!data.Eof()) {
        data.GetNext();
        bool same = true;
        for (const auto& [field, text] : expected)
            if (FieldText(data, field) != text) same = false;
        if (same) return true;
    }
    return false;
}

// Steps after the insert: the record is in the file whatever fails here.
void Recalculate(const Commit& c, JXaccess& data) {
    try {
        const jxaccess::StoredRecord inserted = jxaccess::RecalculateStored(data);
        jxaccess::RecalculateFollowing(data, inserted.recordNo);
    } catch (const vb::Error& e) {
        ShowAndLog(ErrorLine(AddedLine(c), e.Description()));
    }
}

Outcome CommitInto(const Commit& c, JXaccess& data, CommitJournal& journal) {
    // The look for an earlier commit of the record, the insert, its recalculation and the journal's
    // lines are one step for the other writers: a second commit of the same record waits, then finds
    // the first one's, and no record moves in between, so the recalculation's number is the
    // inserted record's.
    std::optional<jxaccess::WriteLockHeld> lock;
    try {
        lock.emplace(data);
    } catch (const vb::Error& e) {
        FailurePath(c, e.Description());
        return Outcome::Failed;
    }
    std::optional<std::string> stamp;
    const JournalEntry earlier = journal.Find(c.identity);
    if (earlier.state == JournalState::Done) return Outcome::FoundAdded;
    if (earlier.state == JournalState::Begun) {
        if (FoundInDataFile(c, data, earlier.stamp)) {
            try {
                journal.Done(c.identity, c.record.TemplatePath, earlier.stamp);
            } catch (const vb::Error& e) {
                WriteLog(ErrorLine(AddedLine(c), e.Description()));
                return Outcome::Failed;
            }
            return Outcome::FoundAdded;
        }
        stamp = earlier.stamp;
    }
    FillRecord(c, data, stamp);
    const std::string written = StampOf(data);
    try {
        journal.Begin(c.identity, c.record.TemplatePath, written);
    } catch (const vb::Error& e) {
        FailurePath(c, e.Description());
        return Outcome::Failed;
    }
    try {
        data.InsertRecord();
    } catch (const vb::Error& e) {
        try {
            journal.Drop(c.identity);
        } catch (const vb::Error&) {
            // The begin stays; the next commit finds the record absent and goes ahead.
        }
        FailurePath(c, e.Description());
        return Outcome::Failed;
    }
    Recalculate(c, data);
    try {
        journal.Done(c.identity, c.record.TemplatePath, written);
    } catch (const vb::Error& e) {
        // The next commit settles the begin through the data file.
        WriteLog(ErrorLine(AddedLine(c), e.Description()));
        return Outcome::Failed;
    }
    return Outcome::Added;
}
}  // namespace

std::string DateTimeConflictQuestion(const std::string& desktopDateTime, const std::string& deviceDateTime) {
    const std::string crlf(kCrLf);
    return "The date and time of the JX Application Template [ " + desktopDateTime +
           " ] on your computer is different than the date and time of PocketJX Application Template [ " +
           deviceDateTime + " ] on the Pocket PC device. " +
           "This means the JX Application Template has changed since the Application Template was "
           "transferred to "
           "PocketJX on the Pocket PC device" +
           crlf + crlf + "Warning: Proceeding may result in unpredictable results!" + crlf +
           "Answering No will skip the update of the JX application will leave the data on the Pocket PC "
           "device." +
           crlf + crlf + "Do You Wish to Continue?";
}

namespace {
// The open for update and the commit; the data file is closed again whatever happens.
Outcome OpenAndCommit(const Commit& c, CommitJournal& journal) {
    JXaccess data;
    data.setOpenMode(kUpdateMode);
    data.OpenFile(vb::Variant(c.record.TemplatePath));
    Outcome outcome = Outcome::Failed;
    try {
        if (!data.FileExists() || data.OpenMode() != kUpdateMode)
            FailurePath(c);
        else if (VariablesExist(c, data))
            outcome = CommitInto(c, data, journal);
    } catch (...) {
        data.CloseFile();
        throw;
    }
    data.CloseFile();
    return outcome;
}
}  // namespace

bool CommitDeviceRecord(const std::string& TemplateKey, const std::string& RecordKey) {
    SyncState& state = SyncState::Instance();
    PPCTemplates& entry = *state.DeviceInfo->Templates().Item(TemplateKey);
    PPCRecords& record = *entry.Records().Item(RecordKey);
    // A record read from the device in part would store part of it.
    if (!record.Complete || !record.Download) return false;
    const Commit c{entry, record, {record.PPCPath, record.FileLength, record.FileHash}};
    if (!NamesItsOwnTemplate(c)) return false;
    Outcome outcome = Outcome::Failed;
    // Whatever raises before the insert (a damaged template or journal, a value its field cannot
    // hold) leaves the data file as it was and the device file where it is.
    try {
        CommitJournal journal;
        if (journal.Find(c.identity).state == JournalState::Done) {
            WriteLog(AlreadyAddedLine(c));
            return true;
        }
        if (!TemplateUnchangedOrAccepted(c)) return false;
        outcome = OpenAndCommit(c, journal);
    } catch (const vb::Error& e) {
        return FailurePath(c, e.Description());
    }
    if (outcome == Outcome::Added) WriteLog(AddedLine(c));
    if (outcome == Outcome::FoundAdded) WriteLog(AlreadyAddedLine(c));
    return outcome != Outcome::Failed;
}

}  // namespace jxsync
