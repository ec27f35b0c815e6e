/*
 * Builds and shows the audit trail for a range of records: each record's current values with the
 * matching lines of its transaction file. Display turns the view's start and end rows into record
 * numbers, groups the transaction file by key in one TransactionIndex, then steps the engine
 * through the records, refilling a single Records object and adding to the grid as it goes. The
 * finished grid goes to the installed window callback, or simply stays available when there is
 * none. Placement and the two column numbers are process-wide, so instances overwrite each
 * other's; geometry must be set before Display, which drops the placement at its end.
 */
#include "logview/JXLogInfoClass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EngineError.h"
#include "engine/JXaccess.h"
#include "logview/LogSearch.h"
#include "logview/LogViewWindows.h"
#include "logview/TransactionFile.h"
#include "platform/com/ClassFactory.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "repository/jxTibSelections.h"
#include "select/JXselect.h"
#include "select/RowRecord.h"

namespace jxlogview {

namespace {

constexpr const char* kTitle = "JXLogView";
constexpr const char* kNoLogFile =
    "The template you are trying to audit does not have logging turned on. Please use this function for "
    "templates "
    "with existing logfiles";
constexpr const char* kLogFileMissing =
    "The template you are trying to audit does not have logging turned on or the file is missing. Please use "
    "this "
    "function for templates with existing log files";
constexpr const char* kSearching = "Searching Log File";
constexpr const char* kDateHeader = "Transaction\r\n Date";
constexpr const char* kTimeHeader = "Transaction\r\n Time";
// Screens without a window layer, in twips (1024 × 768 pixels).
constexpr int kHeadlessScreenWidth = 15360, kHeadlessScreenHeight = 11520;

// When Display returns before its column lookup, both numbers still describe the run before.
int32_t g_autoNumberColumn = 0;
int32_t g_userIdColumn = 0;

// VB's CStr raises an error on Null, so a Null field is turned into an empty cell first.
std::string CellText(const vb::Variant& value) {
    return value.IsNull() ? std::string() : vb::CStr(value);
}

// The column of the repository field showing that template field; the last one wins.
int32_t ColumnOf(const jxrep::jxDataFields& fields, int32_t variable) {
    int32_t column = 0;
    // Without this exit, a repository field whose VariableNo is 0 would be taken for the missing
    // one.
    if (variable == 0) return 0;
    for (int32_t k = 1; k <= fields.Count(); ++k)
        if (fields.Item(vb::Variant(k))->VariableNo() == variable) column = k;
    return column;
}

// Needs two passes: each header text is built for the same line count, so the largest part count
// must be known first. If that is 3, headerLines is 4.
void BuildHeader(AuditGrid& grid, const jxrep::jxDataFields& fields) {
    const int f = fields.Count();
    int parts = 0;
    for (int32_t k = 1; k <= f; ++k)
        parts = std::max(parts, CountParts(fields.Item(vb::Variant(k))->FieldName(), "_"));
    grid.headerLines = 1 + parts;
    grid.leftAligned.assign(grid.Columns(), false);
    AuditRow& header = grid.Header();
    for (int32_t k = 1; k <= f; ++k) {
        const auto field = fields.Item(vb::Variant(k));
        header.cells[k].text = BuildHeaderText(field->FieldName(), field->VariableNo(), grid.headerLines, f);
        const auto type = field->FieldType();
        grid.leftAligned[k] = type == jxrep::jxText || type == jxrep::jxPopup || type == jxrep::jxLookup;
    }
    header.cells[f + 1].text = BuildHeaderText(kDateHeader, f + 1, grid.headerLines, f);
    header.cells[f + 2].text = BuildHeaderText(kTimeHeader, f + 2, grid.headerLines, f);
}

// The refusal of a row whose record the data file no longer holds where it can be told.
std::string RowNotFoundMessage(int32_t recNo, int32_t row) {
    // The error is built only for its Description and is not thrown; Display shows the text in a
    // message box.
    return jxaccess::StaleRecordError(
               recNo,
               "as row " + std::to_string(row) + " of the view showed it cannot be found in the data file",
               kTitle)
        .Description();
}

// Display reads records through the caller's engine; the caller's record comes back afterwards so
// that a later save through that engine writes the record the caller chose.
class RecordRestore {
public:
    // The number is taken here, so the object must exist before the first GetRecord it has to
    // undo.
    explicit RecordRestore(jxaccess::JXaccess& engine) : engine_(engine), held_(engine.RecordNo()) {}
    ~RecordRestore() {
        if (held_ > 0) engine_.GetRecord(vb::Variant(held_));
    }
    RecordRestore(const RecordRestore&) = delete;
    RecordRestore& operator=(const RecordRestore&) = delete;

private:
    jxaccess::JXaccess& engine_;
    int32_t held_;
};

// One placement for the one window of the process; a closed window forgets it.
struct SharedPlacement {
    // True from a constructor or geometry setter until a Display gets past its window call.
    bool placed = false;
    WindowPlacement placement;
};
SharedPlacement& Placement() {
    static SharedPlacement placement;
    return placement;
}

}  // namespace

int32_t AutoNumberColumn() {
    return g_autoNumberColumn;
}

int32_t UserIdColumn() {
    return g_userIdColumn;
}

// Centres a window of 70 percent of the screen. Headless, 15360 × 11520 gives width 10752 and
// height 8064, hence left (15360 - 10752) / 2 = 2304 and top 1728. Creating an object therefore
// already replaces the shared placement.
JXLogInfoClass::JXLogInfoClass() {
    const auto& screenSize = InstalledLogViewWindows().screenSize;
    const auto [screenWidth, screenHeight] =
        screenSize ? screenSize() : std::pair<int, int>(kHeadlessScreenWidth, kHeadlessScreenHeight);
    Width_ = static_cast<int32_t>(std::nearbyint(0.7 * screenWidth));
    Height_ = static_cast<int32_t>(std::nearbyint(0.7 * screenHeight));
    Top_ = (screenHeight - Height_) / 2;
    Left_ = (screenWidth - Width_) / 2;
    PlaceWindow();
}

// Made on first use and then kept, so a caller's pointer stays valid across Display calls, though
// Display replaces the contents.
std::shared_ptr<jxlogview::Records> JXLogInfoClass::Records() {
    if (!records_) records_ = std::make_shared<jxlogview::Records>();
    return records_;
}

void JXLogInfoClass::setWidth(int32_t value) {
    Width_ = value;
    PlaceWindow();
}
void JXLogInfoClass::setHeight(int32_t value) {
    Height_ = value;
    PlaceWindow();
}
void JXLogInfoClass::setTop(int32_t value) {
    Top_ = value;
    PlaceWindow();
}
void JXLogInfoClass::setLeft(int32_t value) {
    Left_ = value;
    PlaceWindow();
}

// Stores all four values even when one changed, so the object that calls this last decides the
// whole placement.
void JXLogInfoClass::PlaceWindow() {
    Placement() = SharedPlacement{true, WindowPlacement{Left_, Top_, Width_, Height_}};
}

void JXLogInfoClass::Display(const std::shared_ptr<jxrep::JxRepository>& objJXRep,
                             const std::shared_ptr<jxselect::JXselect>& objJXSelect) {
    if (!objJXRep || !objJXSelect) throw vb::Error(vb::err::ObjectVariableNotSet);
    const std::shared_ptr<jxaccess::JXaccess> engine = objJXSelect->JXaccess();
    if (!engine) throw vb::Error(vb::err::ObjectVariableNotSet);
    const std::string logFile = engine->LogFile();
    if (logFile.empty()) {
        ui::MsgBox(kNoLogFile, ui::vbOKOnly, kTitle);
        return;
    }
    const std::string path = transactions::TransactionFilePath(logFile, files::FolderOf(engine->Filename()));
    if (!files::exists(path) || files::isFolder(path)) {
        ui::MsgBox(kLogFileMissing, ui::vbOKOnly, kTitle);
        return;
    }
    // The exits above leave the previous run's records, grid and selection untouched; from here on
    // they are being replaced.
    if (records_) records_->ClearRecords();

    const jxrep::jxDataFields& fields = *objJXRep->Fields();
    const int32_t f = fields.Count();
    const int32_t n = engine->Fields()->Count();
    g_autoNumberColumn = ColumnOf(fields, engine->AutoNumber());
    g_userIdColumn = ColumnOf(fields, engine->SecVariable());
    std::vector<int> variableNos;
    for (int32_t k = 1; k <= f; ++k) variableNos.push_back(fields.Item(vb::Variant(k))->VariableNo());

    // -1 marks an end that was not set. Each end is filled in separately, so a caller may set just
    // one.
    if (StartIndex_ == -1 || EndIndex_ == -1) {
        const auto range = objJXRep->TibSelections()->Item(vb::Variant(2));
        if (StartIndex_ == -1) StartIndex_ = range->StartIndex();
        if (EndIndex_ == -1) EndIndex_ = range->EndIndex();
    }
    // The records the rows showed, wherever a write since the view ran (another program's insert)
    // moved them: a row's record number from then may name another record now.
    int32_t current = 0, first = 0, last = 0;
    {
        RecordRestore restore(*engine);
        const bool changed = jxselect::DataFileChangedSinceView(*objJXSelect, *engine);
        const auto recordOf = [&](int32_t row) {
            return jxselect::RecordOfRow(*objJXRep, *engine, changed, row);
        };
        // A row inside the view whose record cannot be located stops the run, and the grid is
        // dropped so that LastGrid does not offer an older result. A row outside 1 to RecordCount
        // is not refused; if it yields a number below 1, the loop further down skips that number.
        for (const auto& [row, recNo] : {std::pair{StartIndex_, &first}, std::pair{EndIndex_, &last}}) {
            *recNo = recordOf(row);
            if (*recNo < 1 && row >= 1 && row <= objJXRep->RecordCount()) {
                grid_.reset();
                ui::MsgBox(RowNotFoundMessage(objJXRep->RowData(row), row), ui::vbExclamation, kTitle);
                return;
            }
        }
        current = recordOf(objJXRep->CurrentRecord());
    }
    grid_.emplace(f);
    BuildHeader(*grid_, fields);

    const int keyColumn = engine->AutoNumber();
    const TransactionIndex index(path, keyColumn, n);
    selectedRow_ = 0;
    {
        // This block ends before the window opens, so the progress object is gone and the caller's
        // record is back while the user looks at the grid.
        ui::ProgressShown progress;
        progress->SetTitle(kTitle);
        progress->SetRange(kSearching, first, last);
        ui::DoEvents();
        RecordRestore restore(*engine);
        jxlogview::Records& records = *Records();
        // Walks record numbers, not view rows: ends that map to 12 and 15 give 12, 13, 14 and 15.
        // With first above last nothing is added and the grid keeps only its header.
        for (int32_t r = first; r <= last; ++r) {
            progress->SetValue(r);
            // A number the engine cannot read would show the previous record's values: no row.
            if (r < 1) continue;
            engine->GetRecord(vb::Variant(r));
            if (engine->RecordNo() != r) continue;
            // Must produce exactly the text LineKey produces for the same key column. Without an
            // auto-number that is values 1 and 2 joined by one space, so "A" and "B" give "A B"; a
            // different joint on one side would leave the records without transactions.
            const std::string key = keyColumn != 0 ? CellText(engine->Value(vb::Variant(keyColumn)))
                                                   : CellText(engine->Value(vb::Variant(1))) + " " +
                                                         CellText(engine->Value(vb::Variant(2)));
            // Fill clears first, so records holds this record's lines only, and after the loop
            // those of the last record read.
            index.Fill(records, key);
            std::vector<std::string> values;
            for (int variable : variableNos) values.push_back(CellText(engine->Value(vb::Variant(variable))));
            const int row = grid_->AddRecord(values, engine->Deleted(), variableNos, records.All(), n);
            // A current record without transactions is not selected; selectedRow_ then stays 0,
            // the header.
            if (r == current && records.Count() > 0) selectedRow_ = row;
        }
    }
    grid_->WhitenActionColumn();

    AuditWindowContent content;
    // The window gets a pointer, not a copy, so grid_ must not be reset or rebuilt until showModal
    // returns.
    content.grid = &*grid_;
    content.caption = FormCaption_;
    content.selectedRow = selectedRow_;
    content.selectedColumn = objJXRep->CurrentField();
    content.placed = Placement().placed;
    content.placement = Placement().placement;
    content.userIdColumn = g_userIdColumn;
    content.autoNumberColumn = g_autoNumberColumn;
    if (const auto& show = InstalledLogViewWindows().showModal) show(content);
    Placement().placed = false;  // the window was closed: the next one opens at its designed size
}

// The table is built once, on the first call. LastGrid and SelectedRow are not in it, so they are
// reachable from C++ only.
const com::MemberTable<JXLogInfoClass>& JXLogInfoClass::Members() {
    static const auto table =
        com::MemberTable<JXLogInfoClass>("JXLogInfoClass")
            .Method("Display", [](JXLogInfoClass& self, std::shared_ptr<jxrep::JxRepository> rep,
                                  std::shared_ptr<jxselect::JXselect> select) { self.Display(rep, select); })
            .Property("Records", &JXLogInfoClass::Records)
            .Property("FormCaption", &JXLogInfoClass::FormCaption, &JXLogInfoClass::setFormCaption)
            .Property("StartIndex", &JXLogInfoClass::StartIndex, &JXLogInfoClass::setStartIndex)
            .Property("EndIndex", &JXLogInfoClass::EndIndex, &JXLogInfoClass::setEndIndex)
            .Property("Width", &JXLogInfoClass::Width, &JXLogInfoClass::setWidth)
            .Property("Height", &JXLogInfoClass::Height, &JXLogInfoClass::setHeight)
            .Property("Top", &JXLogInfoClass::Top, &JXLogInfoClass::setTop)
            .Property("Left", &JXLogInfoClass::Left, &JXLogInfoClass::setLeft);
    return table;
}

void RegisterJXLogViewClasses() {
    com::RegisterClass(kProgId, [] { return std::make_shared<JXLogInfoClass>(); });
}

}  // namespace jxlogview
