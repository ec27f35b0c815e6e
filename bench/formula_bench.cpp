// Formula evaluation and record recalculation, as records are written and recalculated.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/FormulaHost.h"
#include "engine/JXaccess.h"
#include "engine/formula/CompiledFormula.h"
#include "engine/formula/Evaluator.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FixedValue.h"
#include "engine/formula/Normalize.h"
#include "engine/formula/Recalculator.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace {

using namespace formula;

// Records of five measured variables and four calculated ones, each record one text of fields
// of a fixed width, right-aligned, as a data file holds them; the record buffer is one such text.
class BenchApplication : public RecordHost {
public:
    explicit BenchApplication(int records) {
        for (int n = 1; n <= 2; ++n) variables_.push_back(Variable("T", ""));
        for (int n = 3; n <= 7; ++n) variables_.push_back(Variable("N", ""));
        for (const char* calc : {"(V3+V4+V5)/3*2-1", "@AVG[V3..V7]", "@IF[V3>V4,@MAX[V3..V7],@MIN[V3..V7]]",
                                 "@MAVG[V8,5]+@MSD[V3,10]"}) {
            variables_.push_back(Variable("C", calc));
        }
        for (int r = 0; r < records; ++r) {
            buffer_.assign(variables_.size() * kWidth, ' ');
            for (int n = 3; n <= 7; ++n) Write(n, std::to_string((r * 7 + n * 13) % 97) + ".5");
            records_.push_back(buffer_);
        }
        buffer_ = records_.front();
    }

    int FieldCount() const override { return static_cast<int>(variables_.size()); }
    VariableFacts Variable(int n) const override { return variables_[static_cast<size_t>(n - 1)]; }
    int RuleCount() const override { return 0; }
    RuleFacts Rule(int) const override { return {}; }
    // The definitions never change.
    uint64_t DefinitionsStamp() const override { return 1; }
    double RecordDate() const override { return 45413.5; }
    std::string GetFieldText(int n) const override {
        if (n == 1) return "2024-05-01";
        if (n == 2) return "12:00:00";
        return std::string(Field(n));
    }
    vb::Variant GetTypedValue(int n) const override {
        if (n < 3) return vb::Trim(GetFieldText(n));
        const std::string_view t = Trimmed(Field(n));
        if (t.empty()) return vb::Variant::Null();
        return TextValue(t);
    }
    void PutFieldValue(int n, const vb::Variant& value) override {
        if (value.holds<double>()) return Write(n, FormatFixed(kMask, value.get<double>()));
        const vb::Variant number = vb::NumberOrNull(value);
        Write(n, number.IsNull() ? std::string() : FormatFixed(kMask, vb::CDbl(number)));
    }
    void GetRecord(int32_t n) override { buffer_ = records_[static_cast<size_t>(n - 1)]; }
    bool Deleted() const override { return false; }
    void Store(int32_t n) { records_[static_cast<size_t>(n - 1)] = buffer_; }
    int32_t Count() const { return static_cast<int32_t>(records_.size()); }
    const std::vector<std::string>& Records() const { return records_; }

private:
    static constexpr std::string_view kMask = "ZZZZZ.ZZZZ";
    static constexpr size_t kWidth = kMask.size();

    std::string_view Field(int n) const {
        return std::string_view(buffer_).substr(static_cast<size_t>(n - 1) * kWidth, kWidth);
    }
    // Right-aligned in the field; a wider text keeps its last characters.
    void Write(int n, std::string_view text) {
        if (text.size() > kWidth) text.remove_prefix(text.size() - kWidth);
        char* const field = buffer_.data() + static_cast<size_t>(n - 1) * kWidth;
        std::fill_n(field, kWidth - text.size(), ' ');
        std::copy(text.begin(), text.end(), field + kWidth - text.size());
    }
    static std::string_view Trimmed(std::string_view text) {
        const size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    static VariableFacts Variable(std::string type, std::string calc) {
        VariableFacts v;
        v.Type = v.FieldType = std::move(type);
        v.Calc = v.Calculation = std::move(calc);
        v.Mask = std::string(kMask);
        v.ReportType = "V";
        return v;
    }

    std::vector<VariableFacts> variables_;
    std::vector<std::string> records_;
    std::string buffer_;
};

// One formula over the first record, its buffer holding only that record.
struct OneFormula {
    OneFormula() { NormalizeFormula(normalized); }

    BenchApplication app{1};
    const std::vector<VariableFacts> variables = SnapshotVariables(app);
    const std::vector<RuleFacts> rules = SnapshotRules(app);
    const LookBackBuffer buffer{1, app.FieldCount()};
    const FormulaContext context{app, variables, rules, buffer, 1};
    std::string normalized = "@IF[V3>V4,@MAX[V3..V7],@MIN[V3..V7]]*2+(V3-V4)/3";
};

void BM_EvaluateFormula(benchmark::State& state) {
    const OneFormula f;
    for (auto _ : state) {
        std::string text = f.normalized;
        benchmark::DoNotOptimize(EvaluateFormula(f.context, text));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateFormula);

// The same formula compiled once and run per iteration.
void BM_EvaluateCompiledFormula(benchmark::State& state) {
    const OneFormula f;
    const std::unique_ptr<CompiledFormula> compiled =
        CompiledFormula::Compile(f.normalized, f.app.FieldCount());
    for (auto _ : state) benchmark::DoNotOptimize(compiled->Evaluate(f.context).Text());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateCompiledFormula);

// One pass over every record as the callers make it: set up at the first, then each in order.
void RecalculateAll(BenchApplication& app, Recalculator& recalc) {
    app.GetRecord(1);
    recalc.SetupReCalc(1);
    for (int32_t n = 1; n <= app.Count(); ++n) {
        recalc.ReCalcRecord(n);
        app.Store(n);
    }
}

// The host's own part of a pass, which both evaluators pay: loading each record, reading its
// fields once and writing the four results.
void HostPass(BenchApplication& app) {
    for (int32_t n = 1; n <= app.Count(); ++n) {
        app.GetRecord(n);
        benchmark::DoNotOptimize(app.RecordDate());
        for (int f = 3; f <= app.FieldCount(); ++f) benchmark::DoNotOptimize(app.GetTypedValue(f));
        for (int f = 8; f <= app.FieldCount(); ++f) app.PutFieldValue(f, vb::Variant(n * 0.25));
        app.Store(n);
    }
}

template <class Pass>
double Seconds(Pass&& pass) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

// The compiled formulas against the rewriting evaluator over the same records, a pass of each in
// turn so that both meet the same load; each side's best pass counts, the one least disturbed by
// other work on the machine. `formulas_x_faster` leaves out the host's part on both sides.
void BM_ReCalcRecords(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    BenchApplication compiledApp(records), rewritingApp(records), hostApp(records);
    Recalculator compiled(compiledApp), rewriting(rewritingApp);
    rewriting.UseRewritingEvaluator(true);
    double compiledBest = 1e300, rewritingBest = 1e300, hostBest = 1e300;
    for (auto _ : state) {
        compiledBest = std::min(compiledBest, Seconds([&] { RecalculateAll(compiledApp, compiled); }));
        rewritingBest = std::min(rewritingBest, Seconds([&] { RecalculateAll(rewritingApp, rewriting); }));
        hostBest = std::min(hostBest, Seconds([&] { HostPass(hostApp); }));
    }
    if (compiledApp.Records() != rewritingApp.Records())
        state.SkipWithError("the two evaluators stored other texts");
    const double n = records;
    state.SetItemsProcessed(state.iterations() * records);
    state.counters["rewriting_us"] = rewritingBest / n * 1e6;
    state.counters["compiled_us"] = compiledBest / n * 1e6;
    state.counters["host_us"] = hostBest / n * 1e6;
    state.counters["x_faster"] = rewritingBest / compiledBest;
    state.counters["formulas_x_faster"] = (rewritingBest - hostBest) / (compiledBest - hostBest);
    state.SetLabel("records; time is one pass of each");
}
BENCHMARK(BM_ReCalcRecords)->Arg(1000);

// One evaluator's passes alone, to profile.
void ReCalcRecordsWith(benchmark::State& state, bool rewriting) {
    BenchApplication app(static_cast<int>(state.range(0)));
    Recalculator recalc(app);
    recalc.UseRewritingEvaluator(rewriting);
    for (auto _ : state) RecalculateAll(app, recalc);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("records");
}
void BM_ReCalcRecordsRewriting(benchmark::State& state) {
    ReCalcRecordsWith(state, true);
}
BENCHMARK(BM_ReCalcRecordsRewriting)->Arg(1000);
void BM_ReCalcRecordsCompiled(benchmark::State& state) {
    ReCalcRecordsWith(state, false);
}
BENCHMARK(BM_ReCalcRecordsCompiled)->Arg(1000);

// The engine's host as it answered before it kept a definitions stamp: every record reads the
// definitions again.
class RereadingHost : public jxaccess::FormulaHost {
public:
    using FormulaHost::FormulaHost;
    uint64_t DefinitionsStamp() const override { return 0; }
};

// A real application of the same nine variables in a folder of its own, removed afterwards.
class EngineApplication {
public:
    explicit EngineApplication(int records)
        : folder_(std::filesystem::temp_directory_path() /
                  ("jx-formula-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::string text = "[GENERAL]\r\nTITLE=Bench\r\n[SYSTEM]\r\nRECORDLEN=160\r\n";
        auto field = [&](const std::string& name, const std::string& type, const std::string& more) {
            text += "[FIELD]\r\nNAME=" + name + "\r\nTYPE=" + type + "\r\n" + more;
        };
        field("Date", "T", "LENGTH=8\r\n");
        field("Time", "T", "LENGTH=8\r\n");
        for (int n = 3; n <= 7; ++n) field("M" + std::to_string(n), "N", "LENGTH=7\r\nDECIMALS=2\r\n");
        int c = 8;
        for (const char* calc : {"(V3+V4+V5)/3*2-1", "@AVG[V3..V7]", "@IF[V3>V4,@MAX[V3..V7],@MIN[V3..V7]]",
                                 "@MAVG[V8,5]+@MSD[V3,10]"}) {
            field("C" + std::to_string(c++), "C",
                  "LENGTH=9\r\nDECIMALS=4\r\nCALC=" + std::string(calc) + "\r\n");
        }
        std::ofstream(folder_ / "app.jxt", std::ios::binary) << text;
        file.setOpenMode(jxaccess::FileUpdate);
        file.OpenFile(vb::Variant((folder_ / "app").string()));
        for (int r = 0; r < records; ++r) {
            file.InitRecord();
            file.setValue(vb::Variant(1), vb::Variant("20240501"));
            file.setValue(vb::Variant(2), vb::Variant("12:00:00"));
            for (int n = 3; n <= 7; ++n)
                file.setValue(vb::Variant(n), vb::Variant(std::to_string((r * 7 + n * 13) % 97) + ".5"));
            file.PutRecord(vb::Variant(0));
        }
        file.GetRecord(vb::Variant(1));
    }
    ~EngineApplication() {
        file.CloseFile();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    jxaccess::JXaccess file;

private:
    std::filesystem::path folder_;
};

// Every record recalculated in the buffer, not stored: what the callers' passes have in common.
void RecalculateEngine(jxaccess::JXaccess& file, Recalculator& recalc, int32_t records) {
    file.GetRecord(vb::Variant(1));
    recalc.SetupReCalc(1);
    for (int32_t n = 1; n <= records; ++n) recalc.ReCalcRecord(n);
}

// A pass through the real engine with its definitions stamp against one that reads the
// definitions again for every record, in turn over the same file; each side's best pass counts.
void BM_EngineReCalcRecords(benchmark::State& state) {
    const auto records = static_cast<int32_t>(state.range(0));
    EngineApplication app(records);
    jxaccess::FormulaHost stamped(app.file);
    RereadingHost rereading(app.file);
    Recalculator withStamp(stamped), withoutStamp(rereading);
    double stampedBest = 1e300, rereadingBest = 1e300;
    for (auto _ : state) {
        stampedBest =
            std::min(stampedBest, Seconds([&] { RecalculateEngine(app.file, withStamp, records); }));
        rereadingBest =
            std::min(rereadingBest, Seconds([&] { RecalculateEngine(app.file, withoutStamp, records); }));
    }
    const double n = records;
    state.SetItemsProcessed(state.iterations() * records);
    state.counters["stamped_us"] = stampedBest / n * 1e6;
    state.counters["rereading_us"] = rereadingBest / n * 1e6;
    state.counters["x_faster"] = rereadingBest / stampedBest;
    state.SetLabel("records; time is one pass of each");
}
BENCHMARK(BM_EngineReCalcRecords)->Arg(1000);

}  // namespace
BENCHMARK_MAIN();
