/*
 * Draws a vertical bar in the left half of the widget and keeps a list of statistics in the right
 * half. The host sets the repository first and the field index second, because the index is
 * checked against the repository's fields. After that, list rows and bar are independent: rows
 * come in one by one as text, while each bar call computes everything from its arguments, the
 * repository and the current size. The bar goes directly onto the widget's own surface, so each
 * call also wipes the text of the call before. Saving, loading and script access run through
 * static tables built on first use.
 */
#include "charts/elevator/qt/Elevator.h"

#include <QHeaderView>

#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/qt/ControlMembers.h"
#include "platform/qt/Text.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kElevatorSource = "JxCharts.Elevator";
constexpr std::string_view kElevatorBarError = "An error occurred while drawing the elevator bar.";
constexpr Color kMedianColor = 0x0000FF;
// 4800 x 3600 twips.
constexpr int kDesignWidth = 320, kDesignHeight = 240;
constexpr TextMargins kTextMargins{1, 1};
}  // namespace

// The list is a child of the widget, so Qt deletes it. OnResize is called directly because Qt
// holds back the resize event of a widget not yet shown, and the list would have no place until
// then.
Elevator::Elevator(QWidget* parent) : NotifyingChartWidget(parent), stats_(new QTreeWidget(this)) {
    stats_->setRootIsDecorated(false);
    stats_->setHeaderLabels({"Stat", "Value", "% Above", "% Below"});
    resize(kDesignWidth, kDesignHeight);
    OnResize();
}

Elevator::~Elevator() = default;

// Valid indexes run from 1 to the field count, so a repository must be set beforehand. Listeners
// are notified once the new value is stored.
void Elevator::setDataFieldIndex(int32_t value) {
    if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet, DisplayName());
    if (value > repository_->Fields()->Count() || value < 1) RaiseInvalidPropertyValue();
    DataFieldIndex_ = value;
    PropertyChanged("DataFieldIndex");
}

// The saved properties with their defaults. Unlike the script-facing table in Properties(), this
// one includes the font. The colour and border defaults must agree with the values InitProperties
// sets.
const com::PropertyTable<Elevator>& Elevator::Persisted() {
    using C = Elevator;
    static const auto table = com::PropertyTable<C>()
                                  .Add(BackColorKey<C>(kWhite))
                                  .Add(ForeColorKey<C>(kSystemButtonText))
                                  .Add(EnabledKey<C>())
                                  .Add(FontKey<C>())
                                  .Add(BorderStyleKey<C>(static_cast<int16_t>(jxBSC_3D)))
                                  .Add(C::DataFieldIndexProperty());
    return table;
}

void Elevator::InitProperties() {
    JX_ELEVATOR_PROPERTIES(JX_PROPERTY_RESET)
    ChartWidget::setBackColor(kWhite);
    // The qualified calls go straight to the base class setters, past any override.
    ChartWidget::setForeColor(kSystemButtonText);
    ChartWidget::setBorderStyle(jxBSC_3D);
}

void Elevator::ReadProperties(const PropertyBag& bag) {
    // Loading has its own order, which differs from the table's: the border style is read before
    // the font.
    static const std::vector<std::string_view> kReadOrder = {"BackColor",   "ForeColor", "Enabled",
                                                             "BorderStyle", "Font",      "DataFieldIndex"};
    Persisted().Read(*this, bag, kReadOrder);
}

void Elevator::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void Elevator::OnResize() {
    // The size is synchronised before the scale is used, since the list's place is computed from
    // the scale. With a scale width of 320 the list starts at 160 and is 160 wide.
    SyncSize();
    const DrawingScale& scale = Scale();
    stats_->setGeometry(ToPixel(scale.ScaleWidth() * 0.5), ToPixel(scale.ScaleTop()),
                        ToPixel(scale.ScaleWidth() * 0.5), ToPixel(scale.ScaleHeight()));
}

void Elevator::AddStat(const std::string& Stat, double Value, double PercentAbove, double PercentBelow) {
    auto text = [](double v) { return jxqt::FromAnsi(vb::CStr(vb::Variant(v))); };
    // Constructing the item with the list as parent appends it and hands over ownership, so the
    // pointer need not be kept; ClearStats deletes it. Numbers are converted without rounding.
    new QTreeWidgetItem(stats_, {jxqt::FromAnsi(Stat), text(Value), text(PercentAbove), text(PercentBelow)});
}

void Elevator::AutoSizeColumns() {
    // A stretched last column would take up the remaining width whatever its contents, so
    // stretching is switched off before the columns are measured.
    stats_->header()->setStretchLastSection(false);
    for (int i = 0; i < stats_->columnCount(); ++i) stats_->resizeColumnToContents(i);
}

void Elevator::ClearStats() {
    // Removes the rows; the column headers stay.
    stats_->clear();
}

// Paints in layers, so the order matters: bar background, filled share, average and median lines,
// erased text areas with their new text, and the outline last because the fills would cover it.
// The first argument is not used.
void Elevator::DrawElevatorBar(int16_t, int32_t Frequency, double Position, double PercentAbove,
                               double PercentBelow, double ScaleMax, double ScaleMin) {
    DrawSurface& dc = OwnSurface();
    DrawingStep(dc, kElevatorSource, kElevatorBarError, true, [&] {
        // Without a repository or a valid field there is nothing to draw and the call ends
        // quietly, whereas missing colours raise an error that DrawingStep passes on.
        if (!repository_ || DataFieldIndex_ < 1 || DataFieldIndex_ > repository_->Fields()->Count()) return;
        const DrawingScale& scale = Scale();
        const WindowFont window = OwnFont();
        const int32_t lineHeight = GetControlTextHeight(window, "M");
        const int32_t x1 = ToPixel(scale.ScaleLeft() + 5);
        // The bar is as wide as four capital letters and leaves one text line free above and below
        // for the percentages, so it follows the font.
        const int32_t x2 = x1 + GetControlTextWidth(window, "MMMM");
        const int32_t top = ToPixel(scale.ScaleTop() + lineHeight);
        const int32_t bottom = ToPixel(scale.ScaleHeight() - lineHeight);
        const int32_t frameTop = ToPixel(scale.ScaleTop()), frameBottom = ToPixel(scale.ScaleHeight());
        const int32_t half = ToPixel(scale.ScaleWidth() * 0.5);
        const jxChartColorsPtr& colours = repository_->ApplicationColors();
        if (!colours) throw vb::Error(vb::err::ObjectVariableNotSet);
        const double ratio = GetScaleRatio(top, bottom, ScaleMax, ScaleMin);

        DrawRectangle(dc, x1, top, x2, bottom, colours->ChartLineColor(), true);
        // The share below is measured upwards from the bottom. With top 20, bottom 220 and 25
        // percent below, the fill begins at 220 - 0.25 * 200 = 170.
        const double level = bottom - PercentBelow / 100 * (bottom - top);
        DrawRectangle(dc, x1, ToPixel(level), x2, bottom, colours->ChartPointColor(), true);
        jxSelection& selection =
            repository_->Fields()->Item(vb::Variant(DataFieldIndex_))->Selections()->ItemRef(vb::Variant(2));
        // The position text starts level with the fill, and each line that is drawn moves it. It
        // therefore ends beside the median, or beside the average if the median is null, or stays
        // at the fill if both are.
        double textY = level;
        auto mark = [&](jxDataStatTypeConstants code, Color colour) {
            const double v = vb::CDbl(selection.Statistics()->Item(code)->Value());
            // A null statistic draws no line and leaves the text where it was.
            if (v == repository_->NullValue()) return;
            textY = GetScalePosition(ratio, v, ScaleMin, static_cast<float>(bottom));
            const int32_t y = ToPixel(textY);
            DrawLine(dc, x1, y, x2, y, 1, colour, PS_SOLID);
        };
        // The median must come second: it then lies over the average and has the last word on the
        // text height.
        mark(DST_AVERAGE, colours->AverageLineColor());
        mark(DST_MEDIAN, kMedianColor);

        auto write = [&](Rect box, const std::string& text, uint32_t align) {
            dc.DrawText(text, box, DT_SINGLELINE | DT_VCENTER | align, kTextMargins);
        };
        // The text moves between calls, so the whole strip between bar and list is cleared, not
        // just the new text's box.
        DrawRectangle(dc, x2 + 1, frameTop, half, frameBottom, BackColor(), true);
        const int32_t textTop = ToPixel(textY - lineHeight / 2.0);
        write({x2 + 1, textTop, half, textTop + lineHeight},
              "Pos: " + vb::Format(vb::Variant(Position), "0.00") + ", Freq: " + std::to_string(Frequency),
              DT_LEFT);
        DrawRectangle(dc, x1, frameTop, x2, top, BackColor(), true);
        write({x1, frameTop, x2, top}, vb::CStr(vb::Variant(PercentAbove)) + "%", DT_RIGHT);
        DrawRectangle(dc, x1, bottom, x2, frameBottom, BackColor(), true);
        write({x1, bottom, x2, frameBottom}, vb::CStr(vb::Variant(PercentBelow)) + "%", DT_RIGHT);
        DrawRectangle(dc, x1, top, x2, bottom, kBlack, false);
    });
}

namespace {
using C = Elevator;
}  // namespace

const com::PropertyTable<Elevator>& Elevator::Properties() {
    static const com::PropertyTable<C> table{
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<Color, C>("BackColor", &C::BackColor, &C::setBackColor),
        com::Accessed<Color, C>("ForeColor", &C::ForeColor, &C::setForeColor),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        C::DataFieldIndexProperty(),
    };
    return table;
}

// The names scripts can use. The font is set through SetFontUnlessNothing instead of the plain
// setter.
const com::MemberTable<Elevator>& Elevator::Members() {
    static const auto table = jxrep::ScriptMembers<C>("Elevator")
                                  .Method("AddStat", &C::AddStat)
                                  .Method("AutoSizeColumns", &C::AutoSizeColumns)
                                  .Method("ClearStats", &C::ClearStats)
                                  .Plain("BorderStyle", "BackColor", "ForeColor")
                                  .Property("Font", &C::Font, SetFontUnlessNothing<C>)
                                  .Plain("Enabled", "DataFieldIndex")
                                  .Property("Repository", &C::Repository, &C::setRepository)
                                  .Method("DrawElevatorBar", &C::DrawElevatorBar)
                                  .Table();
    return table;
}

}  // namespace jxcharts::qt
