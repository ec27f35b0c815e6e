// The compiled formulas against the rewriting evaluator: the same texts, the same stored records,
// the same errors and the same trace lines, over seeded random formulas and records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/formula/CompiledFormula.h"
#include "engine/formula/Evaluator.h"
#include "engine/formula/Normalize.h"
#include "engine/formula/Recalculator.h"
#include "engine/formula/tests/FakeApplication.h"
#include "engine/formula/tests/FormulaGenerator.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "testing/TempFolder.h"

namespace formula {
namespace {

using testing::FakeApplication;
using testing::Fixed;
using testing::FormulaGenerator;

// An error reaches the caller as its number: the comparison takes it as the outcome.
template <typename F>
std::string Outcome(F work) {
    // Only vb::Error becomes an outcome; any other exception leaves this function and fails the
    // test. Two evaluators thus agree when both raise the same number, even if the messages
    // differ.
    try {
        return work();
    } catch (const vb::Error& e) {
        return "error " + std::to_string(e.Number());
    }
}

// Measured variables with every kind of limit, report code and rule letters, a text variable, and
// global rules over several zones.
void AddMeasuredVariables(FakeApplication& app) {
    // In an application that holds only the date and time, the six become V3 to V8 and the text
    // variable V9. V3, V5 and V7 get fixed specification limits, V3 and V6 control limits and a
    // target, V7 also warning limits, and V8 has its specification limits switched off. V4 keeps
    // the default limits. Only V3 to V5 have rule letters.
    const char* reports[] = {"V", "VT", "A5", "V", "A0", "V"};
    for (int i = 0; i < 6; ++i) {
        VariableFacts v = testing::Numeric();
        v.ReportType = reports[i];
        if (i % 2 == 0) {
            v.USL = Fixed(60 + i);
            v.LSL = Fixed(5);
        }
        if (i % 3 == 0) {
            v.UCL = Fixed(50);
            v.LCL = Fixed(10);
            v.TGT = Fixed(30);
        }
        if (i == 4) v.UWL = Fixed(40), v.LWL = Fixed(20);
        if (i == 5) v.USL = testing::NoLimit(), v.LSL = testing::NoLimit();
        v.Rules = i < 3 ? "ABC" : "";
        app.AddVariable(v);
    }
    app.AddVariable(testing::Text());
    app.rules = {{1, 1, ">", "USL"}, {2, 3, ">", "UCL"}, {3, 3, ">", "PREV"}, {1, 2, "<=", "LSL"}};
}

class FormulaComparison : public ::testing::Test {
protected:
    FormulaComparison() {
        AddMeasuredVariables(app);
        // These bring the count to 12, with V10 to V12 as plain numeric variables without fixed
        // limits.
        for (int n = 0; n < 3; ++n) app.AddVariable(testing::Numeric());
    }

    // The record in the buffer and a look-back window before it, with values missing here and there.
    void NewRecord(FormulaGenerator& g) {
        std::vector<std::string> texts;
        for (int n = 3; n <= app.FieldCount(); ++n) texts.push_back(g.FieldText());
        const std::string time = g.Chance(4) ? "23:" + std::to_string(10 + g.Below(49)) + ":07" : "08:30:00";
        // After clearing, AddRecord returns 1 each time, so the record loaded next is the new one.
        app.records.clear();
        // The two dates are a year's last day and a leap day, which test the date functions at
        // their edges.
        app.GetRecord(app.AddRecord(texts, time, g.Chance(3) ? "1999-12-31" : "2024-02-29"));
        // A new buffer drops the rows of the record before, so no value leaks from one comparison
        // into the next.
        buffer = LookBackBuffer(kRows, app.FieldCount());
        // Filling starts at a random row from 1 to 12, so the window is sometimes nearly empty,
        // but the last row, where the context stands, is filled each time.
        for (int row = 1 + static_cast<int>(g.Below(kRows)); row <= kRows; ++row) {
            buffer.Set(row, 0, 45000 + row * 0.25);
            for (int c = 3; c <= app.FieldCount(); ++c) {
                // Values run from 0 to 79.99, which covers both sides of limits such as 5 and 60.
                // One in five is missing.
                buffer.Set(row, c, g.Chance(5) ? kMissing : static_cast<double>(g.Below(8000)) / 100);
            }
        }
    }

    static constexpr int kRows = 12;
    FakeApplication app;
    LookBackBuffer buffer;
};

TEST_F(FormulaComparison, GeneratedFormulasGiveTheRewritingEvaluatorsTexts) {
    FormulaGenerator g(20261219, app.FieldCount());
    // One snapshot serves all formulas because the definitions do not change during the test; only
    // the records and the buffer do.
    const std::vector<VariableFacts> variables = SnapshotVariables(app);
    const std::vector<RuleFacts> rules = SnapshotRules(app);
    int failures = 0;
    int fallbacks = 0;
    // The loop stops after ten failures so that a general fault does not flood the output.
    for (int f = 0; f < 6000 && failures < 10; ++f) {
        const std::string typed = g.Formula();
        std::string normalized = typed;
        NormalizeFormula(normalized);
        std::unique_ptr<CompiledFormula> compiled = CompiledFormula::Compile(normalized, app.FieldCount());
        // A null result means the compiler declined the formula, which is allowed and only
        // counted. The count is printed at the end and not checked, so a rise in it has to be
        // noticed by reading the output.
        if (!compiled) {
            ++fallbacks;
            continue;
        }
        // One compiled formula serves many records.
        for (int record = 0; record < 4; ++record) {
            NewRecord(g);
            const FormulaContext context{app, variables, rules, buffer, kRows};
            const std::string expected = Outcome([&] {
                // EvaluateFormula overwrites the text it is given, so it works on a copy; the next
                // record needs the normalized text again.
                std::string text = normalized;
                return EvaluateFormula(context, text);
            });
            const std::string actual = Outcome([&] { return compiled->Evaluate(context).Text(); });
            if (actual != expected) {
                ++failures;
                ADD_FAILURE() << "formula " << typed << " (normalized " << normalized << "): compiled "
                              << actual << ", rewriting " << expected;
                // One difference is enough for a formula; its other records would only repeat it.
                break;
            }
        }
    }
    std::printf("formulas left to the rewriting evaluator: %d\n", fallbacks);
}

// Compiling fixes the tokens once, so it must decline texts where a computed value would join its
// neighbours. In "V(1+2)*2" the group becomes "3.", which makes the reference "V3.", and in
// "(2+0)E5*1" it makes "2.E5", a number with an exponent.
TEST(CompiledFormulaTest, TextsWhoseRewritingDependsOnValuesAreLeftToTheRewritingEvaluator) {
    // A value next to "." or to another value, or inside a longer operand, changes the tokens.
    for (const char* formula : {"(1+1)..V5", "V(1+2)*2", "(1+1)(2+2)+1", "(2+0)E5*1", ".(1+1)+1"}) {
        EXPECT_EQ(CompiledFormula::Compile(formula, 8), nullptr) << formula;
    }
    // Malformed text is no reason to decline: "@ABS[(]" compiles, because its outcome does not
    // depend on values.
    for (const char* formula : {"(1+2)*3", "@SUM[V3..V5,V4*2]", "007", "(1,2+3)", "@ABS[(]", "V3"}) {
        EXPECT_NE(CompiledFormula::Compile(formula, 8), nullptr) << formula;
    }
}

// The stamp stays 0, so the definitions are read for every record and a change shows without a new
// setup. The sources 1, 2 and 3 give 1*2 = 2.00, then 2+100 = 102.00, and the blank formula leaves
// the third field blank.
TEST(CompiledFormulaTest, AChangedCalculationTakesEffectAtTheNextRecord) {
    FakeApplication app;
    app.AddVariable(testing::Numeric());
    const int calculated = app.AddVariable(testing::Numeric("V3*2", "ZZZZ.ZZ"));
    for (const char* v : {"1", "2", "3"}) app.AddRecord({v});
    Recalculator r(app);
    app.GetRecord(1);
    r.SetupReCalc(1);
    r.ReCalcRecord(1);
    // The result is only in the record buffer until it is stored, and the next recalculation loads
    // another record there.
    app.Store(1);
    app.variables[static_cast<size_t>(calculated - 1)].Calc = "V3+100";
    r.ReCalcRecord(2);
    app.Store(2);
    app.variables[static_cast<size_t>(calculated - 1)].Calc = " ";
    r.ReCalcRecord(3);
    app.Store(3);
    EXPECT_EQ(vb::Trim(app.StoredText(1, calculated)), "2.00");
    EXPECT_EQ(vb::Trim(app.StoredText(2, calculated)), "102.00");
    EXPECT_EQ(vb::Trim(app.StoredText(3, calculated)), "");
}

// Applications with generated calculated variables, recalculated record by record once with the
// compiled formulas and once with the rewriting evaluator.
class RecalculationComparison : public ::testing::Test {
protected:
    static FakeApplication Generated(FormulaGenerator& g) {
        FakeApplication app;
        AddMeasuredVariables(app);
        const char* masks[] = {"ZZZZ.ZZ", "ZZZZZZ", "ZZ.ZZZZ", "ZZZZZZZZZZ.ZZZZ", "Z.Z"};
        // The "V3" only makes Numeric choose the type of a calculated variable; the next line puts
        // the generated formula in its place. The masks differ in width and decimals, so results
        // are also compared after rounding and when they do not fit.
        for (int i = 0; i < 5; ++i) app.AddVariable(testing::Numeric("V3", masks[g.Below(5)]));
        // Index 9 is V10, the first variable after the nine already there. Formulas may refer to
        // themselves or to later calculated variables.
        for (int i = 0; i < 5; ++i) app.variables[static_cast<size_t>(9 + i)].Calc = g.Formula();
        for (int r = 0; r < 25; ++r) {
            std::vector<std::string> texts;
            // Texts are given for V3 to V9 only; AddRecord leaves the calculated fields V10 to V14
            // empty.
            for (int n = 3; n <= 9; ++n) texts.push_back(g.FieldText());
            const int no = app.AddRecord(texts, g.Chance(2) ? "07:45:00" : "23:59:30");
            app.records[static_cast<size_t>(no - 1)].deleted = g.Chance(8);
        }
        return app;
    }

    // Every record's texts after the recalculation, and the error that stopped it.
    static std::string Recalculated(FakeApplication app, bool rewriting) {
        Recalculator r(app);
        r.UseRewritingEvaluator(rewriting);
        std::string outcome = Outcome([&] {
            app.GetRecord(1);
            r.SetupReCalc(1);
            for (int n = 1; n <= static_cast<int>(app.records.size()); ++n) {
                // Deleted records are not recalculated, so their texts must come out as they went
                // in.
                if (app.records[static_cast<size_t>(n - 1)].deleted) continue;
                r.ReCalcRecord(n);
                app.Store(n);
            }
            return std::string();
        });
        // The records are added even after an error. Both runs must therefore stop at the same
        // record with the same results stored before it, not merely raise the same error.
        for (const testing::FakeRecord& record : app.records) {
            for (const std::string& text : record.texts) outcome += text + "|";
            outcome += "\n";
        }
        return outcome;
    }
};

TEST_F(RecalculationComparison, GeneratedApplicationsStoreTheSameRecords) {
    // The field count given here must match the 14 variables that Generated creates, since it sets
    // the range of the references.
    FormulaGenerator g(4711, 14);
    int failures = 0;
    for (int a = 0; a < 300 && failures < 5; ++a) {
        const FakeApplication app = Generated(g);
        const std::string expected = Recalculated(app, true);
        const std::string actual = Recalculated(app, false);
        if (actual != expected) {
            ++failures;
            std::string formulas;
            for (size_t i = 9; i < app.variables.size(); ++i) formulas += app.variables[i].Calc + "  ";
            ADD_FAILURE() << "formulas " << formulas << "\ncompiled:\n"
                          << actual << "rewriting:\n"
                          << expected;
        }
    }
}

TEST_F(RecalculationComparison, TraceLinesAreTheSame) {
    jxtest::TempFolder folder;
    FormulaGenerator g(99, 14);
    const FakeApplication app = Generated(g);
    std::string lines[2];
    // Index 0 holds the lines of the compiled run and index 1 those of the rewriting run, each
    // from its own file.
    for (int rewriting = 0; rewriting < 2; ++rewriting) {
        const std::string path = (folder / ("trace" + std::to_string(rewriting))).string();
        ::setenv("JX_TRACE", path.c_str(), 1);
        // The trace is reset after each change of JX_TRACE, so that a run does not go on with the
        // setting of the one before. The second reset also comes before the file is read.
        trace::ResetForTesting();
        Recalculated(app, rewriting == 1);
        ::unsetenv("JX_TRACE");
        trace::ResetForTesting();
        // Each line without its time stamp.
        std::ifstream in(path);
        // The text is kept from the first tab on. A line without a tab would make substr throw, so
        // the test also depends on that layout.
        for (std::string line; std::getline(in, line);)
            lines[rewriting] += line.substr(line.find('\t')) + "\n";
    }
    // Two empty traces would be equal, so this first makes sure that the compiled run traced the
    // first calculated variable.
    EXPECT_NE(lines[0].find("ReCalc\tV10, Result"), std::string::npos);
    EXPECT_EQ(lines[0], lines[1]);
}

}  // namespace
}  // namespace formula
