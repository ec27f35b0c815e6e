#include "controls/update/RecordWriter.h"

#include <optional>
#include <unordered_map>

#include "controls/update/DataFileCheck.h"
#include "controls/update/EntryScripts.h"
#include "controls/update/UpdateRoutines.h"
#include "controls/update/WriteTargets.h"
#include "engine/EngineError.h"
#include "engine/JXaccess.h"
#include "engine/StoredRecalculation.h"
#include "engine/WriteLockHeld.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace jxupdate {
namespace {

using jxaccess::JXaccess;

constexpr const char* kProcedure = "WriteCurrentRecord";

vb::Variant RecordWriterIndex(int i) {
    return vb::Variant(static_cast<int16_t>(i));
}

vb::Variant Record(int32_t r) {
    return vb::Variant(r);
}

void SetLineValue(transactions::FieldValue& f, int i, const vb::Variant& value) {
    f.number.reset();
    f.text.clear();
    if (i > 2 && !transactions::IsTextType(f.type)) {
        if (!value.IsNull() && !value.IsEmpty() && vb::IsNumeric(value)) f.number = vb::CDbl(value);
    } else {
        f.text = value.IsNull() || value.IsEmpty() ? std::string() : vb::CStr(value);
    }
}

class RecordWriter {
public:
    explicit RecordWriter(EntryState& state)
        : s_(state),
          e_(state.Engine()),
          rep_(state.Repository),
          fieldCount_(e_->Fields()->Count()),
          logPath_(transactions::TransactionFilePath(e_->LogFile(), state.AppPath)),
          lineFields_(TransactionValues(state)) {
        for (const auto& column : *rep_->Fields()) columns_.push_back(column->VariableNo());
    }

    void Write(const std::string& letter) {
        if (letter == "A" || letter == "C")
            AddOrCopy(letter);
        else if (letter == "E")
            Edit();
        else if (letter == "I")
            Insert();
        else if (letter == "D")
            Delete();
    }

private:
    void AddOrCopy(const std::string& letter) {
        // Every write of the add reaches the disk: the rewrite is left out when the recalculation
        // changes nothing.
        e_->setFlushBuffers(true);
        // Until its line is written the new record may still come out, also when the program ends.
        e_->BeginRecordAdd(logPath_);
        try {
            jxaccess::AppendRecalculated(*e_, jxaccess::LookBack::SetUp, {true, {}});
        } catch (...) {
            // An append that failed, or one that stands without its calculated fields: it comes out,
            // so that a second save does not store the record twice.
            e_->AbandonRecordAdd();
            throw;
        }
        Commit(letter);
        int32_t recNo = e_->RecordNo();
        Hook(letter, &recNo);
        s_.CurrentRow = rep_->RecordCount() + 1;
        StoreRow(s_.CurrentRow);
        rep_->setRowData(s_.CurrentRow, recNo);
    }

    void Edit() {
        int32_t recNo = s_.CurrentRecordNo;
        e_->setFlushBuffers(false);
        e_->setCheckDatesBeforeWrite(true);
        // The record as shown, with the view's columns as the screen left them: a rewrite of it
        // writes it where it is now, or not at all.
        const jxaccess::RecordRead shown = Shown();
        const std::vector<uint8_t>& stored = shown.bytes;
        {
            JXaccess asShown;
            asShown.OpenFile(vb::Variant(e_->Filename()));
            asShown.setRecBuffer(stored);
            for (const auto& column : *rep_->Fields()) {
                const int v = column->VariableNo();
                asShown.setValue(RecordWriterIndex(v), e_->Value(RecordWriterIndex(v)));
            }
            // The screen put the user into the security variable; the view need not show it.
            const int security = e_->SecVariable();
            if (security > 0 && security <= fieldCount_)
                asShown.setValue(RecordWriterIndex(security), e_->Value(RecordWriterIndex(security)));
            e_->SetCurrentRecord(shown);
            for (int i = 1; i <= fieldCount_; ++i)
                e_->setValue(RecordWriterIndex(i), asShown.Value(RecordWriterIndex(i)));
            asShown.CloseFile();
        }
        e_->setDeleted(false);
        try {
            recNo = s_.CurrentRecordNo = Overwrite(recNo, stored);
        } catch (...) {
            e_->setCheckDatesBeforeWrite(false);
            throw;
        }
        e_->setCheckDatesBeforeWrite(false);
        // Until its line is written the edited record may still go back to what it was.
        Recalculate("E", [&] { WriteBack(recNo, stored); });
    }

    void Insert() {
        e_->setFlushBuffers(false);
        s_.OldValues.assign(static_cast<size_t>(fieldCount_) + 1, std::string());
        for (int i = 1; i <= fieldCount_; ++i)
            s_.OldValues[static_cast<size_t>(i)] = ValueToText(e_->Value(RecordWriterIndex(i)));
        // Before the record shown, wherever it is now.
        e_->SetCurrentRecord(Shown());
        const int32_t recNo = s_.CurrentRecordNo = e_->PlaceOfRecordRead(s_.CurrentRecordNo);
        e_->OpenRecordGap(recNo);
        try {
            e_->GetRecord(Record(recNo));
            e_->InitRecord();
            for (int i = 1; i <= fieldCount_; ++i) {
                const std::string t = vb::Trim(s_.OldValues[static_cast<size_t>(i)]);
                if (s_.IsNumericField(i))
                    e_->setValue(RecordWriterIndex(i),
                                 t.empty() ? vb::Variant::Null() : vb::Variant(vb::Val(t)));
                else
                    e_->setValue(RecordWriterIndex(i), vb::Variant(t));
            }
            e_->setCheckDatesBeforeWrite(true);
            e_->PutRecord(Record(recNo));
            e_->setCheckDatesBeforeWrite(false);
        } catch (...) {
            e_->setCheckDatesBeforeWrite(false);
            e_->CloseRecordGap(recNo);
            throw;
        }
        OpenRepositoryGap(recNo);
        Recalculate("I", [&] {
            e_->CloseRecordGap(recNo);
            CloseRepositoryGap(recNo);
        });
    }

    void Delete() {
        e_->setFlushBuffers(false);
        const jxaccess::RecordRead shown = Shown();
        e_->SetCurrentRecord(shown);
        e_->setDeleted(true);
        s_.CurrentRecordNo = Overwrite(s_.CurrentRecordNo, shown.bytes);
        Log("D");
        Hook("D");
        rep_->DeleteRecord(s_.CurrentRow);
        rowOfRecord_.reset();
        if (MovingWindow()) {
            e_->SetupReCalc(s_.CurrentRecordNo);
            RecalculateFollowers();
        }
        if (s_.CurrentRow > rep_->RecordCount()) --s_.CurrentRow;
        e_->setFlushBuffers(true);
        RewriteFlushed(s_.CurrentRecordNo);
    }

    // The record the screen opened on, as it read it.
    jxaccess::RecordRead Shown() const {
        // A row with no record behind it: nothing to write, and never an append.
        if (s_.CurrentRecordNo < 1)
            throw jxaccess::StaleRecordError(s_.CurrentRecordNo, "is no record of the data file", kProcedure);
        if (s_.RecordShown.recNo == s_.CurrentRecordNo && !s_.RecordShown.bytes.empty())
            return s_.RecordShown;
        if (e_->RecordReadAt() == s_.CurrentRecordNo) return e_->RecordReadNow();
        throw jxaccess::StaleRecordError(s_.CurrentRecordNo, "could not be read", kProcedure);
    }

    bool MovingWindow() const { return vb::CLng(e_->ReCalcMaxBack()) > 1; }

    // The recalculation of an edit, shared with Insert. A failure before the record's own line is written
    // runs `undo`, which takes the record back out.
    template <class Undo>
    void Recalculate(const std::string& letter, Undo undo) {
        const int32_t recNo = s_.CurrentRecordNo;
        try {
            e_->SetupReCalc(recNo);
            if (!MovingWindow()) {
                e_->setFlushBuffers(true);
                const std::vector<uint8_t> stored = e_->RecBuffer();
                e_->ReCalcRecord(recNo);
                Overwrite(recNo, stored);
            } else {
                int32_t current = recNo;
                RecalculateFollower(current, letter, letter, false);
            }
        } catch (...) {
            try {
                undo();
            } catch (const std::exception&) {
                DebugPrint(kProcedure, "Record " + std::to_string(recNo) + " not taken back");
            }
            throw;
        }
        Log(letter);
        Hook(letter);
        RefreshRepositoryRow(s_.CurrentRecordNo);
        if (!MovingWindow()) return;
        RecalculateFollowers();
        e_->setFlushBuffers(true);
        RewriteFlushed(s_.CurrentRecordNo);
    }

    // The records after the current one, each recalculated in turn, wherever the hooks move them.
    void RecalculateFollowers() {
        for (int32_t r = s_.CurrentRecordNo + 1; r <= e_->RecordCount(); ++r)
            RecalculateFollower(r, "R", "E");
    }

    // Record r recalculated and stored; r follows it when a hook moves it.
    void RecalculateFollower(int32_t& r, const std::string& logLetter, const std::string& hookLetter,
                             bool report = true) {
        e_->GetRecord(Record(r));
        if (e_->Deleted()) return;
        const std::vector<uint8_t> stored = e_->RecBuffer();
        e_->ReCalcRecord(r);
        Overwrite(r, stored);
        if (!report) return;
        Log(logLetter);
        Hook(hookLetter, &r);
        RefreshRepositoryRow(r);
    }

    void RewriteFlushed(int32_t recNo) {
        e_->GetRecord(Record(recNo));
        Overwrite(recNo, e_->RecBuffer());
    }

    // Writes the buffer over record r, or where that record is now; answers where. When the write
    // fails, the record as read before it goes back (the engine undoes its own write; this keeps
    // the record should that undo not reach it) and the failure is raised.
    int32_t Overwrite(int32_t r, const std::vector<uint8_t>& before) {
        try {
            e_->PutRecord(Record(r));
            return e_->RecordNo();
        } catch (...) {
            const bool flush = e_->FlushBuffers();
            try {
                // Where the engine found the record; nowhere else.
                WriteBack(e_->RecordReadAt() > 0 ? e_->RecordReadAt() : r, before);
            } catch (const std::exception&) {
                DebugPrint(kProcedure, "Record " + std::to_string(r) + " not written back");
            }
            e_->setFlushBuffers(flush);
            throw;
        }
    }

    void WriteBack(int32_t r, const std::vector<uint8_t>& before) {
        e_->setFlushBuffers(true);
        e_->setRecBuffer(before);
        e_->setDeleted(!before.empty() && before[0] == '*');
        e_->PutRecord(Record(r));
    }

    void Log(const std::string& letter) {
        if (logPath_.empty()) return;
        FillLineValues();
        if (!transactions::WriteTransaction(logPath_, lineFields_, s_.AppFileName, letter, vb::Now()))
            DebugPrint(kProcedure, "Transaction file not written: " + e_->LogFile());
    }

    // The end of an add: its lines go in with it (BeginRecordAdd).
    void Commit(const std::string& letter) {
        std::vector<std::string> lines;
        try {
            if (!logPath_.empty()) {
                FillLineValues();
                lines = transactions::TransactionLines(lineFields_, s_.AppFileName, letter, vb::Now());
            }
        } catch (...) {
            e_->AbandonRecordAdd();
            throw;
        }
        if (!e_->CommitRecordAdd(lines))
            DebugPrint(kProcedure, "Transaction file not written: " + e_->LogFile());
    }

    // The buffer's values into the transaction fields, whose types and sizes stay for the save.
    void FillLineValues() {
        for (size_t n = 0; n < lineFields_.size(); ++n) {
            const int i = static_cast<int>(n) + 1;
            transactions::FieldValue& f = lineFields_[n];
            SetLineValue(f, i, e_->Value(RecordWriterIndex(i)));
            f.oldText = EntryState::Entry(s_.OldValues, i);
        }
    }

    // The hook may move records through an object of its own (an insert before them): the current
    // record, every row of the view and `follows` follow their records.
    void Hook(const std::string& letter, int32_t* follows = nullptr) {
        if (trace::Active()) DebugPrint(kProcedure, "JX_DuringUpdate: Action=" + letter);
        const size_t mark = e_->RecordMovesMark();
        RunScriptHook(s_, kDuringUpdateHook, letter);
        if (e_->RecordMovesMark() == mark) return;
        const auto follow = [&](int32_t recNo) { return e_->FollowRecordMoves(recNo, mark); };
        s_.CurrentRecordNo = follow(s_.CurrentRecordNo);
        if (follows) *follows = follow(*follows);
        for (int32_t row = 1; row <= rep_->RecordCount(); ++row)
            rep_->setRowData(row, follow(rep_->RowData(row)));
        rowOfRecord_.reset();
    }

    jxrep::DataValueType CellOf(int variable) const {
        jxrep::DataValueType cell;
        if (variable == 1 || variable == 2) {
            cell.Value = e_->Value(RecordWriterIndex(0));
            return cell;
        }
        const vb::Variant v = e_->Value(RecordWriterIndex(variable));
        if (s_.IsNumericField(variable))
            cell.Value =
                vb::Variant(v.IsNull() || v.IsEmpty() ? std::string()
                                                      : vb::Format(v, s_.Entry(s_.NumberFormats, variable)));
        else
            cell.Value = vb::Variant(vb::Trim(vb::CStr(v)));
        return cell;
    }

    void StoreRow(int32_t row) {
        for (size_t c = 0; c < columns_.size(); ++c)
            rep_->SetValue(row, static_cast<int32_t>(c + 1), CellOf(columns_[c]));
    }

    // The row that a search from the last row up finds first for record r; 0 when none.
    int32_t RowOf(int32_t r) {
        if (!rowOfRecord_) {
            rowOfRecord_.emplace();
            for (int32_t row = 1; row <= rep_->RecordCount(); ++row)
                (*rowOfRecord_)[rep_->RowData(row)] = row;
        }
        const auto found = rowOfRecord_->find(r);
        return found == rowOfRecord_->end() ? 0 : found->second;
    }

    void RefreshRepositoryRow(int32_t r) {
        const int32_t row = RowOf(r);
        if (row == 0) return;
        StoreRow(row);
        rep_->setRowData(row, r);
    }

    // The new record stands at recNo: rows from CurrentRow move down one with their cells and
    // limits, and every row of a later record (in whatever order the view shows them) follows
    // its record's new number.
    void OpenRepositoryGap(int32_t recNo) {
        rowOfRecord_.reset();
        const int32_t count = rep_->RecordCount();
        const int32_t columns = rep_->Fields()->Count();
        for (int32_t row = 1; row <= count; ++row)
            if (rep_->RowData(row) >= recNo) rep_->setRowData(row, rep_->RowData(row) + 1);
        for (int32_t row = count; row >= s_.CurrentRow && row >= 1; --row) {
            for (int32_t c = 1; c <= columns; ++c) {
                jxrep::DataValueType cell;
                rep_->GetValue(row, c, cell);
                rep_->SetValue(row + 1, c, cell);
                jxrep::DataValueLimits limits;
                rep_->GetValueLimits(row, c, limits);
                rep_->SetValueLimits(row + 1, c, limits);
            }
            rep_->setRowData(row + 1, rep_->RowData(row));
        }
        rep_->setRowData(s_.CurrentRow, recNo);
    }

    void CloseRepositoryGap(int32_t recNo) {
        rowOfRecord_.reset();
        rep_->DeleteRecord(s_.CurrentRow);
        for (int32_t row = 1; row <= rep_->RecordCount(); ++row)
            if (rep_->RowData(row) > recNo) rep_->setRowData(row, rep_->RowData(row) - 1);
    }

    EntryState& s_;
    std::shared_ptr<JXaccess> e_;
    std::shared_ptr<jxrep::JxRepository> rep_;
    int fieldCount_;
    std::string logPath_;
    std::vector<transactions::FieldValue> lineFields_;
    std::vector<int> columns_;  // the template variable of each repository column
    // Built on first use: a save refreshes many rows, and rows only move by the steps that reset it.
    std::optional<std::unordered_map<int32_t, int32_t>> rowOfRecord_;
};

}  // namespace

std::vector<transactions::FieldValue> TransactionValues(const EntryState& state) {
    auto engine = state.Engine();
    auto fields = engine->Fields();
    std::vector<transactions::FieldValue> values;
    for (int32_t i = 1; i <= fields->Count(); ++i) {
        auto field = fields->Item(vb::Variant(i));
        transactions::FieldValue f;
        f.type = field->FieldType().empty() ? 'T' : field->FieldType()[0];
        f.length = field->Length();
        f.decimals = field->Decimals();
        SetLineValue(f, i, engine->Value(RecordWriterIndex(i)));
        f.oldText = EntryState::Entry(state.OldValues, i);
        values.push_back(std::move(f));
    }
    return values;
}

void WriteCurrentRecord(EntryState& state, const std::string& action) {
    DebugPrint(kProcedure, "Started");
    if (const auto engine = state.Engine()) {
        RefuseMemberTargets(state);
        // One save is one step for the other writers: no record moves between its writes.
        const jxaccess::WriteLockHeld lock(*engine);
        // Under the lock no other program writes: what changed the file since the view ran, it did.
        // A hook writing through an object of its own is another writer too.
        const bool othersWrote = DataFileChanged(state);
        const uint64_t hooksWrote = engine->WritesByOtherObjects();
        RecordWriter(state).Write(action);
        NoteOwnWrite(state, othersWrote || engine->WritesByOtherObjects() != hooksWrote);
    }
    DebugPrint(kProcedure, "Ended");
}

}  // namespace jxupdate
