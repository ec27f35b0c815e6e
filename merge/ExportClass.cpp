/*
 * Copies the records that a view selects into an application of their own, driven by the selection
 * engine's events. Execute connects the handlers and calls Refresh, during which the engine raises
 * open, write and close. The open handler builds or reopens the target, the write handler appends
 * the repository's current data as one record, and the close handler ends the run of appends and
 * closes the file. They share target_, repository_ and bufferSetUp_, so writing depends on a
 * completed open. A handler that catches an error shows a message and cancels, and Execute returns
 * true only if the close handler reached its end.
 */
#include "merge/ExportClass.h"

#include <exception>

#include "controls/varinfo/SyncFields.h"
#include "engine/ApplicationSet.h"
#include "engine/JXaccess.h"
#include "engine/StoredRecalculation.h"
#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "repository/jxRules.h"
#include "select/JXselect.h"

namespace jxmerge {
namespace {

constexpr const char* kModule = "ExportClass";
constexpr const char* kMessageTitle = "EXPORT";

void ExportClassTraceStart(const char* procedure) {
    trace::DebugPrint(kModule, procedure, "Start");
}

// Fills in what fields.Add does not take: the limits with their flags and the column's other
// attributes. columnNo is the column's place in the view and becomes the variable number, so the
// target is numbered in view order.
void SetFromColumn(jxaccess::Field& f, jxrep::jxDataField& column, int16_t columnNo) {
    const auto& limits = *column.Limits();
    f.setUSLflag(LimitFlagLetter(limits.USLType()));
    f.setUCLflag(LimitFlagLetter(limits.UCLType()));
    f.setUWLflag(LimitFlagLetter(limits.UWLType()));
    f.setTGTflag(LimitFlagLetter(limits.TGTType()));
    f.setLWLflag(LimitFlagLetter(limits.LWLType()));
    f.setLCLflag(LimitFlagLetter(limits.LCLType()));
    f.setLSLflag(LimitFlagLetter(limits.LSLType()));
    f.setUSL(limits.USL());
    f.setUCL(limits.UCL());
    f.setUWL(limits.UWL());
    f.setTGT(limits.TGT());
    f.setLWL(limits.LWL());
    f.setLCL(limits.LCL());
    f.setLSL(limits.LSL());
    f.setMaximum(column.MaximumValue());
    f.setMinimum(column.MinimumValue());
    f.setAvgCount(column.AvgCount());
    f.setCategory(column.Category());
    f.setCompData(column.CompData());
    f.setHelpFile(column.HelpFile());
    f.setInputFile(column.InputFile());
    f.setKeyID(column.KeyID());
    f.setLimitMethod(column.LimitMethod());
    f.setLookup(column.Lookup());
    f.setOutputFile(column.OutputFile());
    f.setPopup(column.Popup());
    f.setRange(column.Range());
    f.setRelation(column.Relation());
    f.setReportType(column.ReportType());
    f.setRequired(column.Required());
    f.setSample(column.Sample());
    f.setTargetMethod(column.TargetMethod());
    f.setUnits(column.Units());
    f.setUpperCase(column.UpperCase());
    f.setXRef(column.XRef());
    f.setCalculation(column.Calculation());
    f.setVariableNo(columnNo);
    f.setRules(JoinedRuleKeys(*column.ActiveRules()));
}

}  // namespace

std::string JoinedRuleKeys(const jxrep::jxRules& rules) {
    std::string keys;
    for (int32_t r = 1; r <= rules.Count(); ++r) keys += rules.Item(vb::Variant(r))->Key();
    return keys;
}

std::string FieldTypeLetter(int32_t type) {
    return jxvarinfo::TypeLetterOf(type);
}

// A type outside the three listed gives an empty text rather than "B", so an unknown type stays
// distinct from a blank limit.
std::string LimitFlagLetter(int32_t type) {
    switch (type) {
        case jxrep::JXLT_BLANK: return "B";
        case jxrep::JXLT_CALCULATED: return "C";
        case jxrep::JXLT_FIXED: return "F";
        default: return "";
    }
}

bool PathExists(const std::string& path) {
    return files::exists(path);
}

ExportClass::ExportClass() = default;
ExportClass::~ExportClass() = default;

// Template, View and Database must be set before the call. The result needs no error flag of its
// own: closed_ is false from the start of each run and only CloseDataSourceJXT sets it.
bool ExportClass::Execute() {
    ExportClassTraceStart("Execute");
    repository_ = std::make_shared<jxrep::JxRepository>();
    // The old engine is released before the new one is made. Assignment alone would keep both
    // alive while Create runs, and the engine's view is one per thread.
    mObjJXselect.reset();
    mObjJXselect = jxselect::JXselect::Create();
    // The handlers capture this object by pointer, so it must outlive any event the engine can
    // still raise.
    mObjJXselect->OpenDataSource.Connect([this](bool& cancel) { mObjJXselect_OpenDataSource(cancel); });
    mObjJXselect->WriteDataSource.Connect([this](bool& cancel) { mObjJXselect_WriteDataSource(cancel); });
    mObjJXselect->CloseDataSource.Connect([this](bool& cancel) { mObjJXselect_CloseDataSource(cancel); });
    closed_ = false;
    mObjJXselect->setFilename(Template);
    mObjJXselect->Initialize(false);
    mObjJXselect->LoadView(View);
    // The handlers read the title, the columns and the record data from this same repository,
    // which is why it is a member and not a local.
    mObjJXselect->Refresh(repository_, true);
    return closed_;
}

void ExportClass::ClearView() {
    mObjJXselect.reset();
}

// Throws nothing: it shows the message and sets Cancel, so a caller that must not go on has to
// return by itself.
void ExportClass::Report(const char* what, bool& Cancel) const {
    ui::MsgBox(std::string(what) + " '" + Database + "'", ui::vbOKOnly | ui::vbExclamation, kMessageTitle);
    Cancel = true;
}

void ExportClass::mObjJXselect_OpenDataSource(bool& Cancel) {
    recordsExported_ = 0;
    OpenDataSourceJXT(Cancel);
}

void ExportClass::mObjJXselect_WriteDataSource(bool& Cancel) {
    WriteDataSourceJXT(Cancel);
}

void ExportClass::mObjJXselect_CloseDataSource(bool& Cancel) {
    CloseDataSourceJXT(Cancel);
}

void ExportClass::OpenDataSourceJXT(bool& Cancel) {
    ExportClassTraceStart("OpenDataSourceJXT");
    try {
        // The base is the path without its extension: "JX1.JXT" gives "JX1". A Database shorter
        // than four characters gives an empty base.
        const std::string base = Database.substr(0, Database.size() >= 4 ? Database.size() - 4 : 0);
        target_ = std::make_unique<jxaccess::JXaccess>();
        // Records are kept only for Action 1 with a target that exists. Action 0, or Action 1 with
        // no file yet, makes the target anew.
        const bool created = !(Action == 1 && PathExists(base + ".jxt"));
        if (created) CreateJXT(base);
        target_->setOpenMode(jxaccess::FileUpdate);
        target_->OpenFile(vb::Variant(base));
        if (!target_->FileExists()) return Report("Error opening file", Cancel);
        // Flushing stays off while records are written; CloseDataSourceJXT turns it on again
        // before it closes the file.
        target_->setFlushBuffers(false);
        target_->setCheckDatesBeforeWrite(true);
        // One count for the record read and the look-back set up from it: an add by another
        // program meanwhile is neither.
        const int32_t last = target_->RecordCount();
        target_->GetRecord(vb::Variant(last));
        target_->SetupReCalc(last);
        // With 12 records present the look-back is ready and the first write moves it on. With
        // none, the first write still has to set it up.
        bufferSetUp_ = last > 0;
        // The bytes kept from an earlier target would have that target's record layout, so each
        // open starts without any.
        blank_ = BlankRecord();
        // A file this export made is its own until the close: its records are written in blocks.
        // One it appends to may have other writers, who must not wait for the whole export.
        if (created) target_->BeginAppendRun();
    } catch (const std::exception&) {
        Report("Error opening file", Cancel);
    }
}

// Sets the properties and fields on target_, creates the file from them and closes it, so that
// OpenDataSourceJXT can reopen it for update. The history and limit settings come from the source
// application, the title and columns from the repository.
void ExportClass::CreateJXT(const std::string& basePath) {
    ExportClassTraceStart("CreateJXT");
    jxaccess::DeleteMembers(basePath, jxaccess::MemberScope::RecordFiles, jxaccess::IfNotDeleted::Raises);
    jxaccess::JXaccess& t = *target_;
    const jxaccess::JXaccess& source = *mObjJXselect->JXaccess();
    t.setVersion(5);
    t.setTitle(repository_->Title());
    t.setLockVar(2);
    t.setHistory(source.History());
    t.setXaxis(2);
    t.setAnnotate1(1);
    t.setAnnotate2(2);
    t.setPreProcess("");
    t.setLogFile("");
    t.setPostProcess("");
    t.setHelpFile("");
    t.setAutoNumber(0);
    t.setLimitPercent(source.LimitPercent());
    t.setLimitMin(source.LimitMin());
    t.setLimitMax(source.LimitMax());
    t.setDefaultView(0);
    t.setSecLevel("");
    t.setSecVariable(0);
    t.setAttrUnits(0);
    t.setAttrWeight(0);
    t.setAttrDowntime(0);
    t.setAttrNormal(0);
    t.setAttrInterval(0);
    t.setAttrKeys(0);
    t.setAttrUnitsDesc("");
    t.setAttrFreqDesc("");
    t.setAttrWeightDesc("");
    t.setAttrNormalDesc("");
    t.setAttrIntervalDesc("");
    t.setAttrIntervalTime("00:00");

    const auto& columns = *repository_->Fields();
    auto& fields = *t.Fields();
    fields.Clear();
    for (int32_t c = 1; c <= columns.Count(); ++c) {
        jxrep::jxDataField& column = *columns.Item(vb::Variant(c));
        // The first two columns carry the stamp: they become texts of 8 characters whatever type
        // and length the view gives them, and get none of the attributes that SetFromColumn
        // copies.
        if (c <= 2) {
            fields.Add(column.FieldName(), "T", 8, 0);
            continue;
        }
        const jxaccess::FieldPtr f = fields.Add(column.FieldName(), FieldTypeLetter(column.FieldType()),
                                                column.Length(), column.Decimals());
        SetFromColumn(*f, column, static_cast<int16_t>(c));
    }
    t.setOpenMode(jxaccess::FileCreate);
    t.OpenFile(vb::Variant(basePath));
    t.CloseFile();
}

void ExportClass::WriteDataSourceJXT(bool& Cancel) {
    ExportClassTraceStart("WriteDataSourceJXT");
    try {
        jxaccess::JXaccess& t = *target_;
        const int32_t columns = repository_->Fields()->Count();
        // Columns 1 and 2 write the stamp over the one the record starts with: that one need not be
        // the clock's of this moment.
        if (columns >= 2)
            blank_.Start(t);
        else
            t.InitRecord();
        // Values go over by position, column i into variable i. CreateJXT makes the fields in that
        // order; a target that is appended to must already have it.
        for (int32_t i = 1; i <= columns; ++i)
            t.PutFieldValue(i, vb::Variant(repository_->GetFormattedData(1, i)));
        // A target that was empty gets its look-back buffer at its first record, as the merge's
        // own writer does; set up anew for every record it would read the records back each time.
        jxaccess::AppendRecalculated(t,
                                     {bufferSetUp_ ? jxaccess::LookBack::MoveOn : jxaccess::LookBack::SetUp});
        // Set only after the append has succeeded, so a first append that fails leaves the setup
        // still to be done.
        bufferSetUp_ = true;
    } catch (const std::exception&) {
        Report("Error writing to file", Cancel);
    }
}

void ExportClass::CloseDataSourceJXT(bool& Cancel) {
    ExportClassTraceStart("CloseDataSourceJXT");
    try {
        // Ended in a try of its own, so that a failure here is reported as a write error and
        // returns before closed_ can be set.
        target_->EndAppendRun();
    } catch (const std::exception&) {
        return Report("Error writing to file", Cancel);
    }
    try {
        target_->setFlushBuffers(true);
        target_->CloseFile();
        target_.reset();
        closed_ = true;
    } catch (const std::exception&) {
        Report("Error closing file", Cancel);
    }
}

}  // namespace jxmerge
