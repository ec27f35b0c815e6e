#include "select/ViewExecution.h"

#include "platform/vb/Error.h"
#include "select/EngineSteps.h"
#include "select/ExecutionMark.h"
#include "select/ScriptProcedures.h"
#include "select/ViewFiles.h"

namespace jxselect {

namespace {

std::string DataPath(const jxaccess::JXaccess& access) {
    return access.Filename() + ".jxd";
}
std::string TemplatePath(const jxaccess::JXaccess& access) {
    return access.Filename() + ".jxt";
}

Execution ExecutionInto(ViewState& s, jxaccess::JXaccess& access,
                        const std::shared_ptr<jxrep::JxRepository>& repository, bool fireEvent) {
    return Execution{s,  access,     *repository, Selection(), fireEvent, nullptr, {}, 0,
                     {}, repository, {},          false,       0,         0,       0};
}

// The template and the view as saved: what decides the rows besides the data file. A template
// edited in place (a title, an axis) keeps its size, so its bytes are what is compared.
std::optional<std::string> SettingsOf(const ViewState& s, const jxaccess::JXaccess& access) {
    const std::optional<std::string> layout = TemplateBytes(TemplatePath(access));
    if (!layout) return std::nullopt;
    return *layout + "|" + ComposeViewFile(s, "");
}

// What the next execution needs to go on from this one; nothing when it cannot. `data` is the
// data file's mark over the records read, when the caller has it.
std::optional<ExecutionMark> MarkOf(const Execution& run, std::optional<DataFileMark> data = std::nullopt) {
    const ViewState& s = run.view;
    if (run.fireEvent || s.SumBy != 0) return std::nullopt;
    ExecutionMark mark;
    mark.dataPath = DataPath(run.access);
    const uint64_t bytes = static_cast<uint64_t>(run.records) * static_cast<uint64_t>(run.access.RecordLen());
    if (!data) data = MarkDataFile(mark.dataPath, bytes);
    const auto settings = SettingsOf(s, run.access);
    if (!data || data->bytes != bytes || !settings) return std::nullopt;
    mark.data = *data;
    mark.settings = *settings;
    mark.firstRecord = run.firstRecord;
    mark.lastRecord = run.lastRecord;
    mark.repository = &run.repository;
    mark.rows = run.repository.RecordCount();
    mark.lastRowData = run.repository.RowData(mark.rows);
    return mark;
}

// A filter value read live changes without the data file.
bool ReadsLiveValues(const ViewState& s) {
    const int32_t count = s.Where ? s.Where->Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const std::string& value = s.Where->Item(i)->Value;
        if (!value.empty() && value.front() == '@') return true;
    }
    return false;
}

// Since the mark, the view and the target's rows are as they were, and no script procedure takes
// part in reading: the procedures of the add program, the record entry or the script menu do not.
bool SameViewAndRows(const ExecutionMark& mark, const ViewState& s, const jxrep::JxRepository& target,
                     const jxaccess::JXaccess& access) {
    if (mark.repository != &target || target.RecordCount() != mark.rows ||
        target.RowData(mark.rows) != mark.lastRowData || s.SumBy != 0 || ReadsLiveValues(s))
        return false;
    if (s.RunFromJX && ScriptsHoldExecutionHooks()) return false;
    return SettingsOf(s, access) == mark.settings;
}

// The data file is the one marked with records appended: its first bytes unchanged. Its mark over
// `bytes` bytes, read in the same pass.
std::optional<DataFileMark> GrownFrom(const ExecutionMark& mark, uint64_t bytes) {
    uint64_t digest = 0;
    const auto now = MarkDataFile(mark.dataPath, mark.data.bytes, bytes, &digest);
    if (!now || bytes < mark.data.bytes || now->device != mark.data.device || now->inode != mark.data.inode ||
        now->digest != mark.data.digest)
        return std::nullopt;
    DataFileMark grown = *now;
    grown.bytes = bytes;
    grown.digest = digest;
    return grown;
}

// The rows at the front whose records the range no longer takes in.
int32_t RowsBefore(const jxrep::JxRepository& repository, int32_t firstRecord) {
    int32_t rows = 0;
    while (rows < repository.RecordCount() && repository.RowData(rows + 1) < firstRecord) ++rows;
    return rows;
}

}  // namespace

void ExecuteCurrentView(bool fireEvent) {
    ViewState& s = CurrentView();
    if (!s.DataSource) throw vb::Error(vb::err::ObjectVariableNotSet);
    // Held for the whole execution: a hook or event handler may replace the view's references.
    const std::shared_ptr<jxaccess::JXaccess> access = s.Access;
    const std::shared_ptr<jxrep::JxRepository> repository = s.DataSource;
    if (!access) throw vb::Error(vb::err::ObjectVariableNotSet);
    if (!s.ResultField) s.ResultField = std::make_shared<ResultFieldTypes>();
    s.LastExecution.reset();
    Execution run = ExecutionInto(s, *access, repository, fireEvent);
    PrepareExecution(run);
    BuildOutputColumns(run);
    ReadIntoRepository(run);
    s.LastExecution = MarkOf(run);
}

bool ExecuteAppendedRecords(const std::shared_ptr<jxrep::JxRepository>& target) {
    ViewState& s = CurrentView();
    const std::shared_ptr<jxaccess::JXaccess> access = s.Access;
    if (!target || !access || !s.LastExecution || !s.ResultField) return false;
    const ExecutionMark mark = *s.LastExecution;
    if (!SameViewAndRows(mark, s, *target, *access)) return false;
    // The new records' rows are made in a repository of their own, as a whole execution makes them.
    const auto appended = std::make_shared<jxrep::JxRepository>();
    Execution run = ExecutionInto(s, *access, appended, false);
    run.appendAfter = mark.lastRecord;
    PrepareExecution(run);
    BuildOutputColumns(run);
    ReadIntoRepository(run);
    const uint64_t bytes = static_cast<uint64_t>(run.records) * static_cast<uint64_t>(access->RecordLen());
    const auto grown = GrownFrom(mark, bytes);
    if (!grown || run.appendRefused || run.firstRecord < mark.firstRecord ||
        run.lastRecord < mark.lastRecord || appended->Fields()->Count() != target->Fields()->Count()) {
        s.LastExecution.reset();
        return false;
    }
    target->RemoveFirstRecords(RowsBefore(*target, run.firstRecord));
    target->AppendRecords(*appended);
    Execution done = ExecutionInto(s, *access, target, false);
    done.firstRecord = run.firstRecord;
    done.lastRecord = run.lastRecord;
    done.records = run.records;
    s.LastExecution = MarkOf(done, grown);
    return true;
}

}  // namespace jxselect
