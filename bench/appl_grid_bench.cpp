// The Grid View of a 255-variable application filled and saved (every row validated and written
// back) against computing its 255 x 41 cell texts alone, measured in one run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/RatioCompare.h"
#include "bench/Seconds.h"
#include "engine/Fields.h"
#include "platform/ui/Ui.h"
#include "setup/appl/GridEngine.h"
#include "setup/appl/VarListEngine.h"
#include "setup/appl/qt/ApplStart.h"

namespace {

// Counts Date and Time too, so the loop in Fill adds 253 fields, Var3 to Var255, each number
// matching the field's position.
constexpr int kVariables = 255;

// Date and time, then numeric variables with a range and fixed limits, and a few of each other type.
void Fill(jxappl::EditorState& state) {
    const auto fields = state.objJXaccess->Fields();
    fields->Clear();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    const char* types[] = {"N", "N", "N", "A", "C", "T", "P"};
    for (int n = 3; n <= kVariables; ++n) {
        // The types repeat every seven fields: 3 % 7 picks "A" for Var3, 6 % 7 picks "P" for Var6,
        // and Var7 to Var9 are "N".
        const std::string type = types[n % 7];
        auto field = fields->Add("Var" + std::to_string(n), type, 8, 2);
        field->setRules("");
        if (type == "N") {
            // The fixed limits, -50 to 900, lie inside the range, -100 to 1000.
            field->setMaximum(1000);
            field->setMinimum(-100);
            field->setUSLflag("F");
            field->setUSL(900);
            field->setLSLflag("F");
            field->setLSL(-50);
        }
        if (type == "A") field->setAvgCount(4);
        if (type == "C") field->setCalculation("V3+V4");
        if (type == "P") {
            field->setPopup("list.ypt");
            field->setKeyID(1);
            field->setCompData(1);
        }
    }
    jxappl::Load_Array(state);
}

void BM_GridSetupAndSaveAgainstCellTexts(benchmark::State& state) {
    jxbench::OffscreenApp();
    ui::headless::SetQuiet(true);
    jxappl::qt::ApplEditor editor;
    // The window is built on the editor's own state, engine and pages, so it comes first and is
    // then handed back to the pages.
    editor.window =
        std::make_unique<jxappl::qt::frmJXApplications>(editor.state, editor.engine, editor.pages);
    editor.pages.SetWindow(*editor.window);
    editor.saveWindows.SetWindow(*editor.window);
    Fill(editor.state);
    std::vector<jxappl::GridRowTexts> saved;
    bool savedOk = true;
    jxbench::Compare(
        state,
        [&] {
            // Rows count from 1, so the extra element keeps index r for row r and leaves slot 0
            // empty.
            saved.assign(kVariables + 1, {});
            for (int r = 1; r <= kVariables; ++r)
                saved[static_cast<size_t>(r)] =
                    jxappl::RowTexts(*editor.state.arrVariables[static_cast<size_t>(r)], r);
            benchmark::DoNotOptimize(saved.data());
        },
        [&] {
            editor.pages.Setup_Grid();
            // Save_Grid stands before && so that it still runs after an earlier failure and each
            // iteration times the same work.
            savedOk = editor.pages.Save_Grid() && savedOk;
        });
    // Splits the subject's time into its two halves, averaged over 50 passes outside the timed
    // iterations: 0.5 s in total gives 10 ms.
    double setup = 0, save = 0;
    for (int k = 0; k < 50; ++k) {
        setup += jxbench::Seconds([&] { editor.pages.Setup_Grid(); });
        save += jxbench::Seconds([&] { editor.pages.Save_Grid(); });
    }
    state.counters["setup_ms"] = setup / 50 * 1e3;
    state.counters["save_ms"] = save / 50 * 1e3;
    if (!savedOk) state.SkipWithError("a row of the fixture failed validation");
}
BENCHMARK(BM_GridSetupAndSaveAgainstCellTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
