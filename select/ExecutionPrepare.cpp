// Preparing a view execution: the repository emptied, the data file reopened after a template
// change, the rules copied, the record range ends resolved, the run-time values obtained and the
// record filter built.
#include <array>
#include <utility>

#include "liveserver/jxCOMsrvClass.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "select/EngineSteps.h"
#include "select/ExecutionMark.h"
#include "select/InputDialog.h"
#include "select/ScriptProcedures.h"
#include "select/SelectTrace.h"
#include "select/ViewExecution.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

// Prepares one execution in a fixed order, with every step working on the shared Execution and its
// ViewState. The file's first and last stamps become the texts of the range ends, the where rows
// become one answer each in PromptAnswers, and BuildFilter joins both into the filter rows set on
// the selection. Each step reads what an earlier one stored, so PrepareExecution's order has to be
// kept. The steps that move through the file seek back to its start when they are done.
constexpr const char* kPromptTitle = "Enter Run Time Parameters";
constexpr const char* kFilteringStep = "Loading Jexline Data - Filtering...";
constexpr const char* kCrLf = "\r\n";
// As FromType or ToType, this value makes that end of the range the stamp of the file's first or
// last record.
constexpr int32_t kExecutionPrepareFirstLastRecord = 14;
constexpr int16_t kLiveRetries = 3;

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kConditionWords = {{
    {"=", "Is Equal To"},
    {">", "Is Greater Than"},
    {">=", "Is Greater Than Or Equal To"},
    {"<", "Is Less Than"},
    {"<=", "Is Less Than Or Equal To"},
    {"<>", "Is Not Equal To"},
    {"LIKE", "Looks Like"},
}};

// The match is exact, so "LIKE" is found and "like" is not. An unknown condition gives an empty
// view, and the prompt then goes without words for it.
std::string_view ConditionWords(std::string_view condition) {
    for (const auto& [c, words] : kConditionWords)
        if (c == condition) return words;
    return {};
}

// True when the data file at the application's path is another file than at the last execution:
// another program wrote it anew and renamed it into place, and the file held open is the old one.
bool DataFileReplaced(Execution& run) {
    ViewState& s = run.view;
    const std::string path = run.access.Filename() + ".jxd";
    const auto now = MarkDataFile(path, 0);
    // A path other than the last one is another view file, not a replacement, and a file that
    // cannot be marked does not count as replaced either.
    const bool replaced = now && s.OpenedDataFile.path == path &&
                          (now->device != s.OpenedDataFile.device || now->inode != s.OpenedDataFile.inode);
    // Stored even when no mark was obtained, as device 0 and inode 0: the next mark at the same
    // path then differs and leads to a reopening.
    s.OpenedDataFile = {path, now ? now->device : 0, now ? now->inode : 0};
    return replaced;
}

void ReopenAfterTemplateChange(Execution& run) {
    ViewState& s = run.view;
    // Both checks run before the early return below, because each also stores the state that the
    // next execution compares with.
    const bool replaced = DataFileReplaced(run);
    const std::optional<std::string> layout = TemplateBytes(run.access.Filename() + ".jxt");
    // With no template bytes held yet there is nothing to compare, so a first execution is not
    // taken as edited. Bytes held before and not obtained now do count as a change.
    const bool edited = s.OpenedTemplate && layout != s.OpenedTemplate;
    s.OpenedTemplate = layout;
    if (run.access.JXTdateTime() == s.LastJXTdateTime && !replaced && !edited) return;
    run.access.CloseFile();
    run.access.setOpenMode(jxaccess::FileUpdate);
    run.access.OpenFile(vb::Variant(s.Filename));
    // Taken again after the opening, so that the next execution compares with the template now in
    // use.
    s.LastJXTdateTime = run.access.JXTdateTime();
    if (s.RunFromJX) RunHook(run, kAfterOpenFile);
}

void CopyRules(Execution& run) {
    const std::shared_ptr<jxaccess::Rules> rules = run.access.Rules();
    const int32_t n = rules->Count();
    for (int32_t i = 1; i <= n; ++i) {
        const jxaccess::RulePtr rule = (*rules)(i);
        const jxrep::jxRulePtr r = run.repository.Rules()->Add(rule->Key());
        // Weights fall with the position: of three rules the first gets 3, the second 2 and the
        // last 1.
        r->setWeight(static_cast<int16_t>(n - i + 1));
        r->setCondition(rule->Cond());
        r->setDesc1(rule->Desc1());
        r->setDesc2(rule->Desc2());
        r->setDesc3(rule->Desc3());
        r->setMax(rule->Max());
        r->setMin(rule->Min());
        r->setName(rule->Name());
        r->setZone(rule->Zone());
    }
}

double CurrentRecordStamp(jxaccess::JXaccess& access) {
    // A file without records has no stamps: its range is day 0, as for the default view.
    if (access.RecordCount() == 0) return 0;
    // Reads fields 1 and 2, date and time, of the current record, so the caller has to position
    // the file first.
    return StampDate(vb::CStr(access.Value(vb::Variant(int16_t{1}))),
                     vb::CStr(access.Value(vb::Variant(int16_t{2}))));
}

// A record added since the execution's count is none of its records: from the last record found,
// back to the last one counted that is not deleted.
void BackToCountedRecord(Execution& run) {
    jxaccess::JXaccess& access = run.access;
    if (access.RecordNo() <= run.records) return;
    for (int32_t r = run.records; r >= 1; --r) {
        access.GetRecord(vb::Variant(r));
        // The number is compared because the file may not stand on the record asked for. With 10
        // records counted and the file on 12, records 10, 9 and so on are tried until one fits.
        if (access.RecordNo() == r && !access.Deleted()) return;
    }
}

void FindFileRange(Execution& run) {
    ViewState& s = run.view;
    jxaccess::JXaccess& access = run.access;
    access.SeekFirst();
    access.GetNext();
    s.BegFileDateTime = CurrentRecordStamp(access);
    access.SeekLast();
    access.GetPrev();
    // Has to stand between the move to the last record and the reading of its stamp, or the range
    // could end at a record outside the count.
    BackToCountedRecord(run);
    s.EndFileDateTime = CurrentRecordStamp(access);
    access.SeekFirst();
    TraceExecution("BegFileDateTime=" + DateTimeText(s.BegFileDateTime));
    TraceExecution("EndFileDateTime=" + DateTimeText(s.EndFileDateTime));
}

void ResolveRecordEnds(ViewState& s) {
    const bool backward = s.FilterRangeType == -1, forward = s.FilterRangeType == 1;
    TraceExecution(backward  ? "FilterRangeType=Backward"
                   : forward ? "FilterRangeType=Forward"
                             : "FilterRangeType=FromTo");
    if (s.FilterRangeType != -1 && s.FilterRangeType != 0 && s.FilterRangeType != 1) return;
    // A backward range looks at its To end only, a forward one at its From end only, and type 0 at
    // both. An end of another type keeps the date it already has.
    if (!forward && s.ToType == kExecutionPrepareFirstLastRecord) {
        s.EndDateTime = s.EndFileDateTime;
        s.EndDateTimeText = DateTimeText(s.EndDateTime);
    }
    if (!backward && s.FromType == kExecutionPrepareFirstLastRecord) {
        s.BegDateTime = s.BegFileDateTime;
        s.BegDateTimeText = DateTimeText(s.BegDateTime);
    }
}

// A range counted in records ends, on the side its count decides, at the stamp of the record the
// execution's count gives (not the one the count of the view's loading gave): its filter then takes
// in every record of the range.
void ResolveCountedRecordEnd(Execution& run) {
    ViewState& s = run.view;
    const auto counted = CountedRecords(s, run.records);
    // Nothing to resolve when the range is not counted in records, or when the count leaves it
    // empty.
    if (!counted || counted->first > counted->second) return;
    const bool backward = s.FilterRangeType == -1;
    jxaccess::JXaccess& access = run.access;
    // For the pair 81 and 100, a backward range reads record 81 and sets the beginning, while a
    // forward one reads record 100 and sets the end.
    const int32_t end = backward ? counted->first : counted->second;
    access.GetRecord(vb::Variant(end));
    // If the record is not reached, the earlier text stays. Only the text is replaced, since that
    // is what BuildFilter reads.
    if (access.RecordNo() == end)
        (backward ? s.BegDateTimeText : s.EndDateTimeText) = DateTimeText(CurrentRecordStamp(access));
    access.SeekFirst();
}

std::string ReadLiveValue(const std::string& address) {
    jxcom::jxCOMsrvClass server;
    server.setSilent(true);
    server.setRetries(kLiveRetries);
    std::string value = server.ReadInputFile(address);
    // A failed reading gives an empty text instead of an error, and that becomes the row's answer.
    return server.Success() ? value : std::string();
}

std::string RunTimePrompt(Execution& run, const WhereType& row) {
    std::string prompt = kCrLf + run.view.CurrentViewName + kCrLf + kCrLf + kCrLf + "Where  [" +
                         run.access.Fields()->Item(row.Variable)->Name() + "]  ";
    if (row.Variable == 1) prompt += "(YYYY-MM-DD HH:MM:SS) ";
    if (row.Variable == 2) prompt += "(HH:MM:SS) ";
    prompt += ConditionWords(row.Condition);
    return prompt + " ...";
}

void ObtainRunTimeValues(Execution& run) {
    ViewState& s = run.view;
    const int32_t count = s.Where ? s.Where->Count() : 0;
    // Resizing keeps the answers already there, which is how a "?" row answered before is not
    // asked again. Row i has its answer at index i - 1.
    s.PromptAnswers.resize(static_cast<size_t>(count));
    TraceExecution("SetupForPrompting");
    for (int32_t i = 1; i <= count; ++i) {
        const WhereType& row = *s.Where->Item(i);
        std::string& answer = s.PromptAnswers[static_cast<size_t>(i - 1)];
        if (row.Value == "?") {
            if (!answer.empty()) continue;
            // AskRunTimeValue gives "NULL" for an empty input, so an answered row is never empty
            // and the test above holds.
            answer = AskRunTimeValue(row.Variable, kPromptTitle, RunTimePrompt(run, row));
        } else if (!row.Value.empty() && row.Value.front() == '@') {
            // The text after "@" is the address. Unlike a "?" answer, this value is read again at
            // each execution.
            answer = ReadLiveValue(row.Value.substr(1));
        } else {
            answer = row.Value;
        }
        TraceExecution("PromptValue(" + std::to_string(i) + ")=" + answer);
    }
}

std::string_view JoinWord(int16_t andOr) {
    return andOr == Logic_NONE ? "None" : andOr == Logic_AND ? "And" : "Or";
}

void BuildFilter(Execution& run) {
    ViewState& s = run.view;
    std::vector<FilterRow> rows;
    // The range comes first, in parentheses of its own, so that an "Or" among the where rows
    // cannot split it: (V0 >= beginning And V0 <= end), followed by the view's own conditions.
    rows.push_back({Logic_NONE, "(", 0, ">=", s.BegDateTimeText, ""});
    rows.push_back({Logic_AND, "", 0, "<=", s.EndDateTimeText, ")"});
    const int32_t count = s.Where ? s.Where->Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const WhereType& w = *s.Where->Item(i);
        rows.push_back(
            {w.AndOr, w.Par1, w.Variable, w.Condition, s.PromptAnswers[static_cast<size_t>(i - 1)], w.Par2});
    }
    for (const FilterRow& r : rows)
        TraceExecution("Filter=" + std::string(JoinWord(r.AndOr)) + "," + r.ParBeg + ",V" +
                       std::to_string(r.FieldNo) + " " + r.Condition + " '" + r.Value + "'," + r.ParEnd);
    run.selection.SetFilter(run.access, rows);
}

}  // namespace

std::string StatusLine(const ViewState& view, const std::string& step) {
    return view.Filename + ".jxt" + kCrLf + step;
}

void TraceExecution(std::string_view message) {
    TraceModule("ExecuteCurrentView", message);
}

std::string AskRunTimeValue(int32_t Variable, const std::string& Title, const std::string& Prompt) {
    InputDialog dialog;
    dialog.setJXFile(CurrentView().Access);
    dialog.setVariable(Variable);
    dialog.setShowCancel(false);
    dialog.setPrompt(Prompt);
    dialog.setTitle(Title);
    const ScreenTwips screen = ScreenSize();
    // Centres the dialog: on a screen 19200 twips wide, a dialog of 6000 starts at 6600.
    const float x = static_cast<float>(screen.width - dialog.Width()) / 2;
    const float y = static_cast<float>(screen.height - dialog.Height()) / 2;
    dialog.ShowDialog(x, y);
    return dialog.InputText().empty() ? "NULL" : dialog.InputText();
}

void PrepareExecution(Execution& run) {
    ViewState& s = run.view;
    TraceExecution("Starting...");
    // Emptied before the reopening, whose hook may store rows: emptying later would discard them.
    run.repository.Clear();
    ReopenAfterTemplateChange(run);
    // Read after a possible reopening, so that both describe the file now open.
    s.LastJXDdateTime = run.access.JXDdateTime();
    s.LastJXDstamp = run.access.JXDstamp();
    TraceExecution("LastJXDdateTime=" + DateTimeText(s.LastJXDdateTime));
    CopyRules(run);
    // The file's range, the range's records and the reading all go by this count.
    run.records = run.access.WholeRecordCount();
    FindFileRange(run);
    ResolveRecordEnds(s);
    ResolveCountedRecordEnd(run);
    ObtainRunTimeValues(run);
    BuildFilter(run);

    // Has to exist before the reading, because Status and RecordStatus use it unchecked.
    // ReadIntoRepository releases it.
    run.progress = std::make_unique<ui::ProgressShown>();
    (*run.progress)->SetTitle(kProductLabel);
    (*run.progress)->SetMaximum(1);
    (*run.progress)->SetCaption(StatusLine(s, kFilteringStep));
    (*run.progress)->SetValue(0);
    ui::DoEvents();
}

}  // namespace jxselect
