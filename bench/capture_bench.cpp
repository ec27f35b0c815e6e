// The capture setup tool's test panel: showing a 32,767-character message (ruler, characters, hex
// digits, colours, one fitted width) against filling the same 4 x 32,767 cells of the grid plainly,
// timed in the same iterations. Ratio target: within 2.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/RatioCompare.h"
#include "capture/qt/frmMain.h"
#include "platform/qt/SerialPortFake.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"

namespace {

std::string Message() {
    std::string text;
    for (int i = 0; text.size() < 32767; ++i) text += "ST,GS,  +" + std::to_string(i % 1000) + ".5 kg\r\n";
    text.resize(32767);
    return text;
}

void BM_ShowMessageInTestPanel(benchmark::State& state) {
    jxbench::OffscreenApp();
    ui::headless::SetQuiet(true);
    jxqt::UseFakeSerialLine(std::make_shared<jxqt::FakeSerialLine>());
    jxcapture::qt::frmMain window;
    jxgrid::Grid plain;
    const std::string text = Message();
    jxbench::Compare(
        state,
        [&] {
            jxgrid::GridModel& model = plain.Model();
            model.SetCols(0);
            model.SetRows(4);
            model.SetCols(static_cast<int>(text.size()));
            for (int col = 0; col < static_cast<int>(text.size()); ++col)
                for (int row = 0; row < 4; ++row)
                    model.SetTextMatrix(row, col, std::string(1, text[static_cast<size_t>(col)]));
        },
        [&] { window.DisplayReceivedText(text); });
}
BENCHMARK(BM_ShowMessageInTestPanel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
