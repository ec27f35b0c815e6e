#include "setup/appl/VarListEngine.h"

#include <array>
#include <cctype>

#include "platform/vb/Conversions.h"
#include "setup/appl/PostValidate.h"
#include "setup/appl/ProcedureTrace.h"
#include "setup/appl/VarReferences.h"
#include "setup/appl/VariableNames.h"

namespace jxappl {
namespace {

constexpr std::string_view kVarListEngineModule = "mVarListEngine";
// Larger numbers name no variable; saturating keeps an absurd digit run from overflowing.
constexpr long kBeyondAnyVariable = 1'000'000;

using jxaccess::JXaccess;

struct Setting {
    int16_t (*get)(const JXaccess&);
    void (*set)(JXaccess&, int16_t);
};

// The ten settings that name a variable, in the order insertions and deletions visit them.
const std::array<Setting, 10> kSettings = {{
    {[](const JXaccess& a) { return a.Annotate1(); }, [](JXaccess& a, int16_t v) { a.setAnnotate1(v); }},
    {[](const JXaccess& a) { return a.Annotate2(); }, [](JXaccess& a, int16_t v) { a.setAnnotate2(v); }},
    {[](const JXaccess& a) { return a.LockVar(); }, [](JXaccess& a, int16_t v) { a.setLockVar(v); }},
    {[](const JXaccess& a) { return a.SecVariable(); }, [](JXaccess& a, int16_t v) { a.setSecVariable(v); }},
    {[](const JXaccess& a) { return a.AutoNumber(); }, [](JXaccess& a, int16_t v) { a.setAutoNumber(v); }},
    {[](const JXaccess& a) { return a.Xaxis(); }, [](JXaccess& a, int16_t v) { a.setXaxis(v); }},
    {[](const JXaccess& a) { return a.AttrUnits(); }, [](JXaccess& a, int16_t v) { a.setAttrUnits(v); }},
    {[](const JXaccess& a) { return a.AttrWeight(); }, [](JXaccess& a, int16_t v) { a.setAttrWeight(v); }},
    {[](const JXaccess& a) { return a.AttrDowntime(); },
     [](JXaccess& a, int16_t v) { a.setAttrDowntime(v); }},
    {[](const JXaccess& a) { return a.AttrNormal(); }, [](JXaccess& a, int16_t v) { a.setAttrNormal(v); }},
}};
// A move visits them in its own order: Xaxis, Annotate1, Annotate2, LockVar, AutoNumber, SecVariable, ...
constexpr std::array<size_t, 10> kMoveOrder = {5, 0, 1, 2, 4, 3, 6, 7, 8, 9};

jxaccess::FieldPtr NewVariable(const EditorState& state) {
    auto field = std::make_shared<jxaccess::Field>();
    field->setVariableNo(0);
    field->setName(GetNewVariableName(state));
    field->setLength(8);
    field->setFieldType("N");
    field->setMaximum(vb::NumberOrZero(vb::Variant(std::string())));
    field->setMinimum(vb::NumberOrZero(vb::Variant(std::string())));
    return field;
}

int16_t Mapped(int16_t value, const std::function<long(long)>& rule) {
    return static_cast<int16_t>(rule(value));
}

// Formulas, ranges, lookups and settings through one rule. `prepared` formulas are normalised and
// their ranges written out before the scan and collapsed after it; otherwise the text is scanned raw.
void RenumberAll(EditorState& state, const std::function<long(long)>& rule, bool prepared,
                 const std::array<size_t, 10>& settingOrder) {
    for (int i = 1; i <= UBound(state.arrVariables); ++i) {
        jxaccess::Field& field = *state.arrVariables[static_cast<size_t>(i)];
        const std::string type = field.FieldType();
        if (type == "C") {
            std::string calc = field.Calculation();
            if (prepared) {
                field.setCalculation(ExpandCalcRangeTest(calc, i, false));
                std::string renumbered = RenumberTokens(field.Calculation(), rule, false);
                field.setCalculation(CollapseCalcRange(renumbered));
            } else {
                field.setCalculation(RenumberTokens(calc, rule, true));
            }
        } else if (type == "R") {
            field.setRange(Mapped(field.Range(), rule));
        } else if (type == "L") {
            field.setLookup(Mapped(field.Lookup(), rule));
        }
    }
    JXaccess& access = *state.objJXaccess;
    for (size_t k : settingOrder) kSettings[k].set(access, Mapped(kSettings[k].get(access), rule));
}

constexpr std::array<size_t, 10> kListOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

size_t At(int16_t position) {
    return static_cast<size_t>(position);
}

}  // namespace

std::string RenumberTokens(std::string text, const std::function<long(long)>& rule, bool lowerToo) {
    for (size_t j = 0; j < text.size(); ++j) {
        if (text[j] != 'V' && !(lowerToo && text[j] == 'v')) continue;
        size_t k = 1;
        long number = 0;
        while (j + k < text.size() && IsDigit(text[j + k])) {
            number = std::min(number * 10 + (text[j + k] - '0'), kBeyondAnyVariable);
            ++k;
        }
        if (k == 1) continue;
        const long mapped = rule(number);
        if (mapped != number) text.replace(j + 1, k - 1, std::to_string(mapped));
    }
    return text;
}

void Load_Array(EditorState& state) {
    ProcedureTrace trace(kVarListEngineModule, "Load_Array");
    const auto fields = state.objJXaccess->Fields();
    state.arrVariables.assign(1, nullptr);
    for (int n = 1; n <= fields->Count(); ++n) state.arrVariables.push_back(fields->Item(n));
}

void Insert_in_Array(EditorState& state, int16_t position) {
    ProcedureTrace trace(kVarListEngineModule, "Insert_in_Array");
    if (state.arrVariables.empty()) state.arrVariables.push_back(nullptr);
    state.arrVariables.insert(state.arrVariables.begin() + static_cast<std::ptrdiff_t>(position), nullptr);
    state.arrVariables[At(position)] = NewVariable(state);
}

void Append_in_Array(EditorState& state) {
    ProcedureTrace trace(kVarListEngineModule, "Append_in_Array");
    if (state.arrVariables.empty()) state.arrVariables.push_back(nullptr);
    state.arrVariables.push_back(nullptr);
    state.arrVariables.back() = NewVariable(state);
}

void CopyInsert_in_Array(EditorState& state, int16_t position) {
    ProcedureTrace trace(kVarListEngineModule, "CopyInsert_in_Array");
    auto copy = std::make_shared<jxaccess::Field>();
    Copy_JX_Field(*state.objJXaccess, *state.arrVariables[At(position)], *copy);
    state.arrVariables.insert(state.arrVariables.begin() + static_cast<std::ptrdiff_t>(position) + 1, copy);
    copy->setName(GetUniqueVariableName(state, copy->Name()));
    copy->setVariableNo(0);
}

void Delete_in_Array(EditorState& state, int16_t position) {
    ProcedureTrace trace(kVarListEngineModule, "Delete_in_Array");
    state.arrVariables.erase(state.arrVariables.begin() + static_cast<std::ptrdiff_t>(position));
}

void Re_order(EditorState& state, int16_t position, bool down) {
    ProcedureTrace trace(kVarListEngineModule, "Re_order");
    const long p = position;
    const long q = down ? p + 1 : p - 1;
    std::swap(state.arrVariables[At(position)], state.arrVariables[static_cast<size_t>(q)]);
    RenumberAll(
        state, [p, q](long n) { return n == p   ? q
                                       : n == q ? p
                                                : n; }, true, kMoveOrder);
}

void ReorderInsert(EditorState& state, int16_t position) {
    ProcedureTrace trace(kVarListEngineModule, "ReorderInsert");
    const long p = position;
    RenumberAll(
        state, [p](long n) { return n >= p ? n + 1 : n; }, true, kListOrder);
}

void ReorderDelete(EditorState& state, int16_t position) {
    ProcedureTrace trace(kVarListEngineModule, "ReorderDelete");
    if (position == UBound(state.arrVariables) + 1) return;
    const long p = position;
    // Lower-case "v" names a variable to the formula engine too, so it is renumbered here as well.
    RenumberAll(
        state, [p](long n) { return n > p ? n - 1 : n; }, false, kListOrder);
}

}  // namespace jxappl
