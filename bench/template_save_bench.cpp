// The record conversion of a template save against a plain copy of the same data file, measured in
// one run: 100,000 records of 20 variables, one moved, one added, one retyped, none calculated. And a
// whole save with its records (template, conversion, views, script and the commit) against the
// conversion alone of the same layout.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/Seconds.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "setup/appl/EditorState.h"
#include "setup/appl/RecordConversion.h"
#include "setup/appl/TemplateEngine.h"

namespace {

constexpr int64_t kRecords = 100000;

// One variable moved, one retyped, one added.
void ChangeLayout(jxappl::VariableArray& variables) {
    // The array counts from 1, with a null entry at 0. After Date and Time come 14 numeric fields
    // at 3 to 16 and four text fields at 17 to 20. The swap therefore exchanges the first two
    // numeric fields, and entry 19 is a text field turned numeric. The added field becomes entry
    // 21.
    std::swap(variables[3], variables[4]);
    variables[19]->setFieldType("N");
    auto added = std::make_shared<jxaccess::Field>();
    added->setName("Added");
    added->setFieldType("N");
    added->setLength(6);
    variables.push_back(added);
}

// The new layout in the editor's array and its empty temporary application.
jxappl::EditorState NewLayout(const std::string& app, const std::string& tempBase) {
    jxappl::EditorState state;
    // The application stays open in the returned state, while the temporary one is closed before
    // returning.
    state.objJXaccess->OpenFile(vb::Variant(app));
    state.arrVariables = {nullptr};
    // The array shares its Field objects with the open application, so the retyping in
    // ChangeLayout also shows in that application's fields in memory. Opening it anew in each call
    // gives unchanged fields to start from.
    for (const jxaccess::FieldPtr& field : *state.objJXaccess->Fields()) state.arrVariables.push_back(field);
    ChangeLayout(state.arrVariables);
    jxaccess::JXaccess created;
    created.setOpenMode(jxaccess::FileCreate);
    // Counting starts at 1 to skip the null entry, which the dereference below could not survive.
    // Add passes name, type, length and decimals, and CopyField then takes the source field as a
    // whole.
    for (size_t i = 1; i < state.arrVariables.size(); ++i) {
        const jxaccess::Field& v = *state.arrVariables[i];
        created.CopyField(v, *created.Fields()->Add(v.Name(), v.FieldType(), v.Length(), v.Decimals()));
    }
    // Opening in create mode writes the new layout under tempBase, and closing at once leaves it
    // without records, ready for the conversion to fill.
    created.OpenFile(vb::Variant(tempBase));
    created.CloseFile();
    return state;
}

void BM_ModifyJXDAgainstCopy(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string app = jxbench::WriteApplication("jx_template_save_bench", kRecords, 14, 4);
    const std::string folder = std::filesystem::path(app).parent_path().string() + "/";
    const std::string tempBase = folder + "$bench";
    ui::Progress progress;
    double convert = 0, copy = 0, sorted = 0;
    for (auto _ : state) {
        // The layout is prepared outside the timed calls, so opening the application and creating
        // the temporary one do not count as conversion.
        jxappl::EditorState layout = NewLayout(app, tempBase);
        // The median of a few copies: one copy of a cached file is short enough to be noisy.
        std::vector<double> copies;
        for (int i = 0; i < 5; ++i) {
            // The last copy is deleted first, outside the timing, so every pass writes a new file
            // instead of meeting an existing one.
            std::filesystem::remove(folder + "copy.jxd");
            copies.push_back(jxbench::Seconds([&] { files::copyFile(app + ".jxd", folder + "copy.jxd"); }));
        }
        std::sort(copies.begin(), copies.end());
        // The third of five sorted times is the median, so one or two slow copies do not move it:
        // 4, 5, 5, 6 and 30 ms give 5 ms.
        copy = copies[2];
        convert = jxbench::Seconds([&] { jxappl::ModifyJXD(layout, progress, app + ".JXT", tempBase); });
        // The same conversion with one record out of date order, sorted on the user's Yes.
        {
            jxaccess::JXaccess edit;
            edit.setOpenMode(jxaccess::FileUpdate);
            edit.OpenFile(vb::Variant(app));
            // Only the date of record 1 changes. Moved to 2030, it comes after the records that
            // follow it, which breaks the date order. The file is closed before NewLayout opens it
            // again.
            edit.GetRecord(vb::Variant(1));
            edit.setValue(vb::Variant(1), vb::Variant(std::string("2030-01-01")));
            edit.PutRecord(vb::Variant(1));
            edit.CloseFile();
        }
        // The first conversion has already used the temporary application, so the layout and an
        // empty target are built again.
        layout = NewLayout(app, tempBase);
        // The answer is queued before the call, because the question comes up while ModifyJXD is
        // running.
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
        // Subtracting the ordinary conversion leaves just the extra time for the sort: 0.9 s in
        // all against 0.6 s gives 0.3 s.
        sorted =
            jxbench::Seconds([&] { jxappl::ModifyJXD(layout, progress, app + ".JXT", tempBase); }) - convert;
    }
    // The times are overwritten in each pass, not summed, so they are reported without dividing by
    // the iterations. The benchmark is registered for a single iteration.
    state.counters["records_per_s"] = static_cast<double>(kRecords) / convert;
    state.counters["convert_s"] = convert;
    state.counters["copy_s"] = copy;
    state.counters["x_copy"] = convert / copy;
    state.counters["sort_s"] = sorted;
    std::filesystem::remove_all(std::filesystem::path(app).parent_path());
}
BENCHMARK(BM_ModifyJXDAgainstCopy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A window and pages that show nothing and answer as a user keeping the data would.
class QuietWindow : public jxappl::EditorWindow {
public:
    std::string ScriptText() const override { return {}; }
    void SetScriptText(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void SetDirty(bool) override {}
    void SetBusy(bool) override {}
    int CurrentPage() const override { return 0; }
    void SelectTab(int) override {}
    void Load_App_Settings() override {}
    void ShowSettingsPage() override {}
    void ClearSourceField() override {}
    // If the save fails and asks what to do, the answer is Cancel, so the run needs no user.
    jxappl::SaveFailChoice dlgSaveFail(const jxappl::SaveFailForm&) override {
        return jxappl::SaveFailChoice::Cancel;
    }
    void dlgDataSave(const std::string&) override {}
};

class QuietPages : public jxappl::VariablePages {
public:
    // Only a reference is kept, so the state must outlive the pages. The benchmark declares the
    // editor first, which means it is destroyed last.
    explicit QuietPages(jxappl::EditorState& state) : state_(state) {}
    void Load_Array() override {
        // The array restarts with its null entry 0, so a second load replaces the fields instead
        // of adding them twice. ChangeLayout depends on this numbering, the same as in NewLayout.
        state_.arrVariables.assign(1, nullptr);
        for (const jxaccess::FieldPtr& field : *state_.objJXaccess->Fields())
            state_.arrVariables.push_back(field);
    }
    void Load_Variables() override {}
    void Display_Variable(int) override {}
    void Enable_JXSETUP() override {}
    void Disable_JXSETUP() override {}
    void Setup_Grid() override {}
    // Save_Grid and Validate both report success, so neither of them holds up the save.
    bool Save_Grid() override { return true; }
    void Print_Grid() override {}
    bool HoldsSourceField() const override { return false; }
    bool Validate() override { return true; }
    void SelectVariableRow(int) override {}

private:
    jxappl::EditorState& state_;
};

// A fifth of the records used above, so the seconds of the two benchmarks cannot be compared
// directly. The ratio here sets a save and a conversion of the same 20,000 records against each
// other.
constexpr int64_t kSavedRecords = 20000;

void BM_SaveWithDataAgainstConversion(benchmark::State& state) {
    ui::headless::SetQuiet(true);
    const std::string app = jxbench::WriteApplication("jx_template_whole_save_bench", kSavedRecords, 14, 4);
    const std::string folder = std::filesystem::path(app).parent_path().string() + "/";
    ui::Progress progress;
    double save = 0, convert = 0;
    for (auto _ : state) {
        jxappl::EditorState layout = NewLayout(app, folder + "$conversion");
        convert = jxbench::Seconds(
            [&] { jxappl::ModifyJXD(layout, progress, app + ".JXT", folder + "$conversion"); });
        // The files of the separate conversion are deleted before the save begins, so they neither
        // collide with its own work nor stay in the folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("$conversion"))
                std::filesystem::remove(entry.path());

        jxappl::EditorState editor;
        QuietWindow window;
        QuietPages pages(editor);
        // The engine works on the editor, pages and window declared just above, so they have to be
        // built before it and live longer.
        jxappl::mJXT_Engine engine(editor, pages, window, nullptr);
        editor.ApplicationFile = app + ".jxt";
        editor.ApplicationFolder = folder;
        // Loading needs the file and folder set above, and it must come before ChangeLayout, which
        // indexes into the loaded variables.
        engine.Load_JXT();
        ChangeLayout(editor.arrVariables);
        // ChangeLayout edits the array directly, so the flag for a changed structure is set by
        // hand. The second flag asks for the records to be saved along with the template.
        editor.StructureChanged = true;
        editor.SaveDataWithTemplate = true;
        bool saved = false;
        save = jxbench::Seconds([&] { saved = engine.Write_JXT(editor.ApplicationFile); });
        // The result is checked outside the timed call. A refused save marks the benchmark as
        // failed, so its short time is not taken for a real one.
        if (!saved) state.SkipWithError("the save did not go through");
    }
    state.counters["save_s"] = save;
    state.counters["convert_s"] = convert;
    // A value of 1.5 would mean that the whole save takes half as long again as the conversion
    // alone.
    state.counters["save_x_convert"] = save / convert;
    std::filesystem::remove_all(std::filesystem::path(app).parent_path());
}
BENCHMARK(BM_SaveWithDataAgainstConversion)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
