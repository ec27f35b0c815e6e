// The overview's cells: the name and value texts and the graph of a variable's spread and average
// against its limit bands, drawn through the grid's painter after the grid painted the background.
#include <algorithm>
#include <cmath>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/SharedNullValue.h"
#include "charts/hiway/qt/Hiway.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr uint32_t kNameFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;  // 0x8024
// Adds right alignment to the name format: 0x8024 | 0x2 = 0x8026.
constexpr uint32_t kValueFormat = kNameFormat | DT_RIGHT;                       // 0x8026
constexpr TextMargins kTextMargins{5, 5};

// Can return the repository's null value when the statistic is unknown, so callers compare the
// result with NullValue() before using it as a number.
double HiwayCellsStatisticValue(jxSelection& selection, jxDataStatTypeConstants code) {
    return vb::CDbl(selection.Statistics()->Item(code)->Value());
}

// Selection 1 supplies the extremes for the scale; selection 2 supplies the calculated limits for
// the bands and the row's spread and average.
jxSelection& HiwayCellsSelectionOf(jxDataField& field, int16_t index) {
    return field.Selections()->ItemRef(vb::Variant(index));
}

// Works on its own copy, so the field keeps its name: "Wall_Width" is drawn as "Wall Width".
std::string Spaced(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// A band edge: the limit in force, from the field's own set when fixed, else from selection 2's.
struct Band {
    LimitName limit;
    // A pointer to the getter, not a colour, so the tables can be constant while the colour is
    // read from the current chart colours at each drawing.
    Color (jxChartColors::*colour)() const;
};
// The order runs outward from the target and matters, because each band is painted from its limit
// to the cell's right edge over the one before. With limits 10, 12, 14 and 16 the target colour
// stays visible only from 10 to 12, the warning colour from 12 to 14, and so on. In reverse order
// the target colour would cover the rest.
constexpr Band kUpperBands[] = {{LimitName::TGT, &jxChartColors::TargetColor},
                                {LimitName::UWL, &jxChartColors::UpperWarningColor},
                                {LimitName::UCL, &jxChartColors::UpperControlColor},
                                {LimitName::USL, &jxChartColors::UpperSpecColor}};
// The mirror image: each band reaches from its limit to the cell's left edge, so this order must
// run outward too.
constexpr Band kLowerBands[] = {{LimitName::TGT, &jxChartColors::TargetColor},
                                {LimitName::LWL, &jxChartColors::LowerWarningColor},
                                {LimitName::LCL, &jxChartColors::LowerControlColor},
                                {LimitName::LSL, &jxChartColors::LowerSpecColor}};
}  // namespace

// Answers false for the heading row, without a repository and for a row without an item. It
// answers true without drawing when there is no item list or the item's field index is outside 1
// to the field count. In multi-line mode column 0 is the name, column 1 the current value and the
// others the graph; otherwise column 2 is the name and the others the graph.
bool Hiway::DrawCell(DrawSurface& dc, int Row, int Col, int32_t Left, int32_t Top, int32_t Right,
                     int32_t Bottom) {
    if (!items_) return true;
    if (Row == 0 || !repository_) return false;
    const HiwayItemPtr item = ItemOfRow(Row);
    if (!item) return false;
    const int32_t fieldCount = repository_->Fields()->Count();
    const int32_t n = item->DataFieldIndex();
    if (n < 1 || n > fieldCount) return true;
    jxDataField& field = *repository_->Fields()->Item(vb::Variant(n));
    const Rect cell{Left, Top, Right, Bottom};
    if (multiLine_ && Col == 1) {
        DataValueType value;
        repository_->GetValue(repository_->CurrentRecord(), field.Index(), value);
        // Empty and Null are tested before the conversion and show as blank text.
        DrawText(dc, value.Value.IsEmpty() || value.Value.IsNull() ? "" : vb::CStr(value.Value), cell,
                 kValueFormat);
    } else if (multiLine_ && Col == 0) {
        // Drawn before the name, so that the text lies on top of the highlight.
        if (n == dataFieldIndex_)
            DrawRectangle(dc, Left + 1, Top + 1, Right - 2, Bottom - 2, HighlightColor(), true, PS_SOLID, 2);
        DrawText(dc, "v" + std::to_string(field.Index()) + " - " + Spaced(field.FieldName()), cell,
                 kNameFormat);
    } else if (multiLine_) {
        // The bands come from the selected field here, so without a valid selection no graph is
        // drawn; DrawGraph relies on this check when it looks that field up.
        if (dataFieldIndex_ >= 1 && dataFieldIndex_ <= fieldCount) DrawGraph(dc, *item, cell);
    } else if (Col == 2) {
        DrawText(dc, Spaced(field.FieldName()), cell, kNameFormat);
    } else {
        DrawGraph(dc, *item, cell);
    }
    return true;
}

void Hiway::DrawText(DrawSurface& dc, const std::string& text, const Rect& cell, uint32_t format) {
    dc.SelectFont(ToLogicalFont(font_, 96));
    dc.SetTextColor(static_cast<Color>(grid_->Look().foreColor));
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    Rect box = cell;
    dc.DrawText(text, box, format, kTextMargins);
}

// Builds the picture in layers, each over the last: bands, target and average lines, the row's
// spread, its average, then the selection frame. The scale must come first, since GetFieldScale
// also refreshes the statistics read further down.
void Hiway::DrawGraph(DrawSurface& dc, const HiwayItem& item, const Rect& cell) {
    if (!chartColors_) throw vb::Error(vb::err::ObjectVariableNotSet);
    const jxChartColors& colors = *chartColors_;
    JxRepository& repository = *repository_;
    const double nullValue = repository.NullValue();
    const int32_t fieldCount = repository.Fields()->Count();
    // Seeds for the multi-line search. With a large negative null value, high starts very low and
    // low very high, so the first visible item replaces both. In single mode GetFieldScale
    // receives them directly.
    double high = nullValue, low = std::fabs(nullValue);
    if (multiLine_) {
        for (const HiwayItemPtr& other : *items_) {
            // An item beyond the fields has no scale to offer.
            if (!other->Visible() || other->DataFieldIndex() < 1 || other->DataFieldIndex() > fieldCount)
                continue;
            double h = 0, l = 0;
            // All visible items share one scale: ranges 2 to 8 and 5 to 12 give 2 to 12, so
            // positions can be compared from row to row.
            GetFieldScale(other->DataFieldIndex(), h, l);
            high = std::max(high, h);
            low = std::min(low, l);
        }
    } else {
        GetFieldScale(item.DataFieldIndex(), high, low);
    }
    const auto L = static_cast<double>(cell.Left), R = static_cast<double>(cell.Right);
    const int32_t T = cell.Top, B = cell.Bottom;
    const double ratio = GetScaleRatio(R, L, high, low);
    auto pos = [&](double v) { return GetScalePosition(ratio, v, low, static_cast<float>(L)); };
    // Keeps a position inside the cell: between 100 and 200, 230 becomes 200 and 80 becomes 100.
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when a cell has no width.
    auto clamped = [&](double v) { return ToPixel(std::clamp(pos(v), L, std::max(L, R))); };

    // In multi-line mode every row gets the selected field's bands as its background; otherwise a
    // row shows its own field's.
    jxDataField& bandField =
        *repository.Fields()->Item(vb::Variant(multiLine_ ? dataFieldIndex_ : item.DataFieldIndex()));
    const jxChartLimits& own = *bandField.Limits();
    const jxChartLimits& calc = *HiwayCellsSelectionOf(bandField, 2).CalculatedLimits();
    const bool fixedTarget = bandField.TargetMethod() == jxTargetBasedOnFixed;
    auto inForce = [&](LimitName name) {
        if (name == LimitName::TGT)
            return fixedTarget && own.TGTType() == JXLT_FIXED ? own.TGT() : calc.TGT();
        return ChosenLimit(own, calc, name);
    };
    for (const Band& band : kUpperBands)
        if (LimitTypeOf(own, band.limit) != JXLT_BLANK)
            DrawRectangle(dc, cell.Right, T, clamped(inForce(band.limit)), B, (colors.*band.colour)(), true);
    for (const Band& band : kLowerBands)
        if (LimitTypeOf(own, band.limit) != JXLT_BLANK)
            DrawRectangle(dc, clamped(inForce(band.limit)), T, cell.Left, B, (colors.*band.colour)(), true);
    if (own.TGTType() != JXLT_BLANK) {
        auto line = [&](double v, Color colour) {
            const int32_t x = clamped(v);
            DrawLine(dc, x, T, x, B, 1, colour, PS_SOLID);
        };
        // A fixed target gets its own line, and the calculated one is drawn as well, so both can
        // be seen apart.
        if (own.TGTType() == JXLT_FIXED) line(own.TGT(), colors.TargetLineColor());
        line(calc.TGT(), colors.AverageLineColor());
    }

    // From here on the row's own field is drawn, which in multi-line mode can differ from the
    // field behind the bands.
    jxDataField& rowField = *repository.Fields()->Item(vb::Variant(item.DataFieldIndex()));
    jxSelection& second = HiwayCellsSelectionOf(rowField, 2);
    const double minus3 = HiwayCellsStatisticValue(second, DST_CALCLCL),
                 plus3 = HiwayCellsStatisticValue(second, DST_CALCUCL);
    if (minus3 != nullValue && plus3 != nullValue) {
        // The spread is cut at the cell's edges, so a box wider than the scale does not run into
        // the neighbouring cells.
        const int32_t x1 = ToPixel(std::max(pos(minus3), L)), x2 = ToPixel(std::min(pos(plus3), R));
        DrawRectangle(dc, x1, T + 2, x2, B - 4, colors.ChartLineColor(), true);
        DrawRectangle(dc, x1, T + 2, x2, B - 4, colors.ChartPointColor(), false);
    }
    const double average = second.CalculatedLimits()->TGT();
    if (average != nullValue) {
        const int32_t x = clamped(average);
        // Starts one pixel below the spread box's top and ends two above its bottom coordinate.
        DrawLine(dc, x, T + 3, x, B - 6, 1, colors.AverageLineColor(), PS_SOLID);
    }
    if (item.DataFieldIndex() == dataFieldIndex_)
        DrawRectangle(dc, cell.Left + 1, T + 1, cell.Right - 2, B - 2, HighlightColor(), false, PS_SOLID, 2);
}

// Finds the range for one field from its extremes and its limits, and returns it through High and
// Low.
void Hiway::GetFieldScale(int32_t DataFieldIndex, double& High, double& Low) {
    JxRepository& repository = *repository_;
    const jxDataFieldPtr field = repository.Fields()->Item(vb::Variant(DataFieldIndex));
    // Both selections are refreshed although only the first is read here, because DrawGraph reads
    // the second afterwards.
    for (int16_t s : {1, 2})
        if (HiwayCellsSelectionOf(*field, s).Statistics()->StatsInvalid())
            repository.CalcStatistics(static_cast<int16_t>(field->Index()), s);
    jxSelection& first = HiwayCellsSelectionOf(*field, 1);
    const double nullValue = repository.NullValue();
    double maxValue = HiwayCellsStatisticValue(first, DST_MAXVALUE);
    // Without a maximum in the statistics the field's own maximum stands in; the minimum is
    // handled the same way.
    if (maxValue == nullValue) maxValue = field->MaximumValue();
    double minValue = HiwayCellsStatisticValue(first, DST_MINVALUE);
    if (minValue == nullValue) minValue = field->MinimumValue();
    const jxChartLimits& own = *field->Limits();
    const jxChartLimitsPtr calc = first.CalculatedLimits();
    // A limit without a value widens nothing, whatever a control chart left shared.
    auto limit = [&](LimitName name) {
        const double v = LimitTypeOf(own, name) == JXLT_BLANK ? nullValue : ChosenLimit(own, *calc, name);
        // Translates the repository's null value into the shared one before the limit goes to
        // GetScaleMaxMin.
        return v == nullValue ? SharedNullValue() : v;
    };
    GetScaleMaxMin(field, field->Limits(), calc, limit(LimitName::UCL), limit(LimitName::LCL), maxValue,
                   minValue, High, Low);
}

}  // namespace jxcharts::qt
