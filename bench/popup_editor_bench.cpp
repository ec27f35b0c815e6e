// The popup editor control on a 3-level popup of 30 answers per parent (27,930 answers): filling
// the Data View against loading the popup, and the control's save against the model's own save
// sequence on the same popup, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Seconds.h"
#include "platform/ui/Ui.h"
#include "popup/PopupClass.h"
#include "popup/PopupKeys.h"
#include "popup/qt/PopupControlEdit.h"

namespace {

using jxbench::Seconds;

constexpr int kPerParent = 30;
constexpr int kLevels = 3;

std::string Digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Answers below `parent` down to the deepest level, each with a description and a code.
int Fill(popup::PopupItems& items, const std::shared_ptr<popup::PopupItem>& parent,
         const std::string& prefix) {
    int added = 0;
    for (int n = 1; n <= kPerParent; ++n) {
        const std::string compact = prefix + Digits(n);
        const auto item = items.Add(popup::StoredKey(compact, kLevels));
        item->setLevel(static_cast<int16_t>(compact.size() / 2));
        if (parent) item->SetParent(parent);
        item->Values()->Add("Answer " + compact);
        item->Values()->Add("C" + Digits(n));
        ++added;
        if (item->Level() < kLevels) added += Fill(*item->Children(), item, compact);
    }
    return added;
}

// The model's save sequence, as the editor's own save runs it.
void WriteItems(popup::PopupClass& popup, popup::PopupItems& items) {
    for (const auto& item : items) {
        popup.WritePopupRecord(*item);
        WriteItems(popup, *item->Children());
    }
}

struct EditorFixture {
    EditorFixture() {
        ui::headless::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() / "jx_popup_editor_bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        popup::PopupClass popup;
        popup.setPopupPath(folder.string());
        popup.setDataSource("EDITOR");
        popup.setTitle("Bench");
        popup.setLevels(kLevels);
        for (const char* q : {"Area", "Class", "Defect"}) popup.LevelList()->Add(vb::Variant(q), 0);
        popup.Fields()->Add("Popup Code", 6, 0);
        popup.Fields()->Add("Description", 30, 1);
        popup.Fields()->Add("Code", 10, 2);
        answers = Fill(*popup.Items(), nullptr, "");
        popup.WriteTemplate();
        popup.SavePopup();
        WriteItems(popup, *popup.Items());
        popup.MakeIndex();
        popup.SaveClose();
        control.resize(800, 600);
        control.OpenPopup(folder.string(), std::string("EDITOR"));
    }
    std::filesystem::path folder;
    popup::qt::PopupControlEdit control;
    int answers = 0;
};

// Made after the application and gone before it, as every widget must be.
std::unique_ptr<EditorFixture> fixture_;

EditorFixture& Fixture() {
    if (!fixture_) fixture_ = std::make_unique<EditorFixture>();
    return *fixture_;
}

void BM_LoadDataMode(benchmark::State& state) {
    EditorFixture& fixture = Fixture();
    double load = 0, open = 0;
    for (auto _ : state) {
        popup::PopupClass popup;
        popup.setPopupPath(fixture.folder.string());
        popup.setDataSource("EDITOR");
        open += Seconds([&] { popup.OpenPopup(); });
        load += Seconds([&] { fixture.control.LoadDataMode(); });
    }
    state.counters["answers"] = fixture.answers;
    state.counters["load_data_mode_ms"] = load * 1e3 / static_cast<double>(state.iterations());
    state.counters["open_popup_ms"] = open * 1e3 / static_cast<double>(state.iterations());
    state.counters["x_open_popup"] = load / open;
}
BENCHMARK(BM_LoadDataMode)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveData(benchmark::State& state) {
    EditorFixture& fixture = Fixture();
    popup::PopupClass& popup = popup::CurrentPopup();
    double editor = 0, model = 0;
    const auto modelSave = [&] {
        popup.WriteTemplate();
        popup.SavePopup();
        WriteItems(popup, *popup.Items());
        popup.MakeIndex();
        popup.SaveClose();
    };
    bool editorFirst = true;
    for (auto _ : state) {
        // Each goes first every other time, so that neither always meets the other's files in the trash.
        if (editorFirst) editor += Seconds([&] { fixture.control.SaveData(); });
        model += Seconds(modelSave);
        if (!editorFirst) editor += Seconds([&] { fixture.control.SaveData(); });
        editorFirst = !editorFirst;
        std::filesystem::remove_all(fixture.folder / "data");
    }
    state.counters["save_data_ms"] = editor * 1e3 / static_cast<double>(state.iterations());
    state.counters["model_save_ms"] = model * 1e3 / static_cast<double>(state.iterations());
    state.counters["x_model_save"] = editor / model;
}
BENCHMARK(BM_SaveData)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture_.reset();
    return 0;
}
