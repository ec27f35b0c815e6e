#pragma once
// One open application: its template in memory (header values, variables, rule names, layout), its
// data files open by handle, and one record in memory.
//
// Threads and ownership: one thread uses a JXaccess at a time, normally the one that opened it. The
// object owns its data files and the collections it hands out (Fields, Views, Filter, Statistics
// and the others), which callers and scripts share by shared_ptr. A live ScanFiltered scan reads the data
// file by position on reader threads, and each reader makes its own filter from Filter() and Fields(): while
// the scan lives, the owning thread changes neither, nor closes or writes the file.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AppendBuffer.h"
#include "engine/DataFileLock.h"
#include "engine/DefinitionsStamp.h"
#include "engine/FieldLayout.h"
#include "engine/Fields.h"
#include "engine/Filter.h"
#include "engine/FormulaHost.h"
#include "engine/PendingAdd.h"
#include "engine/RecordMoves.h"
#include "engine/RecordRead.h"
#include "engine/RecordText.h"
#include "engine/Rules.h"
#include "engine/ScriptMembers.h"
#include "engine/Sorting.h"
#include "engine/Statistics.h"
#include "engine/Summarized.h"
#include "engine/SummaryIntervals.h"
#include "engine/TemplateHeader.h"
#include "engine/Views.h"
#include "engine/ViewsMerge.h"
#include "engine/formula/Recalculator.h"
#include "platform/com/MemberTable.h"
#include "platform/fs/File.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

class FilteredScan;
class WaitBound;
class RecordWindow;

enum OpenModes : int16_t {
    FileReadOnly = 0,
    FileCreate = 1,
    FileUpdate = 2,
};

// Plain stored values outside the template: type, name, default, options.
#define JX_ACCESS_STATE(X)                            \
    X(bool, CalcStatistics, false, )                  \
    X(int16_t, DefaultView, 0, )                      \
    X(std::string, SummarizedInterval, "24:00:00", )  \
    X(std::string, SummarizedStartTime, "00:00:00", ) \
    X(int16_t, SummarizedDayBeginsPlusMinus, 1, )     \
    X(double, SummarizedShiftDuration, 8, )           \
    X(std::string, SummarizedDayBegins, "00:00:00", ) \
    X(int16_t, SummarizedWeekBegins, 0, )             \
    X(int16_t, SummarizedYearBegins, 1, )             \
    X(bool, SummarizedIncludeNulls, false, )          \
    X(bool, Deleted, false, )                         \
    X(bool, FlushBuffers, false, )                    \
    X(bool, CheckDatesBeforeWrite, false, )

// Results the object computes; scripts only read them. BOF and EOF are Bof() and Eof() here, since
// EOF is a macro of the C library.
#define JX_ACCESS_RESULTS(X)                       \
    X(std::string, Filename, "", .ReadOnly())      \
    X(std::string, FilePath, "", .ReadOnly())      \
    X(bool, FileExists, false, .ReadOnly())        \
    X(int32_t, RecordNo, 0, .ReadOnly())           \
    X(bool, Bof, false, .ReadOnly())               \
    X(bool, Eof, false, .ReadOnly())               \
    X(bool, SummarizedEOF, false, .ReadOnly())     \
    X(std::string, RulesFilename, "", .ReadOnly()) \
    X(int32_t, SummarizedBegPtr, 0, .ReadOnly())   \
    X(int32_t, SummarizedEndPtr, 0, .ReadOnly())   \
    X(int32_t, BegDateRecord, 0, .ReadOnly())      \
    X(int32_t, EndDateRecord, 0, .ReadOnly())

// The program identifier scripts create the object by.
inline constexpr std::string_view kProgId = "JXaccessClass.JXaccess";

// Makes JXaccess creatable by program identifier; idempotent. Linking the engine does it too.
void RegisterClasses();

class JXaccess : public com::Dispatchable<JXaccess> {
public:
    // Loads the global rules from the system folder and sets every default.
    JXaccess();
    // Closes the application.
    ~JXaccess() override;
    JXaccess(const JXaccess&) = delete;
    JXaccess& operator=(const JXaccess&) = delete;

    // Every member by script name, in interface order.
    static const com::MemberTable<JXaccess>& Members();

    // Collections: the get creates an empty one when none is held; the set replaces the reference.
    std::shared_ptr<jxaccess::Fields> Fields();
    void setFields(std::shared_ptr<jxaccess::Fields> fields) {
        fields_ = std::move(fields);
        DefinitionsChanged();
    }
    std::shared_ptr<jxaccess::Views> Views();
    void setViews(std::shared_ptr<jxaccess::Views> views) { views_ = std::move(views); }
    std::shared_ptr<jxaccess::SortFields> SortFields();
    void setSortFields(std::shared_ptr<jxaccess::SortFields> sortFields) {
        sortFields_ = std::move(sortFields);
    }
    std::shared_ptr<jxaccess::Sorted> Sorted();
    void setSorted(std::shared_ptr<jxaccess::Sorted> sorted) { sorted_ = std::move(sorted); }
    std::shared_ptr<jxaccess::Filter> Filter();
    void setFilter(std::shared_ptr<jxaccess::Filter> filter) { filter_ = std::move(filter); }
    std::shared_ptr<jxaccess::Statistics> Statistics();
    void setStatistics(std::shared_ptr<jxaccess::Statistics> statistics) {
        statistics_ = std::move(statistics);
    }
    std::shared_ptr<jxaccess::SummarizedFields> SummarizedFields();
    void setSummarizedFields(std::shared_ptr<jxaccess::SummarizedFields> fields) {
        summarizedFields_ = std::move(fields);
    }
    std::shared_ptr<jxaccess::Rules> Rules();
    void setRules(std::shared_ptr<jxaccess::Rules> rules) {
        rules_ = std::move(rules);
        DefinitionsChanged();
    }

#define JX_HEADER_ACCESSORS(Kind, Name, Default, Options, section, key, form, copy) \
    ::com::GetterOf<::com::ValueOf<Kind>> Name() const {                            \
        return header_.Name;                                                        \
    }                                                                               \
    void set##Name(::com::ValueOf<Kind> value) {                                    \
        header_.Name = std::move(value);                                            \
    }
    JX_TEMPLATE_HEADER(JX_HEADER_ACCESSORS)
#undef JX_HEADER_ACCESSORS

    using Self = JXaccess;
    JX_PROPERTIES(JX_ACCESS_STATE)
    JX_READ_ONLY_PROPERTIES(JX_ACCESS_RESULTS)

    int16_t AttrKeys() const {
        return attrKeys_;
    }
    void setAttrKeys(int16_t count) {
        attrKeys_ = count;
    }
    // Entries 0 to 84; the index converts to a Long, anything outside raises 9.
    int16_t AttrKey(const vb::Variant& index) const;
    void setAttrKey(const vb::Variant& index, int16_t value);
    int16_t AttrSeg(const vb::Variant& index) const;
    void setAttrSeg(const vb::Variant& index, int16_t value);

    // Held as a Long; the get raises 6 above 32767.
    int16_t RecordLen() const;
    void setRecordLen(int16_t length) {
        recordLen_ = length;
    }
    // Counted again from the data file's size on every get.
    int32_t RecordCount() const;
    // The records whole at this moment, as a reader sees them whatever the open mode: a record or a
    // run another writer appended and has not made whole yet is left out. Under this program's own
    // hold of the lock (its add, its run, a hook's object under it), the records it appended count.
    int32_t WholeRecordCount() const;
    // Last-write times of the template and the data file; 0 when missing.
    double JXTdateTime() const;
    double JXDdateTime() const;
    // The data file's size and time to the nanosecond (files::fileStampText); "" without a file.
    std::string JXDstamp() const;

    int16_t OpenMode() const {
        return openMode_;
    }
    void setOpenMode(int16_t mode) {
        openMode_ = mode;
    }

    // The current record's bytes (index 0 is byte 1).
    const std::vector<uint8_t>& RecBuffer() const {
        return recBuffer_;
    }
    void setRecBuffer(std::vector<uint8_t> bytes) {
        recBuffer_ = std::move(bytes);
    }

    // Field values of the record buffer. The get never fails: a number that names no field gives the
    // empty text. The let raises 9 for a number that names no field, and 6 for a number too wide for
    // its field's mask, which it stores as missing.
    vb::Variant Value(const vb::Variant& index) const;
    void setValue(const vb::Variant& index, const vb::Variant& value);
    // 0 the date number of the stamp; 1 the date with its century; others the text as stored. 9 for
    // a number that names no field.
    vb::Variant GetFieldText(int index) const;
    // 0 the date number; 1 the date with its century; numeric fields a Double or Null (blank); other
    // fields their text trimmed; the empty text for a number that names no field.
    vb::Variant GetTypedValue(int index) const;
    void PutFieldValue(int index, const vb::Variant& value);
    // Whether the current record passes the filter.
    bool Filtered();
    // Records `first` to `last` of the data file a window at a time, each with whether it passes
    // the filter, for scans that take every record in file order.
    std::unique_ptr<FilteredScan> ScanFiltered(int32_t first, int32_t last);

    // Every property by its script name (any case), in interface order.
    static const PropertyTable<JXaccess>& Properties();
    vb::Variant GetProperty(std::string_view name) const;
    void LetProperty(std::string_view name, const vb::Variant& value);

    // Opens the application named by a path with or without extension (.jxt, .jxd, .jxi, .jxa).
    // A missing template is no error: FileExists tells.
    void OpenFile(const vb::Variant& filename);
    // Writes the template held in memory and opens the application again for update, under the
    // application's write lock (ChangeLock; within an add that holds it, the files stay open). Only
    // over the template this object read: when another program rewrote it, or renamed or removed
    // the application, it raises and writes nothing. A failed write raises and leaves the
    // application open as it was.
    void UpdateJXT();
    // Ends an append run first: raises, after closing, when its held records cannot be written.
    void CloseFile();

    // For a writer that alone writes an application opened for update for a while (a file set only
    // this run makes): from here to EndAppendRun the write lock is held, the record count is kept
    // here, and appended records are held in memory and written a block at a time, so that PutRecord
    // and GetRecord of those records touch the files seldom. The files end up byte for byte as
    // without the run. Any other operation on the records, and CloseFile, ends the run first.
    void BeginAppendRun();
    // Writes what is held and frees the lock. When the held records cannot be written, the files are
    // cut back to the whole records they held before and the write error is raised.
    void EndAppendRun();

    void CopyTemplate(JXaccess& source);
    void CopyField(const Field& sourceField, Field& targetField);

    // Title, record count and data-file time of an application or a popup set, without opening it.
    void CheckJXTfile(const std::string& filename, std::string& title, int32_t& recordCount,
                      std::string& dateTime) const;
    void CheckYPTfile(const std::string& filename, std::string& title, int32_t& recordCount,
                      std::string& dateTime) const;

    void InitRecord();

    // Reading records: missing or unreadable files are reported by trace lines, not errors.
    void GetRecord(const vb::Variant& recNo);
    // Makes `record`, the bytes of record `recNo` that the caller read from this application's data
    // file, the current record, as GetRecord of it does, without reading the file again or a trace
    // line.
    void SetCurrentRecord(RecordBytes record, int32_t recNo);
    void GetNext();
    void GetPrev();
    void SeekFirst();
    void SeekLast();
    // Writes the buffer as record RecNo, or appends it when RecNo names no record; RecordNo is then
    // the record written, also while other writers append. A write that fails is put back and raised
    // (75, with the file's text); a read-only application only changes its record state.
    void PutRecord(const vb::Variant& recNo);
    // Writes the buffer at its place in stamp order, moving later records up. A move or write that
    // fails is undone and raised as PutRecord's; the files then hold what they held before.
    void InsertRecord();
    // Moves records `place` to the last up by one place in the data file and its companions, as
    // InsertRecord does for its own place, so that a caller can write a record there. A move that
    // fails is undone and raised as PutRecord's. CloseRecordGap takes record `place` out again, the
    // records after it moving down.
    void OpenRecordGap(int32_t place);
    void CloseRecordGap(int32_t place);
    // While the write lock is held: a mark of the records this program's objects moved under the
    // hold so far, where record `recNo` as numbered at such a mark stands now (0 once taken out,
    // `recNo` when no lock is held), and how many writes the program's other objects made under
    // the hold (a script of the holder's operation writing through an object of its own).
    size_t RecordMovesMark() const {
        return writeLock_.MovesNoted();
    }
    int32_t FollowRecordMoves(int32_t recNo, size_t since) const {
        return writeLock_.FollowRecord(recNo, since);
    }
    uint64_t WritesByOtherObjects() const {
        return writeLock_.WritesThroughJoined();
    }
    // The record as this object last read or wrote it (GetRecord, the scans, PutRecord). A rewrite
    // of its number is a rewrite of that record: under the write lock PutRecord writes it where that
    // record stands now, never appends it, and raises, writing nothing, when it cannot tell where
    // (RecordIdentity.cpp).
    const RecordRead& RecordReadNow() const {
        return read_;
    }
    const std::vector<uint8_t>& RecordAsRead() const {
        return read_.bytes;
    }
    // Its number; 0 after a GetRecord that read nothing.
    int32_t RecordReadAt() const {
        return read_.recNo;
    }
    // Makes a record this object read before the current record again, as it was read, so that a
    // rewrite of its number lands on it.
    void SetCurrentRecord(const RecordRead& read);
    // Looks through the data file whether the record read stands there at its number and nowhere
    // else; when it does, a rewrite follows it to where another program's insert or reorganise
    // moves it. False (and nothing noted) otherwise.
    bool FindRecordReadAlone();
    // Under the write lock: where record `recNo`, when it is the one read, stands now; `recNo` for
    // any other number. Raises when the record read was changed or removed, stands at more than
    // one place, or moved without having been seen alone.
    int32_t PlaceOfRecordRead(int32_t recNo);
    // The records whose stamp (bytes 2 to 17: "yy-mm-dd" and "hh:mm:ss") is `stamp`, deleted or not,
    // in file order.
    std::vector<int32_t> RecordsStamped(std::string_view stamp);
    bool GetBegEndDateRecords(const std::string& begDate, const std::string& endDate);

    // An added record and its transaction lines go in together or not at all, whatever ends the
    // process on the way. BeginRecordAdd holds the data file's write lock until the add ends,
    // finishes what a writer that ended early left and notes the add beside the data file;
    // CommitRecordAdd notes the lines, appends them to the transaction file and ends the add (with no
    // lines the record stands alone); AbandonRecordAdd takes the record back out. A noted add found
    // later, by the next writer or the next open, is finished: its lines go in when they were noted,
    // otherwise its record comes out. CommitRecordAdd is false when the lines could not be appended.
    // Without a transaction file the record stands alone and no note is needed. A note that cannot
    // be written fails the add with a reason: the application's folder must allow new files. A
    // transaction file that is a file of an application fails it before anything is written.
    void BeginRecordAdd(const std::string& transactionPath);
    bool CommitRecordAdd(const std::vector<std::string>& lines);
    void AbandonRecordAdd();

    // Records appended to an existing application that stay only when the caller keeps them (an
    // export or a move appended to it), whatever ends the process on the way. BeginNotedRun holds the
    // write lock until EndNotedRun, notes the record count beside the data file and begins an append
    // run; the next writer or open for writing takes back a run whose note it finds. With
    // `exchangeBase`, the run belongs to the exchange of that application's files: the exchange
    // removes the note (NotePath) once done, and a note found while that exchange is unfinished
    // waits for it to be finished or undone. EndNotedRun writes the held records and removes the note
    // (`keep`), or takes the records back out; a write that fails takes them back and raises.
    void BeginNotedRun(const std::string& exchangeBase = {});
    // The lock every write holds: waits a bounded time for another writer, follows files that an
    // exchange put in place meanwhile (finishing one a program ended mid-way first), and finishes
    // another writer's note first. False (and no lock) for an application not open for writing;
    // raises, naming the holder where it can, when the lock cannot be had. A program that rewrites
    // the application's files holds it from before it reads the records until its exchange has
    // ended, and then frees it with UnlockForWriting; the locks nest. With `takenByAnother`, no wait:
    // false at once, and that set true, when another program holds the lock.
    bool LockForWriting(bool* takenByAnother = nullptr);
    void UnlockForWriting() {
        writeLock_.Release();
    }
    bool HoldsWriteLock() const {
        return writeLock_.Held();
    }
    void EndNotedRun(bool keep);
    std::string NotePath() const;

    // Calculated, popup and lookup variables: SetupReCalc fills the look-back buffer up to a record;
    // ReCalcRecord works out the record in the buffer, which the caller stores afterwards.
    void SetupReCalc(int32_t recordNo) {
        recalc_.SetupReCalc(recordNo);
    }
    void ReCalcRecord(int32_t recordNo) {
        recalc_.ReCalcRecord(recordNo);
    }
    vb::Variant ReCalcMaxBack() const {
        return vb::Variant(recalc_.ReCalcMaxBack());
    }

    // The active records that pass Filter, ordered by SortFields into Sorted; with CalcStatistics, the
    // statistics of them all. Starts the statistics and the summary intervals afresh.
    void SortFile();
    // The next run of Sorted positions that share a time interval or the grouping variables' texts,
    // reported by SummarizedBegPtr and SummarizedEndPtr; with CalcStatistics, its statistics.
    void GetNextSummarized();

    // Statistics rebuilt with one Statistic per variable, and every computed property emptied.
    void InitializeStatistics();
    void ClearStatistics();
    // Every Statistic over the Sorted positions first to last.
    void CalculateStatistics(int32_t first, int32_t last);
    // The Statistic of variable `rawField` over the Sorted positions, only of the records whose field
    // `pivotField` holds `pivotValue` (without regard to case and surrounding blanks; 0 takes every
    // record). `prevTime` is the stamp of the last value counted before, 0 for none; left at the last.
    void CalculatePivotStatistics(int32_t begSortPtr, int32_t endSortPtr, int16_t rawField,
                                  int16_t pivotField, const std::string& pivotValue, double& prevTime);

    // A damaged entry is named in the trace and left out; the rest is read.
    void LoadViewsDirectory();
    // Writes Views and DefaultView under the application's write lock, to the directory as it is
    // then: what this object changed since it last read or wrote the directory (views added,
    // removed, renamed, the default) is applied to it, and the views other programs saved meanwhile
    // stay (ViewsMerge.h). A view it added whose number another program's new view took meanwhile
    // gets the number after the highest, which its View then carries. Afterwards Views holds the
    // directory as written. A failure is traced only, with Views as it was.
    void SaveViewsDirectory();
    // A change of the views directory (a view saved, renamed, removed, the default, the order): under
    // the application's write lock the directory is read again from its file into Views and
    // DefaultView, `change` applied to them (the view files it writes are written under the lock
    // too) and the directory written, so that a view another program saved meanwhile is kept. A
    // change that answers false writes no directory; `written` runs under the lock once it is
    // written (to remove the file of a view it no longer lists). Raises, the directory as it was,
    // when the lock cannot be had or the directory cannot be written.
    void ChangeViewsDirectory(const std::function<bool()>& change, const std::function<void()>& written = {});

    // The system folder without a trailing separator.
    std::string GetSystemDir() const;

    // Whole records in an open file (a trailing partial record is not counted); 0 for no file or
    // a length of 0 or less; 6 above 2147483647.
    static int32_t CountRecords(const files::File& file, int32_t recordLength);

    // The template's rule-name list; after a load, the global rules' names.
    const std::vector<std::string>& RuleNames() const {
        return ruleNames_;
    }
    // Entries 1 to Fields.Count.
    const FieldLayout& Layout() const {
        return fieldLayout_;
    }

private:
    friend class TemplateReader;
    friend class TemplateWriter;

    void ResetTemplateDefaults();
    void DeriveNames(const std::string& name);
    // What an open does about an exchange of the application's files: waits a bounded time for one
    // that runs and finishes one a program ended mid-way; raises when one still runs, or when one
    // left the template aside and cannot be finished here (a folder that cannot be written).
    void MeetExchange();
    // The template read and the data files opened; false when another program's exchange may have put
    // new files in place meanwhile (they may be of two sets), so that the open begins again.
    bool OpenSet();
    void OpenDataFiles();
    // Raises, before a file is opened for writing, when a data file, the index, the attribute file or
    // the counter is no regular file or reaches a file of another application or of the system.
    void RefuseMembersReachingElsewhere() const;
    void CloseDataFiles();
    // Closes the data file, its companions and (unless `keepLock`) the lock's handle; a failure is
    // traced for `procedure`.
    void CloseHandles(std::string_view procedure, bool keepLock = false);
    void ReopenDataFiles();
    void FindFirstLastRecords();
    // The same within the first `count` records, a count the caller took once for all it reads.
    void FindFirstLastRecords(int32_t count);
    const FieldLayoutEntry* LayoutOf(int index) const;
    std::string BufferText(int pos, int length) const;
    // The record's stamp text, as long as the record holds it.
    std::string_view StampText(const uint8_t* record) const;
    bool ReadRecord(int32_t recNo);
    void NoteRecordRead(int32_t recNo);
    // Before a wait for the write lock: FindRecordReadAlone, when the record read came from the
    // file unlocked and the file is still as it was then.
    void LookWhetherRecordReadStandsAloneBeforeWaiting();
    // The places (up to two) where the data file holds `bytes`, record by record.
    std::vector<int32_t> PlacesOf(const std::vector<uint8_t>& bytes);
    // The places (up to `most`) of the records `matches` picks, read a block at a time.
    std::vector<int32_t> PlacesWhere(const std::function<bool(const uint8_t* record)>& matches, size_t most);
    void SetPosition(int32_t recNo);
    void WriteRecordFiles(int32_t recNo, bool appending);
    // Notes under the hold that this object opened a place at `place` (`inserted`) or took record
    // `place` out, and follows the record read over it.
    void NoteRecordsMoved(int32_t place, bool inserted);
    // The open's repair of the record files, when no other writer holds them: a noted add finished,
    // and an index or attribute entry for every record, none past the last, none left blank.
    void RepairRecordFiles();
    // Finishes what another writer noted beside the data file and did not end: a record's lines go
    // in, or its record comes out while it is the file's last and holds the noted stamp; a run's
    // records come out unless its exchange was done. A file there that is no note is left alone.
    void FinishPendingAdd();
    // A note of this application, counted with this record length.
    bool NoteIsOwn(const PendingAdd& note) const;
    // Where the template says the transaction file lies; "" for none.
    std::string OwnTransactionPath() const;
    // Raises, naming it, when a file lies under the note's name that this object's notes would
    // overwrite: no note of this system's, or the note of another application.
    void RefuseNoteInTheWay(const std::string& notePath) const;
    // The file holds the noted record as its last, with the noted stamp.
    bool NotedRecordIsLast(const PendingAdd& note, int32_t count) const;
    // Where the noted record stands among records put in under the add's lock before it (by a
    // script of the add): the one record past the noted count with the noted stamp; 0 for none or
    // several.
    int32_t NotedRecordAfterOthers(const PendingAdd& note, int32_t count) const;
    // Cuts the data file and its companions back to `records` entries.
    void CutRecordsBackTo(int32_t records);
    // Removes the noted run's note; one that cannot go when the run is kept is emptied, and when
    // that fails too the run is taken back (unless its exchange decides) and the failure raised.
    void RemoveNote(bool keep);
    // Notes record `recNo`, just appended, as one of the noted run's.
    void NoteRunRecord(int32_t recNo);
    // Takes the noted run's records that reached the files back out, followed over the hold's moves:
    // the records around them stay.
    void TakeBackRunRecords();
    // Takes the records at `places` (a run's) out: those at the end are cut off at once, each other
    // one is taken from between the records around it.
    void TakeOutRecords(std::vector<int32_t> places);
    // Watches the writes under this hold for the run's note (`ownLast`: its last line is the run's
    // own, or it has none), so that the note tells the run's records from the others' however a
    // killed run left them.
    void WatchRunNote(bool ownLast);
    // Before another write under the hold: the run's held appends go to the files, and holding
    // resumes at the run's next own write.
    void PauseRunHolding();
    // Before a change not of the run's appends: the run's note says what the file held and what
    // comes; raises when it cannot, and the change is then not made.
    void NoteChangeInRun(const RecordChange& change);
    // Before the run's own write after such a change: the note says what the file holds now.
    void NoteRunGoesOn();
    // The same before the run's own record write, which then holds its appends again if it did.
    void ResumeNotedRun();
    // Notes the record about to be appended after `records` (under the add's lock).
    void NoteRecordAdd(int32_t records);
    // Reopens the files an exchange put in place of the ones this object holds (waiting for the
    // exchange to end, or finishing one a program ended mid-way, until `until`), when the template
    // is as it was loaded; raises otherwise.
    void FollowExchangedFiles();
    // Takes the write lock when it is free, or joins this program's own hold of it through another
    // object: a lock the program holds already nests, whichever of its objects writes.
    bool TakeOrJoinWriteLock();
    // Waits until `until` for the write lock another writer holds, with no handle open on the
    // application's files meanwhile, and opens them again under it; raises when it is not had.
    // False, with the lock held and nothing opened, when an exchange of the files is unfinished.
    bool WaitForWriteLock(WaitBound& bound);
    // True when an exchange of the application's files is unfinished: its journal is beside it.
    bool ExchangeBeside() const;
    // Opens the data files again as they are now under their names, keeping the lock, when the
    // template is as it was loaded; raises otherwise.
    void OpenHeldFiles();
    // Raises when the template's lines `now` are no longer the ones this object read.
    void RefuseRewrittenTemplate(const std::vector<std::string>& now) const;
    // Writes Views and DefaultView; raises when the file cannot be written.
    void WriteViewsDirectory();
    // The views directory's text for `Views` and `DefaultView`.
    std::string DirectoryText() const;
    // The records a reader sees: not the one a pending add appended before it is whole.
    int32_t VisibleRecords() const;
    // The same, for the note `found` read just before.
    int32_t VisibleRecords(const NoteFound& found) const;
    // Writes the index and attribute entries that records lack at the files' ends; `atOpen` also
    // cuts entries past the last record and fills a blank last one.
    void CompleteCompanionEntries(bool atOpen);
    // The index or attribute entries of records `first` to `last`, built from the data file.
    void WriteCompanionEntries(files::File& file, int64_t entrySize, int32_t first, int32_t last);
    // Whole records in the data file, held appends included.
    int32_t StoredRecordCount() const;
    // Writes the held appends once they fill a block.
    void FlushFullAppends();
    void DropAppendRun();
    std::string GetNextAutoNumber();
    void BuildAttributeRecord();
    std::string CompareText(int32_t recNo, size_t length);
    void AppendSortKey(std::string& key, int fieldNo) const;
    bool IsRecordInFilter();
    // Summary kind from SummarizedFields and the day fractions from the settings; 1 groups by variables.
    int InitializeSummarized();
    void GetFirstSummarizedInterval(int kind, double firstDate);
    void GetNextSummarizedInterval();
    IntervalSettings SummarySettings() const;
    void SetInterval(Interval interval);
    // Reads record `recNo` of a scan into the buffer, as GetRecord does, without its trace line.
    bool LoadScanned(RecordWindow& window, int32_t recNo);
    void LoadJXTfile(const std::string& path);
    void CreateFile(const std::string& filename);
    std::string TemplateText();
    void RebuildLayout(bool computePositions);
    void BuildAttributeKeys();
    void LoadRulesFile();
    void ReconcileRules();
    std::string PathOf(std::string_view extension) const {
        return Filename_ + std::string(extension);
    }

    std::shared_ptr<jxaccess::Fields> fields_;
    std::shared_ptr<jxaccess::Views> views_;
    std::shared_ptr<jxaccess::SortFields> sortFields_;
    std::shared_ptr<jxaccess::Sorted> sorted_;
    std::shared_ptr<jxaccess::Rules> rules_;
    std::shared_ptr<jxaccess::Filter> filter_;
    std::shared_ptr<jxaccess::Statistics> statistics_;
    std::shared_ptr<jxaccess::SummarizedFields> summarizedFields_;
    std::vector<double> statPrevTime_;  // per variable: stamp of its last value counted, 0 none
    int summaryKind_ = 1;
    Seconds summaryAnchor_ = 0, summaryLength_ = 0, summaryDayBegins_ = 0;
    Interval interval_;
    std::string intervalStartKey_, intervalEndKey_;
    TemplateHeader header_;
    std::vector<std::string> ruleNames_;
    int16_t attrKeys_ = 0;
    int16_t attrKey_[85] = {};
    int16_t attrSeg_[85] = {};
    int32_t recordLen_ = 0;
    mutable int32_t recordCount_ = 0;
    int16_t openMode_ = FileReadOnly;
    int32_t firstActiveRecord_ = 0;
    int32_t lastActiveRecord_ = 0;
    std::vector<uint8_t> recBuffer_;
    std::vector<uint8_t> readBuffer_;  // a record being read, swapped in once whole
    RecordRead read_;                  // the record as last read or written
    uint8_t attributeRecord_[128] = {};
    FieldLayout fieldLayout_;
    FormulaHost formulaHost_{*this};
    formula::Recalculator recalc_{formulaHost_};
    files::File dataFile_;
    files::File indexFile_;
    files::File attributeFile_;
    bool writable_ = false;  // the data files were opened for writing
    DataFileLock writeLock_;
    AppendBuffer dataAppends_{dataFile_};
    AppendBuffer indexAppends_{indexFile_};
    AppendBuffer attributeAppends_{attributeFile_};
    bool appendRun_ = false;
    bool addPending_ = false;  // between BeginRecordAdd and its end, holding the write lock
    bool addNoted_ = false;    // the pending add's note is on disk
    int32_t addRecordNo_ = 0;  // the add's record once appended, as numbered at its mark
    size_t addRecordMoves_ = 0;
    std::string pendingTransactionPath_;
    bool notedRun_ = false;  // between BeginNotedRun and EndNotedRun, holding the write lock
    int32_t notedRunRecords_ = 0;
    // The noted run's own records, as each was numbered when it was appended (under the hold's mark
    // then), so that an abandoned run takes back only them, wherever the hold's moves put them.
    std::vector<RunRecords> notedRunAppends_;
    bool runNoteAwaitsOwn_ = false;            // the run note's last line is a change not of the run's
    bool resumeRunHolding_ = false;            // the noted run held its appends until another object wrote
    std::exception_ptr notedRunLost_;          // why the noted run's held records could not be written
    bool notedExchange_ = false;               // the noted run belongs to an exchange
    std::vector<std::string> loadedTemplate_;  // the template's lines as this object read them
    std::string journalPath_;                  // where an exchange of the application's files has its journal
    bool viewsDirectoryHeld_ = false;          // within ChangeViewsDirectory, under its lock
    ViewsListing loadedViews_;                 // the views directory as this object last read or wrote it

    JX_PROPERTY_FIELDS(JX_ACCESS_STATE)
    JX_PROPERTY_FIELDS(JX_ACCESS_RESULTS)
};

}  // namespace jxaccess
