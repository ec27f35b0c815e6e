// The record conversion of a template save against a plain copy of the same data file, measured in
// one run: 100,000 records of 20 variables, one moved, one added, one retyped, none calculated.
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

namespace {

constexpr int64_t kRecords = 100000;

// The new layout in the editor's array and its empty temporary application.
jxappl::EditorState NewLayout(const std::string& app, const std::string& tempBase) {
    jxappl::EditorState state;
    state.objJXaccess->OpenFile(vb::Variant(app));
    state.arrVariables = {nullptr};
    for (const jxaccess::FieldPtr& field : *state.objJXaccess->Fields()) state.arrVariables.push_back(field);
    std::swap(state.arrVariables[3], state.arrVariables[4]);
    state.arrVariables[19]->setFieldType("N");
    auto added = std::make_shared<jxaccess::Field>();
    added->setName("Added");
    added->setFieldType("N");
    added->setLength(6);
    state.arrVariables.push_back(added);
    jxaccess::JXaccess created;
    created.setOpenMode(jxaccess::FileCreate);
    for (size_t i = 1; i < state.arrVariables.size(); ++i) {
        const jxaccess::Field& v = *state.arrVariables[i];
        created.CopyField(v, *created.Fields()->Add(v.Name(), v.FieldType(), v.Length(), v.Decimals()));
    }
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
        jxappl::EditorState layout = NewLayout(app, tempBase);
        // The median of a few copies: one copy of a cached file is short enough to be noisy.
        std::vector<double> copies;
        for (int i = 0; i < 5; ++i) {
            std::filesystem::remove(folder + "copy.jxd");
            copies.push_back(jxbench::Seconds([&] { files::copyFile(app + ".jxd", folder + "copy.jxd"); }));
        }
        std::sort(copies.begin(), copies.end());
        copy = copies[2];
        convert = jxbench::Seconds([&] { jxappl::ModifyJXD(layout, progress, app + ".JXT", tempBase); });
        // The same conversion with one record out of date order, sorted on the user's Yes.
        {
            jxaccess::JXaccess edit;
            edit.setOpenMode(jxaccess::FileUpdate);
            edit.OpenFile(vb::Variant(app));
            edit.GetRecord(vb::Variant(1));
            edit.setValue(vb::Variant(1), vb::Variant(std::string("2030-01-01")));
            edit.PutRecord(vb::Variant(1));
            edit.CloseFile();
        }
        layout = NewLayout(app, tempBase);
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
        sorted =
            jxbench::Seconds([&] { jxappl::ModifyJXD(layout, progress, app + ".JXT", tempBase); }) - convert;
    }
    state.counters["records_per_s"] = static_cast<double>(kRecords) / convert;
    state.counters["convert_s"] = convert;
    state.counters["copy_s"] = copy;
    state.counters["x_copy"] = convert / copy;
    state.counters["sort_s"] = sorted;
    std::filesystem::remove_all(std::filesystem::path(app).parent_path());
}
BENCHMARK(BM_ModifyJXDAgainstCopy)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
