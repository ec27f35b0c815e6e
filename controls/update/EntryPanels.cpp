#include "controls/update/EntryPanels.h"

#include "controls/update/UpdateRoutines.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "select/JXselect.h"

namespace jxupdate {

std::string RequirementLabel(const std::string& required) {
    if (required == "N") return "Optional";
    if (required == "Y") return "Required";
    if (required == "P") return "Protected";
    if (required == "H") return "Hidden";
    return {};
}

std::array<std::string, 4> InfoLines(const VariableFacts& f, const std::string& decimalSeparator) {
    std::array<std::string, 4> lines;
    lines[0] = "V" + std::to_string(f.RepCol) + " - " + f.Name;
    lines[1] = "Type: ";
    const std::string pattern = NumberPattern(f.Length, f.Decimals, decimalSeparator);
    const std::string length = std::to_string(f.Length);
    if (f.FieldType == "N")
        lines[1] = "Type: Numeric" + std::string("   Format: ") + pattern;
    else if (f.FieldType == "A")
        lines[1] = "Type: Average" + std::string("   Format: ") + pattern;
    else if (f.FieldType == "P")
        lines[1] = "Type: Popup  " + std::string("   Length: ") + length;
    else if (f.FieldType == "T")
        lines[1] = "Type: Text    " + std::string("   Length: ") + length;
    else
        return lines;
    lines[2] = "Units: " + f.Units + "       Sampling: " + std::to_string(f.Sample);
    lines[3] = RequirementLabel(f.Required) + "   " + f.Category;
    return lines;
}

VariableFacts FactsOfEntry(const EntryState& state, int m) {
    VariableFacts f;
    if (!state.HasEntry(m)) return f;
    const EntryInfo& e = state.EntryAt(m);
    f.RepCol = e.RepCol;
    f.Name = e.Name;
    f.FieldType = e.FieldType;
    f.Required = e.Required;
    f.Sample = e.Sample;
    if (const auto engine = state.Engine()) {
        const auto field = engine->Fields()->Item(static_cast<int>(e.VarNo));
        f.Length = field->Length();
        f.Decimals = field->Decimals();
    }
    if (state.JXselect && e.ResultIdx >= 1) {
        const auto& column = state.JXselect->ResultField()->Item(static_cast<int>(e.ResultIdx))->JXfield();
        f.Units = column->Units();
        f.Category = column->Category();
    }
    return f;
}

std::array<LimitRow, kLimitRows> LimitRows(const EntryState& state, int m) {
    std::array<LimitRow, kLimitRows> rows{LimitRow{"", "LIMITS", -1},
                                          {"MAX", "", -1},
                                          {"USL", "", -1},
                                          {"UCL", "", kControlLimitBack},
                                          {"UWL", "", kWarningLimitBack},
                                          {"TGT", "", kTargetBack},
                                          {"LWL", "", kWarningLimitBack},
                                          {"LCL", "", kControlLimitBack},
                                          {"LSL", "", -1},
                                          {"MIN", "", -1}};
    if (!state.HasEntry(m)) return rows;
    const EntryInfo& e = state.EntryAt(m);
    const VariableFacts facts = FactsOfEntry(state, m);
    const EntryLimits limits = LimitsOfColumn(state, e.RepCol);
    rows[1].Text = vb::CStr(vb::Variant(e.MaxValue));
    const LimitValue* order[] = {&limits.USL, &limits.UCL, &limits.UWL, &limits.TGT,
                                 &limits.LWL, &limits.LCL, &limits.LSL};
    for (size_t i = 0; i < std::size(order); ++i)
        rows[i + 2].Text = FormatLimitLabel(e.ValueFormat, facts.Decimals > 0, order[i]->Kind,
                                            order[i]->Fixed, order[i]->Calculated);
    rows[9].Text = vb::CStr(vb::Variant(e.MinValue));
    return rows;
}

}  // namespace jxupdate
