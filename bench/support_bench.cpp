// Listing a folder of templates for the file packer against what the listing cannot avoid: opening
// each template read-only, loading its views directory and closing it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Seconds.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/fs/Path.h"
#include "support/Inventory.h"

namespace {

constexpr int kTemplates = 1000;
constexpr int kVariables = 10;
constexpr int kViews = 5;

std::string MakeFolder() {
    // Anything left from an earlier run is removed, so the listing sees just the templates made
    // here. The path is returned without a closing slash; OpenEach adds its own.
    const auto folder = std::filesystem::temp_directory_path() / "jx_support_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int t = 1; t <= kTemplates; ++t) {
        const std::string base = (folder / ("LINE" + std::to_string(t))).string();
        jxaccess::JXaccess a;
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        // Date and Time are fields 1 and 2, so counting from 3 to kVariables adds eight numeric
        // fields, Value3 to Value10, for ten in all.
        for (int v = 3; v <= kVariables; ++v) fields->Add("Value" + std::to_string(v), "N", 7, 2);
        // The fields are in place and the mode is set before OpenFile, since opening in create
        // mode is what makes the application.
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(base));
        for (int16_t no = 1; no <= kViews; ++no) {
            a.Views()->Add("View " + std::to_string(no), no);
            // Each view number gets a small file of its own, .V1 to .V5, to go with its directory
            // entry.
            std::ofstream(base + ".V" + std::to_string(no)) << "view";
        }
        // The directory is saved while the application is still open; after CloseFile there would
        // be no open template to save it for.
        a.SaveViewsDirectory();
        a.CloseFile();
    }
    return folder.string();
}

void OpenEach(const std::string& folder) {
    // One object serves all templates, so each must be closed before the next is opened. FindFiles
    // returns bare names, which is why the folder is put in front again.
    jxaccess::JXaccess a;
    for (const std::string& name : files::FindFiles(folder + "/*.jxt")) {
        a.OpenFile(vb::Variant(folder + "/" + name));
        a.LoadViewsDirectory();
        a.CloseFile();
    }
}

void BM_ListFolder(benchmark::State& state) {
    const std::string folder = MakeFolder();
    double listing = 0, opening = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        opening += jxbench::Seconds([&] { OpenEach(folder); });
        listing += jxbench::Seconds([&] {
            // The inventory is created inside the timed block, so each iteration fills an empty
            // one, and its construction and destruction count as part of the listing.
            support::Inventory inventory;
            inventory.Load_Grid(folder);
            rows = inventory.Rows().size();
        });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["listing_ms"] = listing * 1e3 / n;
    state.counters["open_ms"] = opening * 1e3 / n;
    state.counters["x_open"] = listing / opening;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListFolder)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
