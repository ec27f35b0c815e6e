/*
 * Carries each view of the old template over to the variable numbering of the new one. ModifyViews
 * opens both templates, builds one NumberMap from the editor's variables, and then loads,
 * renumbers and writes the views one at a time. UpdateView pushes the summary, the filters and the
 * columns through that map, dropping what refers to a deleted variable, and RefreshColumnField
 * merges the new variable definitions into the surviving columns. The map relies on VariableNo in
 * the editor state still holding the old numbers, while the array position gives the new one.
 */
#include "setup/appl/ViewUpdate.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "select/JXselect.h"
#include "select/ViewFiles.h"
#include "setup/appl/SaveFileOps.h"

namespace jxappl {
namespace {

constexpr const char* kViewUpdateModule = "mJXT_Engine";
constexpr const char* kUpdatingViews = "Updating Views:";
constexpr const char* kUpdatingView = "Updating View: ";
constexpr const char* kPivotMarker = "[*]";
// SumBy values above this one name a variable: 13 stands for variable 3. Values up to and
// including 10 name none and pass through an update untouched.
constexpr int kFirstVariableSummary = 10;
constexpr int32_t kSubscriptOutOfRange = 9;
constexpr int32_t kPathFileAccessError = 75;

// The column's variable definition refreshed from the new template: true when it is refreshed
// only where the view kept the old template's value.
struct Refresh {
    std::string_view property;
    // When false, the new template's value replaces the view's own without any comparison.
    bool ifUnchanged;
};
constexpr std::array<Refresh, 41> kRefreshed = {{
    {"Name", true},        {"XRef", true},         {"FieldType", true}, {"Length", true},
    {"Decimals", true},    {"Sample", true},       {"Required", true},  {"ReportType", true},
    {"LimitMethod", true}, {"TargetMethod", true}, {"Maximum", true},   {"USL", true},
    {"USLflag", true},     {"UCL", true},          {"UCLflag", true},   {"UWL", true},
    {"UWLflag", true},     {"TGT", true},          {"TGTflag", true},   {"LWL", true},
    {"LWLflag", true},     {"LCL", true},          {"LCLflag", true},   {"LSL", true},
    {"LSLflag", true},     {"Minimum", true},      {"Rules", true},     {"InputFile", false},
    {"OutputFile", false}, {"Units", true},        {"Category", true},  {"HelpFile", false},
    {"Relation", false},   {"AvgCount", false},    {"Range", false},    {"Calculation", false},
    {"UpperCase", false},  {"Popup", false},       {"Lookup", false},   {"CompData", false},
    {"KeyID", false},
}};

void Trace(const std::string& message) {
    trace::DebugPrint(kViewUpdateModule, "ModifyViews", message);
}

// Maps an old variable number to its new position, with 0 for a variable that is gone. If old
// variables 1, 2 and 3 lose number 2, the array holds VariableNo 1 and 3, so 1 gives 1, 2 gives 0
// and 3 gives 2.
class NumberMap {
public:
    // One slot more than the old count lets an old number serve directly as the index. Slot 0
    // stays 0, so "no variable" maps to itself.
    explicit NumberMap(const EditorState& state, int oldCount)
        : numbers_(static_cast<size_t>(oldCount) + 1, 0) {
        for (int i = 1; i <= UBound(state.arrVariables); ++i) {
            const int v = state.arrVariables[static_cast<size_t>(i)]->VariableNo();
            // A variable whose number lies outside the old range has no old counterpart and gets
            // no entry. Should two variables carry the same old number, the later one wins.
            if (v > 0 && v <= oldCount) numbers_[static_cast<size_t>(v)] = static_cast<int16_t>(i);
        }
    }
    // A number the old template never had is no number this view may hold.
    int16_t operator()(int old) const {
        // The throw is a vb::Error, so inside ModifyViews it lands in the catch that copies the
        // view unchanged.
        if (old < 0 || old >= static_cast<int>(numbers_.size()))
            throw vb::Error(kSubscriptOutOfRange, kViewUpdateModule, "Subscript out of range");
        return numbers_[static_cast<size_t>(old)];
    }

private:
    std::vector<int16_t> numbers_;
};

// A three-way merge of view, old template and new template. If Length was 8 and is now 12, a
// column still at 8 becomes 12, while a column the view had set to 10 keeps its 10.
void RefreshColumnField(jxaccess::Field& column, const jxaccess::Field& oldField,
                        const jxaccess::Field& newField) {
    for (const Refresh& r : kRefreshed) {
        const vb::Variant mine = column.Get(r.property);
        if (!r.ifUnchanged || mine.storage() == oldField.Get(r.property).storage())
            column.Let(r.property, newField.Get(r.property));
    }
}

void UpdateView(jxselect::JXselect& select, const EditorState& state, const NumberMap& newVarNo,
                jxaccess::JXaccess& oldApp, jxaccess::JXaccess& newApp) {
    bool lostSummary = false;
    // With variable 2 deleted, SumBy 13 gives 3, which moves to 2 and is stored as 12. SumBy 12
    // gives 2, which maps to 0, so the summary is cleared and the columns are renamed below.
    const int d = select.SumBy() - kFirstVariableSummary;
    if (d >= 1) {
        const int16_t moved = newVarNo(d);
        lostSummary = moved < 1;
        select.setSumBy(static_cast<int16_t>(lostSummary ? 0 : moved + kFirstVariableSummary));
    }
    auto where = select.Where();
    // Counting down keeps the rows still to be visited at their numbers when one is removed.
    for (int32_t row = where->Count(); row >= 1; --row) {
        auto filter = where->Item(row);
        filter->Variable = newVarNo(filter->Variable);
        if (filter->Variable == 0) where->Remove(vb::Variant(row));
    }
    auto columns = select.ResultField();
    for (int32_t c = columns->Count(); c >= 1; --c) {
        auto column = columns->Item(c);
        const int old = column->RawField;
        const int16_t moved = newVarNo(old);
        if (moved > 0) {
            jxaccess::Field& field = *column->JXfield();
            std::string name = field.Name();
            // The pivot variable is mapped separately from the column's own, since it can be
            // deleted while the column survives.
            const int16_t pivot = column->PivotField > 0 ? newVarNo(column->PivotField) : int16_t{0};
            if (column->PivotField > 0 && pivot == 0) {
                const size_t p = name.find(kPivotMarker);
                if (p != std::string::npos) {
                    // The marker is three characters long: "Mean[*]_Temp" leaves "_Temp", and
                    // dropping the underscore gives "Temp".
                    name = name.substr(p + 3);
                    if (name.starts_with("_")) name.erase(0, 1);
                }
            }
            column->PivotField = pivot;
            const std::string& variableName = state.arrVariables[static_cast<size_t>(moved)]->Name();
            if (lostSummary) {
                const size_t p = name.find(kPivotMarker);
                // Without a summary, a plain column goes back to its variable's name. A pivoted
                // one keeps everything up to the marker, so "Mean[*]_Old" becomes "Mean[*]_"
                // followed by the variable's name.
                if (column->PivotField < 1)
                    name = variableName;
                else if (p != std::string::npos)
                    name = name.substr(0, p + 3) + "_" + variableName;
            }
            // The name must be set before the refresh, which compares it with the old template's
            // name: a column still called by the old name then takes the new one.
            field.setName(name);
            RefreshColumnField(field, *oldApp.Fields()->Item(old), *newApp.Fields()->Item(moved));
        }
        column->RawField = moved;
        if (moved == 0) columns->Remove(vb::Variant(c));
    }
}

std::string ViewError(const std::string& description, const std::string& name) {
    return "Error : " + description + "\r\nError Processing View: " + name +
           " ... changes to this view will be ignored.";
}

}  // namespace

void ModifyViews(const EditorState& state, ui::Progress& progress, const std::string& oldTemplate,
                 const std::string& newTemplate) {
    Trace("Start " + newTemplate);
    // Cuts the four characters of ".JXT", so both paths must carry that extension; the view files
    // share the base name.
    const std::string oldPath = oldTemplate.substr(0, oldTemplate.size() - 4);
    const std::string newPath = newTemplate.substr(0, newTemplate.size() - 4);
    jxaccess::JXaccess oldApp;
    oldApp.OpenFile(vb::Variant(oldTemplate));
    jxaccess::JXaccess newApp;
    newApp.setOpenMode(jxaccess::FileUpdate);
    newApp.OpenFile(vb::Variant(newTemplate));
    oldApp.LoadViewsDirectory();
    const int32_t entries = oldApp.Views()->Count();
    progress.ShowRange(kUpdatingViews, 0, entries);
    ui::DoEvents();
    Trace("Search for Changes");
    const NumberMap newVarNo(state, oldApp.Fields()->Count());
    Trace("Updating Views");
    std::shared_ptr<jxselect::JXselect> select;
    for (int32_t a = 1; a <= entries; ++a) {
        Trace(std::to_string(a));
        const auto view = oldApp.Views()->Item(vb::Variant(a));
        const std::string number = std::to_string(view->No());
        const std::string source = oldPath + ".v" + number;
        const std::string target = newPath + ".V" + number;
        // Releases the previous view before the file test, so a skipped entry leaves nothing
        // behind and the close after the loop concerns the last entry at most.
        select.reset();
        if (!savefiles::Exists(source)) continue;
        progress.SetCaption(kUpdatingView + view->Name());
        progress.SetValue(a);
        ui::DoEvents();
        // Only loading and updating are covered here. The target is not yet touched at this point,
        // so the fallback can simply copy the old file.
        try {
            select = jxselect::JXselect::Create();
            select->setFilename(oldTemplate);
            select->Initialize(false);
            select->LoadView(view->Name());
            UpdateView(*select, state, newVarNo, oldApp, newApp);
        } catch (const vb::Error& e) {
            ui::MsgBox(ViewError(e.Description(), view->Name()), ui::vbOKOnly);
            savefiles::Copy(source, target);
            continue;
        }
        // Removing an earlier target first makes the existence test below prove that this write
        // produced the file.
        savefiles::Delete(target);
        // Written as SaveView writes it, but a failure stops the save with the error of the write
        // (SaveView would tell of it and go on, and without its file the commit would drop the view).
        select->JXaccess()->LoadViewsDirectory();
        jxselect::WriteViewFile(*select->JXaccess(), view->Name(), newPath);
        if (!savefiles::Exists(target))
            throw vb::Error(kPathFileAccessError, kViewUpdateModule, "Path/File access error");
    }
    progress.SetValue(entries);
    if (select) select->JXaccess()->CloseFile();
    select.reset();
    oldApp.CloseFile();
    newApp.CloseFile();
    ui::DoEvents();
    progress.Unload();
    Trace("Finished");
}

}  // namespace jxappl
