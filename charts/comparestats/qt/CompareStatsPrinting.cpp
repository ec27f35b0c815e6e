// The comparison list on paper: PrintControl draws the cells where they stand, scaled to the
// target's resolution; PrintControl2 records them column by column with the verdict lines right
// under the last cell. Neither refreshes the list.
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "charts/cells/qt/ListViewRects.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/TextMeasure.h"
#include "charts/comparestats/qt/CompareStats.h"
#include "charts/surface/RecordingSurface.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"

namespace jxcharts::qt {

namespace {
constexpr TextMargins kCellMargins{2, 2};
constexpr Color kButtonFace = static_cast<Color>(0x8000000F);
constexpr Color kPictureHeader = 0xCCCCCC;
constexpr Color kCompareStatsPrintingHighlighted = 0xFFFF00;
constexpr uint32_t kCellLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

bool RightAligned(const QTreeWidget& list, int column) {
    return (list.headerItem()->textAlignment(column) & Qt::AlignRight) != 0;
}

// Right is tested before centre, and anything else counts as left. PrintControl asks only
// RightAligned, so a centred column prints left there and centred in PrintControl2.
uint32_t ColumnAlignment(const QTreeWidget& list, int column) {
    const int alignment = list.headerItem()->textAlignment(column);
    if (alignment & Qt::AlignRight) return DT_RIGHT;
    if (alignment & Qt::AlignHCenter) return DT_CENTER;
    return DT_LEFT;
}

// The order matters: the fill would cover the text, and the outline goes last so that neither the
// fill nor the text paints over it.
void Cell(DrawSurface& dc, Rect box, Color fill, std::string_view text, uint32_t format, bool outline) {
    DrawRectangle(dc, box.Left, box.Top, box.Right, box.Bottom, fill, true);
    dc.DrawText(text, box, format, kCellMargins);
    if (outline) DrawRectangle(dc, box.Left, box.Top, box.Right, box.Bottom, kBlack, false);
}

// QRect::right() is the last pixel inside, one less than left plus width, so the edges are
// computed from the size: left 10 and width 50 give 60, not 59.
Rect RectOf(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

std::string Ansi(const QString& text) {
    return jxqt::ToAnsi(text);
}

Color BackColorOf(const QLabel& label) {
    return static_cast<Color>(jxqt::FromQColor(label.palette().color(QPalette::Window)));
}
}  // namespace

void CompareStats::PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t, int32_t) {
    const double fx = hDC.Caps().LOGPIXELSX / static_cast<double>(Dpi());
    const double fy = hDC.Caps().LOGPIXELSY / static_cast<double>(Dpi());
    // The shift is added before scaling, so Left and Top count in the control's own pixels. With
    // the control at 96 dpi and the target at 600 the factor is 6.25, and position 12 with Left 20
    // lands on 200.
    auto x = [&](double v) { return ToPixel((v + Left) * fx); };
    auto y = [&](double v) { return ToPixel((v + Top) * fy); };
    // Each edge is converted by itself instead of adding a scaled width, so two neighbouring cells
    // round their common edge to the same pixel and leave no gap.
    auto converted = [&](const QRect& r) {
        return Rect{x(r.left()), y(r.top()), x(r.left() + r.width()), y(r.top() + r.height())};
    };
    const QTreeWidget& list = *lvwStats_;
    const QHeaderView& header = *ListViewGetHeader(lvwStats_);
    const int hh = HeaderHeight();
    const uint32_t ellipsis = kCellLine | DT_END_ELLIPSIS;
    for (int c = 0; c < list.columnCount(); ++c) {
        const Rect box = converted(QRect(header.sectionPosition(c), 0, header.sectionSize(c), hh));
        Cell(hDC, box, kButtonFace, Ansi(list.headerItem()->text(c)),
             ellipsis | (RightAligned(list, c) ? DT_RIGHT : DT_LEFT), false);
        hDC.DrawRaisedEdge(box);
    }
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        const QTreeWidgetItem& item = *list.topLevelItem(r);
        QRect bounds;
        // A cell whose rectangle cannot be had is left out, and the others still print.
        if (ListViewGetItemRect(lvwStats_, r, bounds, LVIR_BOUNDS))
            Cell(hDC, converted(bounds), kWhite, Ansi(item.text(0)), ellipsis | DT_LEFT, true);
        for (int c = 1; c < list.columnCount(); ++c)
            if (ListViewGetSubItemRect(lvwStats_, r, c, LVIR_BOUNDS, bounds))
                Cell(hDC, converted(bounds), kWhite, Ansi(item.text(c)),
                     ellipsis | (RightAligned(list, c) ? DT_RIGHT : DT_LEFT), true);
    }
    // Text and fill come from the labels themselves, while PrintControl2 takes them from the
    // properties. The size is scaled from the already rounded corner.
    for (const QLabel* label : {lblAverages_, lblVariation_}) {
        const int left = x(label->x()), top = y(label->y());
        const Rect box{left, top, ToPixel(left + label->width() * fx), ToPixel(top + label->height() * fy)};
        Cell(hDC, box, BackColorOf(*label), Ansi(label->text()), kCellLine | DT_CENTER, true);
    }
    // Drawn last so that the cells and labels do not cover the frame.
    const Rect frame = converted(QRect(0, 0, ClientWidth(), ClientHeight()));
    DrawRectangle(hDC, frame.Left, frame.Top, frame.Right, frame.Bottom, kBlack, false);
}

void CompareStats::PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width,
                                 int32_t Height) {
    if (Width <= 0 || Height <= 0) return;
    // Everything below is recorded in the control's own pixels; the fitting into the target
    // rectangle is left to PlayPicture at the end.
    RecordingSurface dc(DestHDC.Metrics(), {ClientWidth(), ClientHeight()});
    const QTreeWidget& list = *lvwStats_;
    const QHeaderView& header = *ListViewGetHeader(lvwStats_);
    const QRect client = list.rect();
    DrawRectangle(dc, client.left(), client.top(), client.right() + 1, client.bottom() + 1, BackColor(),
                  true);
    // Selected before any text is drawn or measured, because the height of the verdict lines below
    // depends on it.
    dc.SelectFont(ToLogicalFont(font_, Dpi()));
    const int hh = HeaderHeight();
    // Fills the whole header width first, so a part to the right of the last column has the header
    // colour too.
    DrawRectangle(dc, 0, 0, header.width(), hh, kPictureHeader, true);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    // Starts at the header's lower edge, so with no rows the verdict lines follow the header
    // directly.
    int lastBottom = hh;
    for (int c = 0; c < list.columnCount(); ++c) {
        const uint32_t format = kCellLine | DT_END_ELLIPSIS | ColumnAlignment(list, c);
        Cell(dc, RectOf(QRect(header.sectionPosition(c), 0, header.sectionSize(c), hh)), kPictureHeader,
             Ansi(list.headerItem()->text(c)), format, true);
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            QRect bounds;
            const bool found = c == 0 ? ListViewGetItemRect(lvwStats_, r, bounds, LVIR_BOUNDS)
                                      : ListViewGetSubItemRect(lvwStats_, r, c, LVIR_BOUNDS, bounds);
            if (!found) continue;
            const Rect box = RectOf(bounds);
            Cell(dc, box, kWhite, Ansi(list.topLevelItem(r)->text(c)), format, true);
            // Ends as the bottom of the last cell drawn. A header of 20 and three rows of 18 give
            // 74.
            lastBottom = box.Bottom;
        }
    }
    const int32_t line = GetTextHeight(dc, "M");
    // The texts are held by reference to the members, which outlive this local array.
    const struct {
        bool highlighted;
        const std::string& text;
    } verdicts[] = {{HighlightAverages_, AveragesText_}, {HighlightVariation_, VariationText_}};
    // Each line moves the next one down by its height: from 74 with a line height of 13 the
    // averages take 74 to 87 and the variation 87 to 100.
    for (const auto& verdict : verdicts) {
        Cell(dc, {0, lastBottom, ClientWidth(), lastBottom + line},
             verdict.highlighted ? kCompareStatsPrintingHighlighted : kWhite, verdict.text,
             kCellLine | DT_CENTER | DT_END_ELLIPSIS, false);
        lastBottom += line;
    }
    dc.SetBackgroundMode(BackgroundMode::Opaque);
    PlayPicture(DestHDC, dc.TakePicture(), {Left, Top, Left + Width, Top + Height});
}

}  // namespace jxcharts::qt
