// The strip under the chart (axis bars naming the range ends, the box with the values of the
// record under the cursor), the annotation box above it, the cursor, the tick marks and the
// caption.
#include "charts/chart_module/AxisStripText.h"
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/forecast/qt/Forecast.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr std::string_view kAxisBarError = "An error occurred while drawing axis bar.";
constexpr std::string_view kAxisBoxError = "An error occurred while drawing axis box.";
constexpr std::string_view kAnnotationError = "An error occurred while drawing annotation field.";
}  // namespace

// The bottom edge of the lowest chart shown. Axis bars, axis box and tick marks all measure from
// here, so they move together when the range chart is switched on or off.
int32_t Forecast::StripBase() const {
    return ShowRangeChart_ ? layout_.RangeBottom : layout_.ChartBottom;
}

void Forecast::DrawAxisBars() {
    // Clears first, because the bars may cover less of the strip than those drawn before them.
    ClearAxisBar(ShowRangeChart_);
    if (repository_->Compare()) {
        // When comparing, ranges 3 and 4 each get a bar, told apart by the chart's line and point
        // colours; otherwise range 2 alone gets a white one.
        DrawAxisBar(Tib(3).StartIndex(), Tib(3).EndIndex(), chartColors_->ChartLineColor(), kWhite);
        DrawAxisBar(Tib(4).StartIndex(), Tib(4).EndIndex(), chartColors_->ChartPointColor(), kWhite);
    } else {
        DrawAxisBar(Tib(2).StartIndex(), Tib(2).EndIndex(), kWhite, kBlack);
    }
}

void Forecast::DrawAxisBar(int32_t StartIndex, int32_t EndIndex, Color BarColor, Color TextColor) {
    DrawingStep(DC(), kForecastSource, kAxisBarError, true, [&] {
        if (!repository_) return;
        JxRepository& repository = *repository_;
        std::string startText, endText;
        int32_t x1 = 0, x2 = 0;
        if (repository.AxisField() > 0) {
            const int32_t n = repository.RecordCount();
            // An index outside 1 to n leaves its text empty and its edge at 0 instead of asking
            // the repository for a record it does not have.
            if (StartIndex >= 1 && StartIndex <= n) {
                startText = repository.GetFormattedData(StartIndex, repository.AxisField());
                x1 = ToPixel(GetRecordX(StartIndex));
            }
            if (EndIndex >= 1 && EndIndex <= n) {
                endText = repository.GetFormattedData(EndIndex, repository.AxisField());
                x2 = ToPixel(GetRecordX(EndIndex));
            }
            // The texts go out by reference, so a handler can replace what is drawn below. The
            // indexes are copies, and changing them moves nothing. Without an axis field the event
            // is not raised.
            BeforeDrawAxis.Raise(StartIndex, EndIndex, startText, endText);
        }
        const int32_t base = StripBase();
        // Keeps 2 pixels free above and below: a base of 200 and a strip height of 20 give a box
        // from 202 to 218.
        Rect box{x1, base + 2, x2, base + AxisStripHeight() - 2};
        DrawRectangle(DC(), box.Left, box.Top, box.Right, box.Bottom, BarColor, true);
        const Color previousText = DC().SetTextColor(TextColor);
        if (FieldCounts(DataFieldIndex_)) {
            jxDataField& field = ChartField();
            // For limit methods other than 0 and 1, the stretch from MethodStart to MethodEnd of
            // selection 2 is marked on the bar. It is painted after the bar's fill and before the
            // texts, so it hides neither the texts nor the frame.
            if (field.LimitMethod() != 0 && field.LimitMethod() != 1) {
                jxSelection& selection = field.Selections()->ItemRef(vb::Variant(2));
                DrawRectangle(DC(), ToPixel(GetRecordX(selection.MethodStart())), box.Top,
                              ToPixel(GetRecordX(selection.MethodEnd())), box.Bottom,
                              chartColors_->MethodHighlightColor(), true);
            }
        }
        const Color previousBack = DC().SetBackgroundColor(kWhite);
        // Transparent, so that the texts do not punch white boxes into the bar colour or the
        // highlight.
        DC().SetBackgroundMode(BackgroundMode::Transparent);
        DC().DrawText(startText, box, kStripText, kStripMargins);
        DC().DrawText(endText, box, kStripText | DT_RIGHT, kStripMargins);
        DrawRectangle(DC(), box.Left, box.Top, box.Right, box.Bottom, kBlack, false);
        DC().SetBackgroundMode(BackgroundMode::Opaque);
        DC().SetBackgroundColor(previousBack);
        DC().SetTextColor(previousText);
    });
}

void Forecast::DrawAxisBox(float X) {
    DrawingStep(DC(), kForecastSource, kAxisBoxError, false, [&] {
        if (!repository_ || !chartColors_) return;
        JxRepository& repository = *repository_;
        // This is where a cursor move changes the current record, also when it comes from
        // SetCursorIndex; CalcForecastStats relies on it afterwards.
        currentRecord_ = GetRecordAtX(X);
        std::string text = AxisBoxText(repository, currentRecord_, DataFieldIndex_, ShowRangeChart_,
                                       rangeValues_, ChartField().Decimals());
        CursorBarMove.Raise(currentRecord_, text);

        const auto [left, right] = AxisBoxSpan(X, text);
        const int32_t th = GetTextHeight(DC(), text);
        // Centres the text in the strip: with a strip height of 20 and a text height of 12 it
        // starts 4 pixels below the base.
        const int32_t top = ToPixel((AxisStripHeight() - th) / 2.0 + StripBase());
        DrawAxisBoxText(text, {left, top, right, top + th});
    });
}

void Forecast::DrawAnnotationField(float X) {
    DrawingStep(DC(), kForecastSource, kAnnotationError, false, [&] {
        // Field 0 stands for no repository here. The code below uses repository_ unchecked and
        // counts on FieldCounts to turn 0 down.
        const int32_t field = repository_ ? repository_->AnnotatedField2() : 0;
        if (!FieldCounts(field)) return;
        const int32_t h = GetTextHeight(DC(), "M");
        // Centres the box between the top of the surface and the first marker: with the top at 0,
        // the marker at 30 and a text height of 14, it runs from 8 to 22.
        const int32_t top = ToPixel(Scale().ScaleTop() + (visTibs_[0]->y() - h) / 2.0), bottom = top + h;
        const int32_t left = ToPixel(ChartRight() / 2.0 + ChartLeft()), right = ChartRight();
        const int32_t record = GetRecordAtX(X);
        // A position that gives no valid record leaves the text empty, so the box is still drawn
        // and wipes the previous record's annotation.
        const std::string text = record >= 1 && record <= repository_->RecordCount()
                                     ? repository_->GetFormattedData(record, field)
                                     : std::string();
        DrawRectangle(DC(), left, top, right, bottom, BackColor(), true);
        Rect box{left, top, right, bottom};
        DC().DrawText(text, box, kStripText, kStripMargins);
        DrawRectangle(DC(), left, top, right, bottom, kBlack, false);
    });
}

// Returns the record under X, or 0 without a repository or with the axis bar hidden; in that case
// nothing is drawn and currentRecord_ stays as it is.
int32_t Forecast::MoveCursor(float X) {
    if (!repository_ || !ShowAxisBar_) return 0;
    // The old cursor position is handled before cursorX_ is overwritten; -1 means that no cursor
    // has been drawn yet.
    if (cursorX_ != -1) DrawCursorLine(GetRecordX(GetRecordAtX(cursorX_)), ShowRangeChart_);
    const int32_t record = GetRecordAtX(X);
    // Keeps the record's own x rather than the mouse position, so the line snaps to records.
    cursorX_ = GetRecordX(record);
    DrawCursorLine(cursorX_, ShowRangeChart_);
    // The bars come first because they clear the strip; drawn after the box, they would wipe it.
    DrawAxisBars();
    DrawAxisBox(X);
    DrawAnnotationField(X);
    return record;
}

// Goes through the record's x, so the cursor, strip and annotation change as they do for a click,
// and CursorBarMove is raised. RecordChanged and ForecastStats are not, since those come from
// MouseAction. An index outside the records is ignored.
void Forecast::SetCursorIndex(int32_t Index) {
    if (!repository_ || Index < 1 || Index > repository_->RecordCount()) return;
    MoveCursor(GetRecordX(Index));
}

void Forecast::DrawTickMarks() {
    JxRepository& repository = *repository_;
    if (repository.AxisField() == 0) return;
    const int32_t n = repository.RecordCount();
    const int32_t h = GetControlTextHeight(OwnFont(), "M");
    // Under the range chart when it is shown, where the layout keeps their room.
    const int32_t y0 = ToPixel(StripBase() + (ShowAxisBar_ ? GetLineHeight(static_cast<float>(h)) : 0) + 2);
    // Every k-th record gets a long tick and a label: 230 records give k = 4 and labels at 1, 5, 9
    // and so on. Below 100 records all are labelled. The lower bound of 1 matters below 50, where
    // k would be 0 and the counter would match at the first record only.
    const int32_t k = std::max(1, n / 50);
    const jxcharts::Font previousFont = DC().SelectFont(CreateRotatedFont(DC(), 0, 270));
    const Color previousText = DC().State().textColor;
    try {
        const RecordColorRule colors = ColorRule();
        const float left = static_cast<float>(ChartLeft() + 5);
        const float spacing =
            static_cast<float>(GetPointSpacing(left, static_cast<float>(ChartRight() - 5), n));
        DC().SetBackgroundMode(BackgroundMode::Transparent);
        // Starting at k rather than 0 gives the first record its label.
        int32_t counter = k;
        for (int32_t r = 1; r <= n; ++r) {
            const float x = left + static_cast<float>(r - 1) * spacing;
            const Color c = colors.PointColor(r, TickMarkColor_);
            if (counter == k) {
                DrawLine(DC(), ToPixel(x), y0, ToPixel(x), y0 + 10, LineWidth_, c, PS_SOLID);
                DC().SetTextColor(c);
                // The font is turned by 270 degrees, so the text runs downwards and its height
                // extends to the left of the starting point. Moving right by half the text height
                // centres it under the tick.
                DC().TextOut(ToPixel(x + h / 2.0f), y0 + 10,
                             repository.GetFormattedData(r, repository.AxisField()));
                counter = 0;
            } else {
                DrawLine(DC(), ToPixel(x), y0, ToPixel(x), y0 + 5, LineWidth_, c, PS_SOLID);
            }
            ++counter;
        }
    } catch (const vb::Error&) {
        // Tick marks that cannot be drawn are left out without a word.
    }
    // Placed after the try block, so the font and text colour are put back even when a label fails
    // halfway.
    DC().SetBackgroundMode(BackgroundMode::Opaque);
    DC().SetTextColor(previousText);
    DC().SelectFont(previousFont);
}

void Forecast::DrawCaption() {
    Rect box;
    if (ShowNavigationControl()) {
        box = {navigation_->x(), navigation_->y(), navigation_->x() + navigation_->width(),
               navigation_->y() + navigation_->height()};
    } else {
        // An annotated field 1 takes the right half of the top line, so the caption stops in the
        // middle: with a chart from 40 to 300 it ends at 170.
        const int32_t right = repository_->AnnotatedField1() != 0
                                  ? ToPixel(ChartLeft() + (ChartRight() - ChartLeft()) / 2.0)
                                  : ChartRight();
        const int32_t h = GetControlTextHeight(OwnFont(), "M");
        // One text line high, but kept off the chart: for a text height of 14, a chart top of 30
        // gives a bottom of 14 and a chart top of 10 gives 9.
        box = {ChartLeft(), 0, right, ChartTop() < h ? ChartTop() - 1 : h};
    }
    // DT_NOPREFIX prints an ampersand in the caption as it is, and DT_END_ELLIPSIS shortens a
    // caption that does not fit.
    DC().DrawText(Caption_, box, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER, kStripMargins);
}

}  // namespace jxcharts::qt
