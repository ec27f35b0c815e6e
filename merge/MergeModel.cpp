/*
 * Builds and edits the model of a merge held in MergeState: the sources with their variables, and
 * the target variables whose cross-references point to them. OpenApplication clears the old model,
 * reads the source list, loads the target template and then opens each source to fill in its
 * details. Source numbers in cross-references are places in Sources, counted from 1, so removing a
 * source means renumbering the ones after it. A window is optional, and the steps that need one
 * are skipped without it. Two helpers serve the writing of the merged data: the choice of the next
 * source and the names of temporary applications.
 */
#include "merge/MergeModel.h"

#include <cmath>
#include <filesystem>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "merge/MergeFile.h"
#include "merge/MergeState.h"
#include "merge/XRef.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "select/JXselect.h"

namespace jxmerge {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kMissingSourceTitle = "JXMERGE - File not Found";
constexpr const char* kChangedTemplateTitle = "File Change Detected";
constexpr const char* kMissingTemplate = "The Jexline Merge Template does not exist";
constexpr int kFileNotFound = 53;
// The starting bound of the search in GetEarliestSource; a stamp has to be below it to be chosen
// at all.
constexpr double kNoStampAbove = 9.9E+99;

void ShowMissingSource(const AccessInfo& source) {
    ui::MsgBox("File " + source.TemplateAlias + " moved or Deleted." + kCrLf +
                   "The File: " + source.Filename + " Cannot be found." + kCrLf +
                   "Please make sure the file is present before opening the Merge Application",
               ui::vbOKOnly, kMissingSourceTitle);
}

bool AcceptChangedTemplate(const AccessInfo& source) {
    // Unattended, the safe answer is not to merge through references that may no longer fit.
    const int defaultButton = Merge().Interactive ? ui::vbDefaultButton1 : ui::vbDefaultButton2;
    return ui::MsgBox("The " + source.TemplateAlias +
                          " Application Template has been modified with a structure change since you last "
                          "saved the " +
                          kCrLf + source.Filename + " merge template." + kCrLf +
                          "This may cause reference errors to Target Template or cause the program to fail." +
                          kCrLf + "Do you wish to continue?",
                      ui::vbYesNo | defaultButton, kChangedTemplateTitle) == ui::vbYes;
}

// Whether an application exists is asked once an exchange of its files that a program ended mid-way
// is finished or undone: until then its template may wait under its aside name.
void FinishInterruptedExchange(const std::string& path) {
    jxaccess::RecoverFileSetExchange(jxaccess::ApplicationBaseOf(path));
}

// Opens the source in a selection engine of its own; nullptr when it does not exist.
std::shared_ptr<jxselect::JXselect> OpenSource(const AccessInfo& source) {
    FinishInterruptedExchange(source.Filename);
    auto select = jxselect::JXselect::Create();
    select->setFilename(source.Filename);
    select->setReadOnly(true);
    try {
        select->Initialize(false);
    } catch (const vb::Error& error) {
        // Only error 53 means that the source is missing and becomes nullptr. Other engine errors
        // pass to the caller, so they are not shown to the user as a moved or deleted file.
        if (error.Number() != kFileNotFound) throw;
        return nullptr;
    }
    if (!select->JXaccess() || !select->JXaccess()->FileExists()) return nullptr;
    return select;
}

// Decides what a variable number of this source means. Without a view it is the place in the
// application's own field list; with one it is the column's place in the view, so variable 3 may
// be a different field once the view changes.
void CopyVariables(AccessInfo& source, jxselect::JXselect& select) {
    Fields& fields = *source.Fields();
    if (vb::Trim(source.ViewName).empty()) {
        for (const jxaccess::FieldPtr& field : *select.JXaccess()->Fields()) fields.Add(*field);
        return;
    }
    select.LoadView(source.ViewName);
    const auto columns = select.ResultField();
    for (int32_t c = 1; c <= columns->Count(); ++c) fields.Add(*columns->Item(vb::Variant(c))->JXfield());
}

}  // namespace

void REsetSourceArrays() {
    TraceStart("REsetSourceArrays");
    AccessInfoCol& sources = Merge().Sources;
    while (sources.Count() > 0) sources.Remove(1);
}

void ResetTargetCount() {
    Merge().TargetCount = 0;
}

// Starts a target with just the date and time of the stamp. Their references use source number 0,
// which no listed source has, so removing a source leaves them alone.
void CreateNewTemplate() {
    TraceStart("CreateNewTemplate");
    MergeState& m = Merge();
    m.TargetCount = 2;
    m.TargetTitle = "Untitled";
    m.TargetFields.Resize(2);
    struct Fixed {
        const char* name;
        const char* xref;
    };
    const Fixed fixed[] = {{"Date", "0V1"}, {"Time", "0V2"}};
    for (int i = 1; i <= 2; ++i) {
        jxaccess::Field& f = *m.TargetFields(i);
        f.setName(fixed[i - 1].name);
        f.setLength(8);
        f.setFieldType("T");
        f.setXRef(fixed[i - 1].xref);
    }
}

LoadOutcome mAddTemplate(const std::string& filename, const std::string& viewName) {
    TraceStart("mAddTemplate", "Start : " + filename + " | " + viewName);
    AccessInfoCol& sources = Merge().Sources;
    // The source joins the list before it is loaded, because LoadAccessInfo fills the entry in
    // place. An entry that does not load is taken off the end again: with two sources present the
    // new one is number 3, and Remove(3) restores the list.
    AccessInfoPtr source = sources.Add(filename, "");
    source->TimeShift = 0;
    source->ViewName = viewName;
    const LoadOutcome outcome = LoadAccessInfo(*source);
    if (outcome != LoadOutcome::Loaded) sources.Remove(sources.Count());
    return outcome;
}

// Fills the title, version, record count and variables from the application itself. On Missing or
// Declined the entry stays in the list, only partly filled, and the caller decides what becomes of
// it; an unattended run also ends through Terminate_JXMerge.
LoadOutcome LoadAccessInfo(AccessInfo& source) {
    TraceStart("LoadAccessInfo");
    std::shared_ptr<jxselect::JXselect> select = OpenSource(source);
    if (!select) {
        ShowMissingSource(source);
        if (!Merge().Interactive) Terminate_JXMerge();
        return LoadOutcome::Missing;
    }
    jxaccess::JXaccess& access = *select->JXaccess();
    source.TemplateTitle = access.Title();
    // A version of 0 counts as 5. An application at version 5 then loads without a question, while
    // one at version 7 asks the user first.
    if (source.Version == 0) source.Version = 5;
    if (source.Version != access.Version()) {
        if (!AcceptChangedTemplate(source)) {
            access.CloseFile();
            if (!Merge().Interactive) Terminate_JXMerge();
            return LoadOutcome::Declined;
        }
        // The accepted version is kept in the source, so once the merge file is saved with it the
        // same change is not asked about again.
        source.Version = access.Version();
    }
    source.RecCount = access.RecordCount();
    // The variables are copied while the application is still open, since a view has to be loaded
    // through the same engine.
    CopyVariables(source, *select);
    access.CloseFile();
    return LoadOutcome::Loaded;
}

// Replaces the target variables with those of the template. On false the target may be half
// filled: a duplicate found at variable i leaves the earlier ones already copied and TargetCount
// set, so a caller must not go on with it.
bool LoadMergeFields() {
    TraceStart("LoadMergeFields");
    MergeState& m = Merge();
    FinishInterruptedExchange(m.TemplateFile);
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileReadOnly);
    access.OpenFile(vb::Variant(m.TemplateFile));
    if (!access.FileExists()) {
        ui::MsgBox(kMissingTemplate, ui::vbOKOnly | ui::vbExclamation, kProgramTitle);
        return false;
    }
    m.TargetTitle = access.Title();
    const auto& fields = *access.Fields();
    const int32_t count = fields.Count();
    m.TargetFields.ResizeEmpty(count);
    m.TargetCount = static_cast<int16_t>(count);
    for (int32_t i = 1; i <= count; ++i) {
        const jxaccess::Field& variable = *fields.Item(i);
        if (!vb::Trim(variable.XRef()).empty()) {
            // References are compared as whole texts, and blank ones may repeat. If variables 3
            // and 5 both hold "1V4", the check at i = 3 stops at j = 5 and names V5.
            for (int32_t j = 1; j <= count; ++j) {
                const jxaccess::Field& other = *fields.Item(j);
                if (j == i || other.XRef() != variable.XRef()) continue;
                ui::MsgBox("Duplicate Xref Detected in the V" + std::to_string(j) + "-" + other.Name() +
                               " variable in the merge template. Please open this template in JXSetup and "
                               "ensure that all xref values are unique or blank",
                           ui::vbOKOnly, kProgramTitle);
                return false;
            }
        }
        jxaccess::Field& target = *m.TargetFields(i);
        access.CopyField(variable, target);
        // A variable without a reference gets one made from its own number, such as "0C7" for
        // variable 7, so these defaults differ from each other.
        if (target.XRef().empty()) target.setXRef("0C" + std::to_string(i));
        if (target.XRef() == "0V0") m.IncludeSourceField = true;
    }
    access.CloseFile();
    return true;
}

// The reset has to come first, because ReadMergeFile appends to Sources. Loading stops at the
// first source that fails, which leaves the later ones listed but without variables, and the trees
// are filled only when everything has loaded.
bool OpenApplication() {
    TraceStart("OpenApplication");
    if (MergeWindow* window = CurrentWindow()) {
        window->ResetTrees();
    } else {
        REsetSourceArrays();
        ResetTargetCount();
    }
    ReadMergeFile();
    if (!LoadMergeFields()) return false;
    for (const AccessInfoPtr& source : Merge().Sources)
        if (LoadAccessInfo(*source) != LoadOutcome::Loaded) return false;
    if (MergeWindow* window = CurrentWindow()) window->FillTrees();
    return true;
}

// Takes the source out and repairs the references of all target variables. After removing source
// 2, an item "1V3" stays, "2V5" is dropped and "3V7" becomes "2V7". The variables themselves
// remain, even one that has no item left.
void RemoveArrTemplate(int16_t sourceNo) {
    TraceStart("RemoveArrTemplate");
    MergeState& m = Merge();
    m.Sources.Remove(sourceNo);
    for (int32_t i = 1; i <= m.TargetCount; ++i) {
        jxaccess::Field& variable = *m.TargetFields(i);
        const CountedList items = SplitXRef(variable.XRef());
        CountedList kept;
        // Items are counted from 1, so index 0 holds a placeholder, which the count below leaves
        // out.
        kept.items.emplace_back();
        for (int k = 1; k <= items.count; ++k) {
            std::string item = items.Item(k);
            const int16_t s = SourceNoOf(item);
            if (s == sourceNo) continue;
            if (s > sourceNo) item = std::to_string(s - 1) + "V" + std::to_string(XRefVariableNo(item));
            kept.items.push_back(item);
        }
        kept.count = static_cast<int16_t>(kept.items.size() - 1);
        variable.setXRef(JoinXRef(kept));
    }
}

// Counts items, not variables: a target variable that takes two variables of this source adds 2.
int16_t GetAccessRefCount(int16_t sourceNo) {
    TraceStart("GetAccessRefCount");
    MergeState& m = Merge();
    int16_t count = 0;
    for (int32_t i = 1; i <= m.TargetCount; ++i) {
        const CountedList items = SplitXRef(m.TargetFields(i)->XRef());
        for (int k = 1; k <= items.count; ++k)
            if (SourceNoOf(items.Item(k)) == sourceNo) ++count;
    }
    return count;
}

// Has the window remove each reference to the source, starting after the date and time variables.
// Without a window nothing changes.
void RemoveAllReferences(int16_t sourceNo) {
    TraceStart("RemoveAllReferences");
    MergeState& m = Merge();
    MergeWindow* window = CurrentWindow();
    if (!window) return;
    int32_t i = 3;
    while (i <= m.TargetCount) {
        const CountedList items = SplitXRef(m.TargetFields(i)->XRef());
        bool removed = false;
        for (int k = 1; k <= items.count && !removed; ++k) {
            if (SourceNoOf(items.Item(k)) != sourceNo) continue;
            // A variable with several items passes a second key made from its first one: for "1V4"
            // and "2V3", removing source 2 calls Remove_Field("2V3", "P1V4"). A sole item passes
            // an empty key.
            window->Remove_Field(items.Item(k), items.count > 1 ? "P" + items.Item(1) : "");
            removed = true;
        }
        // The index moves on only when nothing was removed. A removal may bring the next variable
        // to this place or leave further items here, so the place is read again; the loop relies
        // on Remove_Field taking the item away.
        if (!removed) ++i;
    }
}

PropertiesFill PropertiesFillOf(const AccessInfo& source, int16_t sourceNo) {
    PropertiesFill fill;
    fill.sourceNo = sourceNo;
    fill.alias = source.TemplateAlias;
    fill.path = source.Filename;
    fill.title = source.TemplateTitle;
    fill.sign = source.TimeShift < 0 ? "-" : "+";
    // The shift is rounded to whole seconds once, before it is split, so no part can show 60. A
    // shift of -1.0625 days gives "-" and 91800 seconds: 1 day, 1 hour, 30 minutes, 0 seconds.
    const auto total = static_cast<int64_t>(std::llround(std::fabs(source.TimeShift) * 86400.0));
    fill.days = static_cast<int32_t>(total / 86400);
    fill.hours = static_cast<int32_t>(total % 86400 / 3600);
    fill.minutes = static_cast<int32_t>(total % 3600 / 60);
    fill.seconds = static_cast<int32_t>(total % 60);
    return fill;
}

void LoadProperties(int16_t sourceNo) {
    TraceStart("LoadProperties");
    const PropertiesFill fill = PropertiesFillOf(*Merge().Sources.Item(sourceNo), sourceNo);
    if (MergeWindow* window = CurrentWindow()) window->ShowProperties(fill);
}

// Empties the target variables in either mode, but unloads the window only in an interactive run.
// It returns normally, so callers still have to return their own outcome.
void Terminate_JXMerge() {
    TraceStart("Terminate_JXMerge");
    MergeState& m = Merge();
    m.TargetFields.ResizeEmpty(0);
    if (m.Interactive)
        if (MergeWindow* window = CurrentWindow()) window->Unload();
}

void Reset_JXMERGE() {
    TraceStart("Reset_JXMERGE");
    Merge().TargetFields.ResizeEmpty(0);
    if (MergeWindow* window = CurrentWindow()) window->CreateNewApplication();
}

// Gives a path in the temporary directory without an extension, to which the caller adds its own.
// A file already there under the generated name is deleted, and the last four characters, a point
// and three letters, are cut off.
std::string GetTempBaseName(const std::string& prefix) {
    const std::string name = files::tempFileName(std::filesystem::temp_directory_path().string(), prefix);
    if (files::exists(name)) files::deleteFile(name);
    return name.substr(0, name.size() - 4);
}

// Picks the source whose current record comes first. A stamp of -1 marks a source with no record
// left, and a result of -1 means that all are used up, which ends the merge loop. Index 0 is not a
// source and is skipped.
int16_t GetEarliestSource() {
    const std::vector<double>& stamps = Merge().SourceStamps;
    int16_t best = -1;
    double bestStamp = kNoStampAbove;
    for (size_t s = 1; s < stamps.size(); ++s) {
        // The strict comparison gives equal stamps to the lowest source number: with 10.5, 10.25
        // and 10.25 for sources 1 to 3, source 2 is chosen and source 3 waits for a later call.
        if (stamps[s] != -1 && stamps[s] < bestStamp) {
            bestStamp = stamps[s];
            best = static_cast<int16_t>(s);
        }
    }
    return best;
}

}  // namespace jxmerge
