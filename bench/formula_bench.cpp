// Formula evaluation and record recalculation, as records are written and recalculated.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/formula/Evaluator.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/Normalize.h"
#include "engine/formula/Recalculator.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace {

using namespace formula;

// Records of five measured variables and four calculated ones, kept as field texts.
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
            std::vector<std::string> texts(variables_.size() + 1);
            for (int n = 3; n <= 7; ++n)
                texts[static_cast<size_t>(n)] = std::to_string((r * 7 + n * 13) % 97) + ".5";
            records_.push_back(std::move(texts));
        }
        buffer_ = records_.front();
    }

    int FieldCount() const override { return static_cast<int>(variables_.size()); }
    VariableFacts Variable(int n) const override { return variables_[static_cast<size_t>(n - 1)]; }
    int RuleCount() const override { return 0; }
    RuleFacts Rule(int) const override { return {}; }
    double RecordDate() const override { return 45413.5; }
    std::string GetFieldText(int n) const override {
        if (n == 1) return "2024-05-01";
        if (n == 2) return "12:00:00";
        return buffer_[static_cast<size_t>(n)];
    }
    vb::Variant GetTypedValue(int n) const override {
        const std::string t = vb::Trim(GetFieldText(n));
        if (n < 3) return t;
        if (t.empty()) return vb::Variant::Null();
        return vb::Val(t);
    }
    void PutFieldValue(int n, const vb::Variant& value) override {
        const vb::Variant number = vb::NumberOrNull(value);
        buffer_[static_cast<size_t>(n)] =
            number.IsNull() ? std::string(10, ' ') : FormatFixed("ZZZZZ.ZZZZ", vb::CDbl(number));
    }
    void GetRecord(int32_t n) override { buffer_ = records_[static_cast<size_t>(n - 1)]; }
    bool Deleted() const override { return false; }
    void Store(int32_t n) { records_[static_cast<size_t>(n - 1)] = buffer_; }
    int32_t Count() const { return static_cast<int32_t>(records_.size()); }

private:
    static VariableFacts Variable(std::string type, std::string calc) {
        VariableFacts v;
        v.Type = v.FieldType = std::move(type);
        v.Calc = v.Calculation = std::move(calc);
        v.Mask = "ZZZZZ.ZZZZ";
        v.ReportType = "V";
        return v;
    }

    std::vector<VariableFacts> variables_;
    std::vector<std::vector<std::string>> records_;
    std::vector<std::string> buffer_;
};

void BM_EvaluateFormula(benchmark::State& state) {
    BenchApplication app(1);
    const std::vector<VariableFacts> variables = SnapshotVariables(app);
    const std::vector<RuleFacts> rules = SnapshotRules(app);
    const LookBackBuffer buffer(1, app.FieldCount());
    const FormulaContext context{app, variables, rules, buffer, 1};
    std::string normalized = "@IF[V3>V4,@MAX[V3..V7],@MIN[V3..V7]]*2+(V3-V4)/3";
    NormalizeFormula(normalized);
    for (auto _ : state) {
        std::string text = normalized;
        benchmark::DoNotOptimize(EvaluateFormula(context, text));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateFormula);

void BM_ReCalcRecords(benchmark::State& state) {
    BenchApplication app(static_cast<int>(state.range(0)));
    Recalculator recalc(app);
    for (auto _ : state) {
        app.GetRecord(1);
        recalc.SetupReCalc(1);
        for (int32_t n = 1; n <= app.Count(); ++n) {
            recalc.ReCalcRecord(n);
            app.Store(n);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("records");
}
BENCHMARK(BM_ReCalcRecords)->Arg(1000);

}  // namespace
BENCHMARK_MAIN();
