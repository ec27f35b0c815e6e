// The same loop-heavy program (string building, arithmetic, calls into a host object) in VBScript and
// in JScript on Duktape, counting statements run per second.
#include <benchmark/benchmark.h>

#include "platform/com/MemberTable.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"

namespace {

class Probe : public com::Dispatchable<Probe> {
public:
    // The table is built once, on the first call, and is shared by every Probe; the member name in
    // it is the one both scripts use.
    static const com::MemberTable<Probe>& Members() {
        static const auto table =
            com::MemberTable<Probe>("Probe").Property("Value", &Probe::Value, &Probe::setValue);
        return table;
    }
    double Value() const { return value_; }
    void setValue(double v) { value_ = v; }

private:
    double value_ = 0;
};

constexpr int kIterations = 20000;
// The For/for statement and the five statements of the body.
constexpr double kStatementsPerIteration = 6;

const char* kVBScript =
    "Function Work(n)\r\n"
    "  Dim i, s, total\r\n"
    "  s = \"\"\r\n"
    "  total = 0\r\n"
    "  For i = 1 To n\r\n"
    "    total = total + i * 2 Mod 7\r\n"
    "    s = s & Chr(65 + i Mod 26)\r\n"
    "    If Len(s) > 100 Then s = \"\"\r\n"
    "    Probe.Value = total\r\n"
    "    total = total - Probe.Value \\ 2\r\n"
    "  Next\r\n"
    "  Work = total\r\n"
    "End Function\r\n";

// The | 0 applies last, to the whole difference, and keeps total an integer: 5 - 5 / 2 is 2.5,
// which becomes 2.
const char* kJScript =
    "function Work(n) {\n"
    "  var s = '', total = 0;\n"
    "  for (var i = 1; i <= n; i++) {\n"
    "    total = total + (i * 2) % 7;\n"
    "    s = s + String.fromCharCode(65 + i % 26);\n"
    "    if (s.length > 100) s = '';\n"
    "    Probe.Value = total;\n"
    "    total = total - Math.round(Probe.Value) / 2 | 0;\n"
    "  }\n"
    "  return total;\n"
    "}\n";

void RunProgram(benchmark::State& state, const char* language, const char* code) {
    // Runs for the JScript benchmark too, so registering more than once in a process has to be
    // acceptable.
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.setLanguage(language);
    host.setTimeout(-1);
    // The name must match the one in the script text, or Work cannot reach the object.
    host.AddObject("Probe", std::make_shared<Probe>());
    host.AddCode(code);
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.Run("Work", {vb::Variant(int32_t{kIterations})}));
    }
    // One run counts 20000 * 6 = 120000 statements; the flag multiplies that by the iterations and
    // divides by the elapsed time.
    state.counters["statements/s"] = benchmark::Counter(kIterations * kStatementsPerIteration,
                                                        benchmark::Counter::kIsIterationInvariantRate);
}

void BM_VBScriptLoop(benchmark::State& state) {
    RunProgram(state, "VBScript", kVBScript);
}
void BM_JScriptLoop(benchmark::State& state) {
    RunProgram(state, "JScript", kJScript);
}

BENCHMARK(BM_VBScriptLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JScriptLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
