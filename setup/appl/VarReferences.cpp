#include "setup/appl/VarReferences.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"

namespace jxappl {
namespace {

constexpr const char* kCannotDeleteTitle = "Cannot Delete Variable";
constexpr const char* kReferenceFoundTitle = "Variable Reference Found";
constexpr const char* kInSettings = "Variable Reference Found in Application Settings.";
// A variable number is 16 bits: a longer range is no range the editor wrote.
constexpr long kHighestVariable = 32767;
constexpr std::array<std::string_view, 7> kListFunctions = {"@SUM[", "@COUNT[", "@MIN[", "@MAX[",
                                                            "@AVG[", "@RANGE[", "@SD["};

bool IsV(char c) {
    return c == 'V' || c == 'v';
}

// The digits from `at`; `end` is one past them. -1 when there are none or the number is too large.
long DigitsAt(std::string_view text, size_t at, size_t& end) {
    long value = 0;
    end = at;
    while (end < text.size() && IsDigit(text[end])) {
        if (value <= kHighestVariable) value = value * 10 + (text[end] - '0');
        ++end;
    }
    return end == at || value > kHighestVariable ? -1 : value;
}

std::string ExpandFrom(std::string calc, bool resumeAfterDots) {
    size_t from = 0;
    for (size_t p = calc.find("..", from); p != std::string::npos; p = calc.find("..", from)) {
        size_t a = p;
        while (a > 0 && !IsV(calc[a])) --a;
        const size_t b = calc.find_first_of("Vv", p + 2);
        size_t firstEnd = 0, lastEnd = 0;
        const long first = IsV(calc[a]) ? DigitsAt(calc, a + 1, firstEnd) : -1;
        const long last = b == std::string::npos ? -1 : DigitsAt(calc, b + 1, lastEnd);
        // Malformed (no reference on a side, or descending): left as written.
        if (first < 0 || firstEnd != p || last < 0 || last < first) {
            from = p + 2;
            continue;
        }
        std::string list = "V" + std::to_string(first);
        for (long k = first + 1; k <= last; ++k) list += ",V" + std::to_string(k);
        calc.replace(a, lastEnd - a, list);
        from = resumeAfterDots ? a + list.size() : 0;
    }
    return calc;
}

bool IsListFunctionArgument(std::string_view text, size_t listStart, size_t listEnd) {
    if (listEnd >= text.size() || text[listEnd] != ']') return false;
    const std::string_view before = text.substr(0, listStart);
    return std::any_of(kListFunctions.begin(), kListFunctions.end(),
                       [&](std::string_view name) { return before.ends_with(name); });
}

std::string WriteRuns(const std::vector<int>& numbers) {
    std::string out;
    size_t start = 0;
    while (start < numbers.size()) {
        size_t end = start + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) ++end;
        const size_t length = end - start;
        const bool lastRun = end == numbers.size();
        if (!out.empty()) out += ",";
        if (length >= 4 || (lastRun && length >= 3)) {
            out += "V" + std::to_string(numbers[start]) + "..V" + std::to_string(numbers[end - 1]);
        } else {
            for (size_t k = start; k < end; ++k)
                out += (k == start ? "V" : ",V") + std::to_string(numbers[k]);
        }
        start = end;
    }
    return out;
}

// One pass of the collapse; true when it changed the text.
bool CollapsePass(std::string& calc) {
    const std::string atStart = calc;
    std::vector<int> run;
    size_t head = 0;
    size_t i = 0;
    while (i < calc.size()) {
        size_t end = 0;
        if (calc[i] != 'V' || i + 1 >= calc.size() || !IsDigit(calc[i + 1])) {
            ++i;
            continue;
        }
        const long n = DigitsAt(calc, i + 1, end);
        if (n < 0) {
            run.clear();
            i = end;
            continue;
        }
        const std::string_view after = std::string_view(calc).substr(end, 3);
        if (after.size() == 3 && after.starts_with(",V") && IsDigit(after[2])) {
            if (run.empty()) head = i;
            run.push_back(static_cast<int>(n));
            i = end + 1;
            continue;
        }
        const bool endsAtDots = after.starts_with("..");
        if (!endsAtDots) {
            if (run.empty()) head = i;
            run.push_back(static_cast<int>(n));
        }
        size_t listEnd = endsAtDots ? i - 1 : end;
        if (run.size() >= 3) {
            const std::string written =
                IsListFunctionArgument(calc, head, listEnd) ? SortandCompress(run) : CompressRuns(run);
            calc.replace(head, listEnd - head, written);
            i = head + written.size();
        } else {
            i = end;
        }
        run.clear();
    }
    return calc != atStart;
}

}  // namespace

bool Verify_Delete(const EditorState& state, int varNo) {
    for (int i = 1; i <= UBound(state.arrVariables); ++i) {
        const jxaccess::Field& field = *state.arrVariables[static_cast<size_t>(i)];
        const std::string type = vb::UCase(field.FieldType());
        if (type == "L" && field.Lookup() == varNo) {
            ShowMessage(kCannotDeleteTitle,
                        "Variable Reference Found at V" + std::to_string(i) + ", in the Lookup field");
            return false;
        }
        if (type == "R" && field.Range() == varNo) {
            ShowMessage(kCannotDeleteTitle,
                        "Variable Reference Found at V" + std::to_string(i) + ", in the Range field");
            return false;
        }
        if (type != "C") continue;
        std::string calc = field.Calculation();
        const std::string expanded = ExpandCalcRange(calc);
        for (size_t p = 0; p + 1 < expanded.size(); ++p) {
            // Lower case names a variable too: deleting its target would leave it naming another.
            if (!IsV(expanded[p]) || !IsDigit(expanded[p + 1])) continue;
            size_t end = 0;
            if (DigitsAt(expanded, p + 1, end) == varNo) {
                ShowMessage(kReferenceFoundTitle,
                            "Cannot Delete This Variable because it is referenced at V" + std::to_string(i));
                return false;
            }
            p = end - 1;
        }
    }
    const jxaccess::JXaccess& access = *state.objJXaccess;
    const std::array<int, 10> settings = {access.Annotate1(), access.Annotate2(),  access.LockVar(),
                                          access.Xaxis(),     access.AutoNumber(), access.SecVariable(),
                                          access.AttrUnits(), access.AttrWeight(), access.AttrDowntime(),
                                          access.AttrNormal()};
    if (std::find(settings.begin(), settings.end(), varNo) != settings.end()) {
        ShowMessage(kCannotDeleteTitle, kInSettings);
        return false;
    }
    return true;
}

std::string ExpandCalcRange(std::string& calc) {
    calc = ExpandFrom(calc, false);
    return calc;
}

std::string ExpandCalcRangeTest(std::string& calc, int, bool) {
    calc = ExpandFrom(calc, true);
    return NormalizeCalc(calc);
}

std::string CollapseCalcRange(std::string& calc) {
    NormalizeCalc(calc);
    while (CollapsePass(calc)) {
    }
    return calc;
}

std::string SortandCompress(std::vector<int> numbers) {
    std::stable_sort(numbers.begin(), numbers.end());
    return WriteRuns(numbers);
}

std::string CompressRuns(const std::vector<int>& numbers) {
    return WriteRuns(numbers);
}

std::string NormalizeCalc(std::string& calc) {
    std::string out;
    for (char c : calc)
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    calc = out;
    return calc;
}

}  // namespace jxappl
