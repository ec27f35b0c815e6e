#include "controls/update/EntryColors.h"

#include <algorithm>

#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "repository/jxChartLimits.h"
#include "repository/jxSelections.h"

namespace jxupdate {
namespace {

constexpr int kTint = 125;
constexpr int kLimitSelection = 2;

int Lighter(int component) {
    return std::min(component + kTint, 255);
}

bool Above(const LimitValue& limit, double x) {
    return limit.Tested() && x > limit.Value();
}
bool Below(const LimitValue& limit, double x) {
    return limit.Tested() && x < limit.Value();
}

}  // namespace

RgbParts SplitColor(int32_t color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

int32_t TintColor(int32_t color) {
    const RgbParts p = SplitColor(color);
    return Rgb(Lighter(p.Red), Lighter(p.Green), Lighter(p.Blue));
}

bool EntryLimits::Any() const {
    for (const LimitValue* l : {&USL, &UCL, &UWL, &TGT, &LWL, &LCL, &LSL})
        if (l->Kind != 0) return true;
    return false;
}

EntryLimits LimitsOfColumn(const EntryState& state, int32_t repCol) {
    EntryLimits limits;
    if (!state.Repository || repCol < 1 || repCol > state.Repository->Fields()->Count()) return limits;
    const auto field = state.Repository->Fields()->Item(vb::Variant(repCol));
    const auto& set = *field->Limits();
    const auto selections = field->Selections();
    jxrep::jxChartLimitsPtr calculated;
    if (selections->Count() >= kLimitSelection)
        calculated = selections->Item(vb::Variant(static_cast<int32_t>(kLimitSelection)))->CalculatedLimits();
    limits.USL = {set.USLType(), set.USL(), calculated ? calculated->USL() : 0};
    limits.UCL = {set.UCLType(), set.UCL(), calculated ? calculated->UCL() : 0};
    limits.UWL = {set.UWLType(), set.UWL(), calculated ? calculated->UWL() : 0};
    limits.TGT = {set.TGTType(), set.TGT(), calculated ? calculated->TGT() : 0};
    limits.LWL = {set.LWLType(), set.LWL(), calculated ? calculated->LWL() : 0};
    limits.LCL = {set.LCLType(), set.LCL(), calculated ? calculated->LCL() : 0};
    limits.LSL = {set.LSLType(), set.LSL(), calculated ? calculated->LSL() : 0};
    return limits;
}

int32_t ValueColorAgainst(const ValueColors& colors, const std::string& fieldType, const EntryLimits& limits,
                          const std::string& text) {
    if ((fieldType != "N" && fieldType != "A") || !limits.Any()) return colors.NeutralColor;
    const auto x = vb::LocaleNumber(text);
    // Text that is no number has nothing to be judged against.
    if (vb::Trim(text).empty() || !x) return colors.NeutralColor;
    if (Above(limits.USL, *x) || Below(limits.LSL, *x)) return colors.SpecColor;
    if (Above(limits.UCL, *x) || Below(limits.LCL, *x)) return colors.ControlColor;
    if (Above(limits.UWL, *x) || Below(limits.LWL, *x)) return colors.WarningColor;
    return colors.InLimitsColor;
}

int32_t ValueColor(const EntryState& state, int index, const std::string& text) {
    if (!state.HasEntry(index)) return 0;
    const EntryInfo& e = state.EntryAt(index);
    return ValueColorAgainst(state.Colors, e.FieldType, LimitsOfColumn(state, e.RepCol), text);
}

int32_t ShowDueColor(const EntryInfo& entry, const std::string& cellText) {
    if (entry.Due == 0) return kDueBlue;
    if (entry.Due != 1) return -1;
    if (!vb::Trim(cellText).empty()) return kDueBlue;
    return entry.Required == "Y" ? kDueRed : kDueWhite;
}

CellColors ValueCellColors(const ValueColors& colors, bool classic, int32_t valueColor) {
    if (classic)
        return {valueColor == colors.InLimitsColor ? kClassicInLimits : valueColor, colors.GridBackColor,
                true};
    if (valueColor == colors.NeutralColor) return {colors.NeutralColor, colors.GridBackColor, false};
    return {kBlack, TintColor(valueColor), false};
}

int32_t EnteredTextColor(const ValueColors& colors, int32_t valueColor) {
    return valueColor == colors.NeutralColor ? colors.HighlightColor : TintColor(valueColor);
}

}  // namespace jxupdate
