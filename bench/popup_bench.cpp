// The popup's load and save on a 3-level popup of 30 answers per parent (27,930 answers) and the
// import of a 3-level sheet, each against the plain file work it cannot avoid, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Seconds.h"
#include "platform/dbase/Index.h"
#include "platform/dbase/Table.h"
#include "platform/ui/Ui.h"
#include "platform/xlsx/Workbook.h"
#include "popup/ExcelEditor.h"
#include "popup/ExcelImport.h"
#include "popup/PopupClass.h"
#include "popup/PopupKeys.h"

namespace {

using jxbench::Seconds;

// Three levels of 30 give 30 + 900 + 27,000 = 27,930 answers. The number has to stay below 100,
// because a key has two digits for each level.
constexpr int kPerParent = 30;

// 7 gives "07" and 30 gives "30". The fixed width matters: SavedPopup::Add works out an answer's
// level from the length of its key.
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The editor's save, in its order.
void WriteTree(popup::PopupClass& popup, popup::PopupItems& items) {
    // Depth first, with a parent written ahead of its children: 01, 0101, 010101, 010102 and so
    // on.
    for (const auto& item : items) {
        popup.WritePopupRecord(*item);
        WriteTree(popup, *item->Children());
    }
}

// The index is made once every record is written, and the close comes last. The fixture uses this
// sequence to create its files, and BM_SavePopup times the same one.
void Save(popup::PopupClass& popup) {
    popup.WriteTemplate();
    popup.SavePopup();
    WriteTree(popup, *popup.Items());
    popup.MakeIndex();
    popup.SaveClose();
}

// An editor that only lists the Data View's rows for the export.
class BenchEditor : public popup::ExcelEditor {
public:
    // The answers are constants and the load and save calls do nothing, so an import timed with
    // this editor includes no work on a real control.
    bool Opening() const override { return true; }
    bool DataChanged() const override { return false; }
    void SetDataChanged(bool) override {}
    bool DesignViewSelected() const override { return false; }
    bool DataViewSelected() const override { return true; }
    bool ValidateDesign() override { return true; }
    void SaveDesign() override {}
    void LoadDesignLists() override {}
    void LoadDesignMode() override {}
    void LoadDataMode() override {}
    void LoadDataTree() override {}
    void SetDataMode(bool) override {}
    void FitFieldGridColumns() override {}
    std::vector<uint64_t> DataViewIdentities() const override { return identities; }
    std::vector<uint64_t> identities;
};

// The popup saved once in a fresh folder whose trash is its own.
struct SavedPopup {
    SavedPopup() {
        ui::headless::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "jx_popup_bench";
        // Files left by an earlier run are removed, so the popup is always saved into an empty
        // folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The desktop trash lives under XDG_DATA_HOME, so this has to be set before the first
        // save. The final 1 replaces a value the user already has, and BM_SavePopup empties this
        // same "data" folder between passes.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        popup::PopupClass popup;
        Name(popup);
        popup.setTitle("Bench");
        popup.setLevels(3);
        for (const char* q : {"Area", "Class", "Defect"}) popup.LevelList()->Add(vb::Variant(q), 0);
        // The 6 matches the longest compact key: three levels of two digits, such as "010325".
        popup.Fields()->Add("Popup Code", 6, 0);
        popup.Fields()->Add("Description", 30, 1);
        popup.Fields()->Add("Code", 10, 2);
        // Each level extends its parent's compact key, for example "01", then "0103", then
        // "010325", and the shared pointer returned by Add serves as the parent of the next level.
        for (int a = 1; a <= kPerParent; ++a) {
            const auto area = Add(*popup.Items(), nullptr, TwoDigits(a), "Area " + TwoDigits(a));
            for (int c = 1; c <= kPerParent; ++c) {
                const auto cls =
                    Add(*area->Children(), area, TwoDigits(a) + TwoDigits(c), "Class " + TwoDigits(c));
                for (int d = 1; d <= kPerParent; ++d)
                    Add(*cls->Children(), cls, TwoDigits(a) + TwoDigits(c) + TwoDigits(d),
                        "Defect, " + TwoDigits(d));
            }
        }
        Save(popup);
        // The file name follows the data source set in Name, so the two have to change together.
        // ReadTableSeconds and BM_SavePopup read this table directly through dbase.
        table = (folder / "BENCH.YPD").string();
    }
    // `items` is the popup's own list with a null parent for level 1, and otherwise the children
    // of `parent`. The level is half the key's length: "0103" has four characters and so is level
    // 2.
    std::shared_ptr<popup::PopupItem> Add(popup::PopupItems& items,
                                          const std::shared_ptr<popup::PopupItem>& parent,
                                          const std::string& compact, const std::string& text) {
        const auto item = items.Add(popup::StoredKey(compact, 3));
        item->setLevel(static_cast<int16_t>(compact.size() / 2));
        if (parent) item->SetParent(parent);
        // Description first, then code, in the order in which the constructor adds those two
        // fields.
        item->Values()->Add(text);
        item->Values()->Add("C" + compact);
        ++answers;
        return item;
    }
    // Needed before a popup is opened or saved, since it says which folder and data source to use.
    void Name(popup::PopupClass& popup) const {
        popup.setPopupPath(folder.string());
        popup.setDataSource("BENCH");
    }
    double OpenSeconds(popup::PopupClass& popup) const {
        Name(popup);
        return Seconds([&] { popup.OpenPopup(); });
    }
    // What any loader must do: read the table and order its keys.
    double ReadTableSeconds() const {
        return Seconds([&] {
            const dbase::Table t = dbase::ReadTable(table);
            std::vector<std::string> keys;
            keys.reserve(t.Rows().size());
            // The key is the first column. The texts are copied, so the sort leaves the table's
            // rows in their order.
            for (size_t r = 0; r < t.Rows().size(); ++r) keys.push_back(t.Rows()[r].values[0]);
            std::sort(keys.begin(), keys.end());
            benchmark::DoNotOptimize(keys.data());
        });
    }

    std::filesystem::path folder;
    std::string table;
    int answers = 0;
};

// Built on the first call and then shared, so the 27,930 answers are created once and outside the
// timed sections. BM_SavePopup saves over the same files that BM_OpenPopup reads.
SavedPopup& Fixture() {
    static SavedPopup saved;
    return saved;
}

void BM_OpenPopup(benchmark::State& state) {
    SavedPopup& saved = Fixture();
    double open = 0, read = 0;
    for (auto _ : state) {
        // A new popup for each pass, so no open finds answers loaded by the one before. The table
        // is read in the same pass, which exposes both figures to the same machine load.
        popup::PopupClass popup;
        open += saved.OpenSeconds(popup);
        read += saved.ReadTableSeconds();
    }
    state.counters["answers"] = saved.answers;
    state.counters["open_ms"] = open * 1e3 / static_cast<double>(state.iterations());
    state.counters["read_table_ms"] = read * 1e3 / static_cast<double>(state.iterations());
    // Both totals cover the same passes, so the iteration count cancels out: 300 ms of opening
    // against 100 ms of reading gives 3.
    state.counters["x_read_table"] = open / read;
}
BENCHMARK(BM_OpenPopup)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The save sequence against writing the same table and index straight through dbase.
void BM_SavePopup(benchmark::State& state) {
    SavedPopup& saved = Fixture();
    popup::PopupClass popup;
    // Only loads the answers that the loop saves; the returned time is dropped.
    saved.OpenSeconds(popup);
    const dbase::Table table = dbase::ReadTable(saved.table);
    const std::string plain = (saved.folder / "plain").string();
    double save = 0, write = 0;
    for (auto _ : state) {
        save += Seconds([&] { Save(popup); });
        write += Seconds([&] {
            // The plain side starts from a table already in memory, so it measures writing alone.
            // The index is on column 0, the column whose keys ReadTableSeconds sorts.
            dbase::WriteTable(plain + ".dbf", table);
            dbase::WriteIndex(plain + ".ndx", table, 0);
        });
        // Empties the trash between passes, outside both timings, so that replaced files do not
        // pile up and slow later saves.
        std::filesystem::remove_all(saved.folder / "data");
    }
    state.counters["save_ms"] = save * 1e3 / static_cast<double>(state.iterations());
    state.counters["write_table_ms"] = write * 1e3 / static_cast<double>(state.iterations());
    state.counters["x_write_table"] = save / write;
}
BENCHMARK(BM_SavePopup)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Importing a 3-level unkeyed sheet of 31 answers per parent (29,791 rows) from memory, so that the
// figure is the import's own work (scans, checks, grouping, keys, copy), against reading the same
// sheet's workbook through the workbook reader.
constexpr int kSheetPerParent = 31;

std::vector<std::vector<std::string>> UnkeyedRows() {
    std::vector<std::vector<std::string>> rows = {{"KEY", "Area", "Line", "Defect|Description", "Code"}};
    for (int a = 1; a <= kSheetPerParent; ++a)
        for (int l = 1; l <= kSheetPerParent; ++l)
            for (int d = 1; d <= kSheetPerParent; ++d)
                rows.push_back({"", "Area " + TwoDigits(a), "Line " + TwoDigits(l), "Defect " + TwoDigits(d),
                                "C" + TwoDigits(d)});
    return rows;
}

void BM_ImportSheet(benchmark::State& state) {
    const std::vector<std::vector<std::string>> rows = UnkeyedRows();
    const std::filesystem::path workbook =
        std::filesystem::temp_directory_path() / "jx_popup_bench_sheet.xlsx";
    xlsx::WriteWorkbook(workbook.string(), rows);
    const xlsx::Sheet sheet = popup::SheetOfTexts(rows);
    BenchEditor editor;
    double import = 0, read = 0;
    int32_t imported = 0;
    for (auto _ : state) {
        popup::PopupClass target;
        popup::MemorySheetSource source(sheet);
        // Queued in each pass, ahead of the import that asks for it. The 3 matches the Area, Line
        // and Defect columns.
        ui::headless::QueueAnswer(ui::Answer::Text("3"));  // the level count
        import += Seconds([&] {
            // A refused import is reported as an error, so that its short time does not pass for a
            // good result.
            if (!popup::ImportCommand(editor, target, source)) state.SkipWithError("import refused");
    });
    // Shows whether the grouping worked: the 29,791 rows hold 31 different areas, so 31
    // first-level answers are expected.
    imported = target.Items()->Count();
    read += Seconds([&] { benchmark::DoNotOptimize(xlsx::ReadWorkbook(workbook.string())); });
}
std::filesystem::remove(workbook);
// The heading row is not counted: 29,792 - 1 = 29,791.
state.counters["rows"] = sheet.lastRow - 1;
state.counters["level_1_answers"] = imported;
state.counters["import_ms"] = import * 1e3 / static_cast<double>(state.iterations());
state.counters["read_workbook_ms"] = read * 1e3 / static_cast<double>(state.iterations());
state.counters["x_read_workbook"] = import / read;
}  // namespace
BENCHMARK(BM_ImportSheet)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
