/*
 * Builds random formulas by mutual recursion: an expression joins operands, and an operand may be
 * a number, a reference, a bracket or a call whose arguments are expressions again. The finished
 * text is sometimes damaged and then given the blanks and lower-case letters of a typed formula.
 * All choices draw on one generator, so a seed repeats its texts in the same build only while the
 * calls come in the same order; one added draw changes everything after it.
 */
#pragma once
// Seeded random formulas and field texts for the comparison of the compiled formulas with the
// rewriting evaluator: every operator and @-function, nested brackets and lists, references in and
// out of range, ranges, missing values, look-back windows, and texts broken in small ways.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace formula::testing {

class FormulaGenerator {
public:
    FormulaGenerator(uint32_t seed, int fieldCount) : random_(seed), fieldCount_(fieldCount) {}

    // A formula as a user could type it: mixed case, blanks, "-" for subtraction.
    std::string Formula() {
        std::string f = Expression(0);
        // One formula in eight is damaged, so that the handling of malformed text is compared as
        // well.
        if (Chance(8)) f = Broken(f);
        return Typed(f);
    }

    // A stored field text: numbers of every size and precision, blanks, letters, fractions.
    std::string FieldText() {
        // Nine of the fourteen outcomes are special forms; the other five give a plain Number.
        switch (Below(14)) {
            case 0: return "";
            case 1: return "   ";
            case 2: return "ABC";
            case 3: return "12abc";
            case 4: return "3 1/4";
            // The same number that the evaluator uses for a missing value, here typed as data.
            case 5: return "-9999";
            case 6: return std::to_string(Below(2000)) + "." + std::to_string(Below(100));
            case 7: return "-" + std::to_string(Below(100)) + "." + std::to_string(Below(1000));
            case 8: return "  " + std::to_string(Below(50)) + ".5";
            default: return Number();
        }
    }

    // n must not be 0, as the remainder would be undefined. The result runs from 0 to n - 1.
    uint32_t Below(uint32_t n) { return random_() % n; }
    bool Chance(uint32_t oneIn) { return Below(oneIn) == 0; }

private:
    // "@FOO[" is not in the token table, so calls of an unknown function are generated too.
    static constexpr const char* kFunctions[] = {
        "@ABS[",    "@INT[",    "@SGN[",      "@MOD[",   "@SQRT[",      "@LOG[",       "@LN[",
        "@EXP[",    "@SIN[",    "@COS[",      "@TAN[",   "@ATAN[",      "@PI[",        "@SUM[",
        "@COUNT[",  "@MIN[",    "@MAX[",      "@AVG[",   "@POP[",       "@XBAR[",      "@MAVG[",
        "@RANGE[",  "@MRANGE[", "@TIMEDIFF[", "@USL[",   "@UCL[",       "@TARGET[",    "@LCL[",
        "@LSL[",    "@OSPEC[",  "@OSPEC%[",   "@OCTRL[", "@OCTRL%[",    "@IF[",        "@CHOOSE[",
        "@NA[",     "@ISNA[",   "@MSD[",      "@SD[",    "@MTZ[",       "@MCR[",       "@MCPK[",
        "@MCOUNT[", "@MO%OOL[", "@MC%OOL[",   "@MMIN[",  "@MMAX[",      "@MSUM[",      "@MPREV[",
        "@RULE[",   "@RULE%[",  "@YEAR[",     "@MONTH[", "@DAY[",       "@HOUR[",      "@MINUTE[",
        "@SECOND[", "@DOW[",    "@JULIAN[",   "@CASE[",  "@COMPLYSL%[", "@COMPLYCL%[", "@FRACTION[",
        "@FOO["};
    // Subtraction is written "-" here; normalising the text later tells it from a sign and marks
    // it "_".
    static constexpr const char* kOperators[] = {"+", "-", "*", "/", "^", "=", "<>", "<", "<=", ">", ">="};

    std::string Number() {
        switch (Below(10)) {
            case 0: return "0";
            case 1: return std::to_string(Below(10));
            case 2: return std::to_string(Below(100000)) + "." + std::to_string(Below(100000));
            case 3: return "." + std::to_string(Below(100));
            case 4: return "007";
            case 5: return "0.0000" + std::to_string(Below(1000));
            case 6: return std::to_string(Below(1000000)) + std::to_string(Below(1000000)) + ".25";
            // Up to 19 zeros follow the 1, which goes beyond the 15 or so digits a double keeps
            // exactly.
            case 7: return "1" + std::string(Below(20), '0');
            case 8: return "-" + std::to_string(Below(30));
            default: return std::to_string(Below(100)) + "." + std::to_string(Below(10));
        }
    }

    std::string Reference() {
        // With 14 fields this gives V0 to V17, so V0 and V15 to V17 fall outside the variables.
        const int n = static_cast<int>(Below(static_cast<uint32_t>(fieldCount_) + 4));
        // One reference in twenty has a fraction, as in "V5.6", to compare how both evaluators
        // turn it into a variable number.
        if (Chance(20)) return "V" + std::to_string(n) + ".6";
        return "V" + std::to_string(n);
    }

    std::string Operand(int depth) {
        // Beyond depth 3 only numbers and references remain, which ends the recursion. Without
        // this limit the nesting could grow without end.
        switch (Below(depth > 3 ? 3 : 7)) {
            case 0:
            case 1: return Number();
            case 2: return Reference();
            case 3: return "(" + Expression(depth + 1) + ")";
            case 4: return Call(depth + 1);
            case 5: return Call(depth + 1);
            // A list in round brackets, which is not a call, used as an operand.
            default: return "(" + Expression(depth + 1) + "," + Expression(depth + 1) + ")";
        }
    }

    std::string Expression(int depth) {
        std::string e = Operand(depth);
        // Up to three further operands, but at most one at the deepest level, which keeps the
        // formulas readable in a failure message.
        const uint32_t more = depth > 3 ? Below(2) : Below(4);
        for (uint32_t i = 0; i < more; ++i)
            e += std::string(kOperators[Below(std::size(kOperators))]) + Operand(depth);
        return e;
    }

    std::string Arguments(int depth) {
        const uint32_t count = Below(6);
        std::string args;
        for (uint32_t i = 0; i < count; ++i) {
            if (i > 0) args += ",";
            switch (Below(8)) {
                // The two ends are drawn separately, so reversed ranges such as "V6..V3" occur.
                case 0: args += Reference() + ".." + Reference(); break;
                case 1: break;  // an empty argument
                case 2:
                case 3: args += Reference(); break;
                default: args += Expression(depth); break;
            }
        }
        return args;
    }

    std::string Call(int depth) {
        const std::string name = kFunctions[Below(std::size(kFunctions))];
        std::string args = Arguments(depth);
        // A moving call's window comes last.
        if (name.starts_with("@M") && name != "@MOD[" && name != "@MIN[" && name != "@MAX[" &&
            Below(4) != 0) {
            // The window runs from 0 to 7, so a window of no rows occurs. One call in four goes
            // without it, to cover a window that is absent or taken from another argument.
            args += (args.empty() ? "" : ",") + std::to_string(Below(8));
        }
        return name + args + "]";
    }

    // One bracket, operator or character lost, doubled or put elsewhere.
    std::string Broken(std::string f) {
        // An empty text has no position to draw, and Below(0) would divide by zero.
        if (f.empty()) return "(";
        const size_t at = Below(static_cast<uint32_t>(f.size()));
        switch (Below(5)) {
            case 0: f.erase(at, 1); break;
            case 1: f.insert(at, 1, f[at]); break;
            // The string has exactly eight characters to match Below(8); both must change
            // together.
            case 2: f.insert(at, 1, "([])],.-"[Below(8)]); break;
            case 3: f += "]"; break;
            default: f.insert(at, "("); break;
        }
        return f;
    }

    // Blanks may fall inside numbers, names and operators, as in "V 3" or "< =", so both
    // evaluators depend on the normalising step to undo them.
    std::string Typed(const std::string& f) {
        std::string typed;
        for (char c : f) {
            if (Chance(30)) typed += ' ';
            typed += Chance(10) && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return typed;
    }

    std::mt19937 random_;
    int fieldCount_;
};

}  // namespace formula::testing
