/*
 * Carries what the charts of the family have in common: the four markers and their dragging, the
 * navigation list, the layout, and the drawing of ticks, axis boxes and cursor lines. A TibPicture
 * passes its mouse events to the owner, and every marker has a hidden twin that is shown during a
 * drag. KeepLayout fills layout_ and the shared layout values, which the drawing methods read, so
 * it has to run before them. Chart parts are drawn on DC(), while the cursor and drag lines go to
 * the control's own surface in XOR mode, where a second drawing removes the first.
 */
#include "charts/qt/ChartFamilyWidget.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "charts/chart_module/AxisStripText.h"
#include "charts/chart_module/BandWidths.h"
#include "charts/chart_module/ChartErrors.h"
#include "charts/chart_module/ChartLayoutValues.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/chart_module/TextMeasure.h"
#include "platform/qt/Colors.h"
#include "platform/vb/Rounding.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// Design places of the markers, in pixels.
constexpr int kTibLefts[4] = {0, 88, 192, 288};
constexpr int kVisibleTibTop = 24;
constexpr int kDragTibTop = 32;
constexpr std::string_view kTibTicksError = "An error occurred while drawing tib ticks.";
constexpr Color kTibTickColor = RGB(192, 192, 192);
constexpr std::string_view kXBarCaption = "X-Bar";

// A left-right arrow of 32 x 32 pixels grabbed at (12, 6).
QCursor TibCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(4, 6, 20, 6);
    const QPoint left[] = {{4, 6}, {8, 2}, {8, 10}};
    const QPoint right[] = {{20, 6}, {16, 2}, {16, 10}};
    painter.setBrush(Qt::black);
    painter.drawPolygon(left, 3);
    painter.drawPolygon(right, 3);
    // The painter would otherwise still be active on the pixmap when the cursor is made from it.
    painter.end();
    // The hot spot is the middle of the arrow, which runs from x = 4 to x = 20 at y = 6.
    return QCursor(pixmap, 12, 6);
}
}  // namespace

// A picture that is not grabbable is a drag copy: it keeps the normal cursor and ignores the
// mouse.
TibPicture::TibPicture(QWidget* parent, TibOwner* owner, int index, bool grabbable)
    : QWidget(parent), owner_(owner), index_(index), grabbable_(grabbable) {
    setFixedSize(ChartFamilyWidget::kTibWidth, ChartFamilyWidget::kTibHeight);
    if (grabbable) setCursor(TibCursor());
}

void TibPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), jxqt::ToQColor(static_cast<uint32_t>(owner_->TibBackColor())));
    painter.setPen(Qt::NoPen);
    // Start markers (1, 3) and end markers (2, 4) differ; the drag copy has a shade of its own.
    QColor fill = index_ % 2 == 0 ? QColor(0, 0, 128) : QColor(0, 96, 160);
    // Replaces either marker colour for the drag copy; a disabled picture turns grey in the next
    // step whatever was chosen.
    if (!grabbable_) fill = QColor(96, 96, 96);
    painter.setBrush(isEnabled() ? fill : QColor(128, 128, 128));
    // A triangle pointing down, with its tip in the middle of the marker at y = 8.
    const QPoint marker[] = {
        {0, 0}, {ChartFamilyWidget::kTibWidth, 0}, {ChartFamilyWidget::kTibWidth / 2, 8}};
    painter.drawPolygon(marker, 3);
}

// The index handed on counts from 0, so 0 and 2 are the start markers.
void TibPicture::mousePressEvent(QMouseEvent* e) {
    if (grabbable_) owner_->TibMouseDown(index_, static_cast<float>(e->position().x()));
}
// x counts from the marker's left edge. Qt keeps sending moves to the pressed widget, so x can be
// negative or larger than the marker's width; ClampedDragX adds the marker's position.
void TibPicture::mouseMoveEvent(QMouseEvent* e) {
    if (grabbable_) owner_->TibMouseMove(index_, static_cast<float>(e->position().x()));
}
void TibPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (grabbable_) owner_->TibMouseUp(index_, static_cast<float>(e->position().x()));
}

// The navigation list and the markers are children of this widget, so Qt deletes them with it and
// the destructor has nothing to do for them.
ChartFamilyWidget::ChartFamilyWidget(QWidget* parent)
    : NotifyingChartWidget(parent), navigation_(new Navigation(this)) {
    resize(409, 148);
    navigation_->setGeometry(48, 56, 313, 33);
    // Without this filter, keys typed while the list has the focus would not reach eventFilter.
    navigation_->ComboBox().installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        visTibs_[i] = new TibPicture(this, this, i, true);
        visTibs_[i]->move(kTibLefts[i], kVisibleTibTop);
        dragTibs_[i] = new TibPicture(this, this, i, false);
        dragTibs_[i]->move(kTibLefts[i], kDragTibTop);
        dragTibs_[i]->hide();
    }
    drawDC_ = &OwnSurface();
}

ChartFamilyWidget::~ChartFamilyWidget() = default;

void ChartFamilyWidget::setTibsVisible(bool value) {
    tibsVisible_ = value;
    PropertyChanged("TibsVisible");
    // The drag copies are left out: BeginTibDrag and EndTibDrag show and hide them.
    for (TibPicture* tib : visTibs_) tib->setVisible(value);
}

void ChartFamilyWidget::setCurrentRecord(int32_t value) {
    // Comes first, so that if it throws, neither the value nor the notification has happened.
    RequireRunTime();
    currentRecord_ = value;
    PropertyChanged("CurrentRecord");
}

void ChartFamilyWidget::setShowVariableNumber(bool value) {
    navigation_->setShowVariableNumber(value);
    navigation_->Refresh();
}

void ChartFamilyWidget::setShowBaseValue(bool value) {
    navigation_->setShowBaseValue(value);
    PropertyChanged("ShowBaseValue");
}

void ChartFamilyWidget::setNavigationItems(NavigationItemsPtr items) {
    navigation_->setNavigationItems(std::move(items));
    navigation_->Refresh();
}

void ChartFamilyWidget::setShowNavigationControl(bool value) {
    navigation_->setVisible(value);
    showNavigationControl_ = value;
    PropertyChanged("ShowNavigationControl");
}

// Creates the collection on first use, so callers get a collection and not null. EnsureOwnDataSet
// calls it for that effect alone.
const ChartDataSetsPtr& ChartFamilyWidget::DataSets() {
    if (!dataSets_) dataSets_ = std::make_shared<ChartDataSets>();
    return dataSets_;
}

int32_t ChartFamilyWidget::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t ChartFamilyWidget::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}

// The x of a record counted from 1, on a plot that starts 5 pixels inside the chart. With
// ChartLeft 50 and a spacing of 10, record 1 stands at 55 and record 4 at 85.
float ChartFamilyWidget::GetRecordX(int32_t Index) const {
    // At least 1, so the spacing is never asked for zero records.
    const int32_t n = repository_ && repository_->RecordCount() > 0 ? repository_->RecordCount() : 1;
    const float left = static_cast<float>(ChartLeft() + 5);
    const float spacing = static_cast<float>(GetPointSpacing(left, static_cast<float>(ChartRight() - 5), n));
    return spacing * static_cast<float>(Index) - spacing + left;
}

// The inverse of GetRecordX, rounded to the nearest record. With 11 records between 55 and 155, X
// = 83 gives 3.8 and so record 4.
int32_t ChartFamilyWidget::GetRecordAtX(float X) const {
    if (!repository_) return 0;
    const int32_t n = repository_->RecordCount();
    const float left = static_cast<float>(ChartLeft() + 5), right = static_cast<float>(ChartRight() - 5);
    int32_t index = 1;
    if (right > left)
        index = static_cast<int32_t>(
            vb::RoundHalfEven(static_cast<double>(n - 1) / (right - left) * (X - left) + 1));
    // Positions outside the plot take the first or last record. The upper limit is applied last,
    // so an empty repository answers 0, the same as having none.
    if (index < 1) index = 1;
    if (index > n) index = n;
    return index;
}

bool ChartFamilyWidget::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into the navigation list reach the chart's handlers first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        OnKeyDown(KeyCodeOf(key->key()), ShiftOf(key->modifiers()));
        // Keys without text, such as the arrows, raise KeyDown but no KeyPress.
        const QByteArray typed = key->text().toLatin1();
        // The cast keeps characters above 127 positive: 0xE9 arrives as 233.
        if (typed.size() == 1) OnKeyPress(static_cast<unsigned char>(typed[0]));
    } else if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        OnKeyUp(KeyCodeOf(key->key()), ShiftOf(key->modifiers()));
    }
    return NotifyingChartWidget::eventFilter(watched, event);
}

// The result is a reference into the repository's selections, so changes through it are seen by
// everyone who uses that repository. Without a repository this throws instead of answering null.
jxTibSelection& ChartFamilyWidget::Tib(int32_t n) const {
    if (!repository_) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *repository_->TibSelections()->Item(vb::Variant(n));
}

void ChartFamilyWidget::OnKeyDown(int16_t key, int16_t shift) {
    KeyDown.Raise(key, shift);
}
void ChartFamilyWidget::OnKeyPress(int16_t key) {
    KeyPress.Raise(key);
}
void ChartFamilyWidget::OnKeyUp(int16_t key, int16_t shift) {
    KeyUp.Raise(key, shift);
}

void ChartFamilyWidget::AfterRestore() {
    RepaintTibs();
    // In user mode the control starts without a repository. Code that can run before one is set
    // must check for it, as GetRecordAtX and FieldCounts do.
    if (UserMode())
        repository_.reset();
    else
        LoadSampleData();
}

void ChartFamilyWidget::ShowPickedField(const NavigationItemPtr& item, int32_t& shownField) {
    if (!item || item->RelativeIndex() == shownField) return;
    // Stored before the event, so a handler already sees the new field, and picking the same field
    // again from inside the handler stops at the test above. The redraw waits until the handlers
    // are done.
    shownField = item->RelativeIndex();
    FieldChanged.Raise(item->CollectionIndex(), item->RelativeIndex());
    Refresh();
}

void ChartFamilyWidget::RefreshNavigation(int32_t fieldIndex) {
    navigation_->Refresh();
    // Selects the first item that stands for the field. If none does, the selection stays as the
    // refresh left it.
    for (const NavigationItemPtr& item : *navigation_->NavigationItems())
        if (item->RelativeIndex() == fieldIndex) {
            navigation_->setSelectedItem(item);
            break;
        }
}

// Gives the chart one data set of its own when the collection is empty. Later calls only move that
// set to the new field; if the collection holds other sets and not this one, nothing is changed.
void ChartFamilyWidget::EnsureOwnDataSet(int32_t fieldIndex) {
    DataSets();
    if (dataSets_->Count() == 0) {
        ChartDataSetPtr own = dataSets_->Add("", fieldIndex);
        own->setLineColor(chartColors_->ChartLineColor());
        own->setPointColor(chartColors_->ChartPointColor());
        own->setVisible(true);
        ownDataSet_ = own;
    } else if (ChartDataSetPtr own = ownDataSet_.lock(); own && dataSets_->Holds(own)) {
        own->setDataFieldIndex(fieldIndex);
    }
}

void ChartFamilyWidget::RepaintTibs() {
    for (int i = 0; i < 4; ++i) {
        visTibs_[i]->update();
        dragTibs_[i]->update();
    }
}

// Draws a line above the chart from the first record to the last, with a short tick at each
// record's position. The marker height comes from the shared layout values, so KeepLayout must
// have run.
void ChartFamilyWidget::DrawTibTicks(int16_t lineWidth) {
    DrawingStep(DC(), ErrorSource(), kTibTicksError, true, [&] {
        const int32_t n = repository_->RecordCount();
        if (n == 0) return;
        const int32_t y = ChartTop() - SharedLayoutValues().TibHeight - 5;
        const float left = static_cast<float>(ChartLeft() + 5);
        const float spacing =
            static_cast<float>(GetPointSpacing(left, static_cast<float>(ChartRight() - 5), n));
        DrawLine(DC(), ToPixel(left), y, ToPixel(left + static_cast<float>(n - 1) * spacing), y, lineWidth,
                 kTibTickColor, PS_SOLID);
        float x = left;
        // Records closer than a pixel share one tick: the same line drawn again paints nothing new.
        int32_t drawnAt = 0;
        for (int32_t r = 1; r <= n; ++r) {
            const int32_t at = ToPixel(x);
            // The test for r == 1 is needed because drawnAt starts at 0, which could be a real
            // position.
            if (r == 1 || at != drawnAt)
                DrawLine(DC(), at, y - 2, at, y + 2, lineWidth, kTibTickColor, PS_SOLID);
            drawnAt = at;
            x += spacing;
        }
    });
}

// Adds to what the caller has already put in order, and the sequence of the names is kept. The
// views refer to string literals, so they stay valid for the whole run.
void ChartFamilyWidget::AppendSharedReadOrder(std::vector<std::string_view>& order) {
    order.insert(order.end(), {"RightMarginWidth",
                               "RightMarginType",
                               "ShowNavigationControl",
                               "BackColor",
                               "ForeColor",
                               "Enabled",
                               "Font",
                               "BorderStyle",
                               "Caption",
                               "ControlChartStyle",
                               "RangeChartStyle",
                               "TibsVisible",
                               "BandLabelType",
                               "AnnotateField1",
                               "AnnotateField2",
                               "ShowTickMarks",
                               "DataHighlightStyle",
                               "DataHighlightColor",
                               "LineWidth",
                               "PointWidth",
                               "HighlightWidth",
                               "ShowAxisBar",
                               "TibsEnabled",
                               "ShowCalculatedLimits",
                               "CurrentRecord",
                               "DataFieldIndex"});
}

// Sets most fields directly and not through their setters, so no PropertyChanged is raised for
// those.
void ChartFamilyWidget::ResetFamilyState() {
    // Named with the base class, so an override in a derived chart is not called.
    ChartWidget::setBackColor(kWhite);
    ChartWidget::setForeColor(kBlack);
    tibsVisible_ = true;
    currentRecord_ = 0;
    showNavigationControl_ = true;
    navigation_->setShowBaseValue(false);
    printing_ = false;
    drawDC_ = &OwnSurface();
    navigation_->setVisible(showNavigationControl_);
    navigation_->setGeometry(0, 0, width() / 2, navigation_->height());
}

// Gathers the control's current measures for KeepLayout. The caption height is that of one line in
// the control's own font, even when the drawing goes to another surface.
LayoutInput ChartFamilyWidget::FrameLayoutInput(bool showNavigation, bool captionRow) const {
    LayoutInput in;
    in.frameLeft = Scale().ScaleLeft();
    in.frameTop = Scale().ScaleTop();
    in.frameWidth = Scale().ScaleWidth();
    in.frameHeight = Scale().ScaleHeight();
    in.showNavigation = showNavigation;
    in.navigationHeight = static_cast<float>(navigation_->height());
    in.captionRow = captionRow;
    in.captionHeight = static_cast<float>(GetControlTextHeight(OwnFont(), "M"));
    in.tibsVisible = tibsVisible_;
    in.tibHeight = kTibHeight;
    return in;
}

void ChartFamilyWidget::KeepLayout(const LayoutInput& in) {
    // The layout in force is an input as well as the target, so LayOutChart sees the previous
    // values before they are replaced.
    layout_ = LayOutChart(in, layout_);
    ChartLayoutValues& shared = SharedLayoutValues();
    shared.TibHeight = kTibHeight;
    shared.TibWidth = kTibWidth;
    shared.TopOffset = layout_.TopMargin;
    shared.BottomOffset = layout_.BottomMargin;
}

// Field numbers count from 1. The null test comes first because the range test goes through the
// repository.
bool ChartFamilyWidget::FieldCounts(int32_t field) const {
    return repository_ && field >= 1 && field <= repository_->Fields()->Count();
}

int32_t ChartFamilyWidget::AxisStripHeight() const {
    return ToPixel(GetLineHeight(static_cast<float>(GetTextHeight(DC(), "M"))) + 6);
}

void ChartFamilyWidget::ClearAxisBar(bool underRange) {
    const int32_t b = underRange ? layout_.RangeBottom : layout_.ChartBottom;
    const int32_t l = underRange ? layout_.RangeLeft : layout_.ChartLeft;
    const int32_t r = underRange ? layout_.RangeRight : layout_.ChartRight;
    // Starts one row below the area, so its bottom row is not erased.
    DrawRectangle(DC(), l, b + 1, r, b + AxisStripHeight(), BackColor(), true);
}

// Centres a box for the text on X and then pushes it inside the chart, 1 % of the width from
// either edge. In a chart from 100 to 500 a text 60 wide at X = 110 would start at 80 and is moved
// to 104 to 164.
std::pair<int32_t, int32_t> ChartFamilyWidget::AxisBoxSpan(float X, const std::string& text) {
    Rect measure{0, 0, 0, 0};
    // With DT_CALCRECT the text is measured and not drawn. Flags and margins are those of
    // DrawAxisBoxText, so the text fits its box.
    DC().DrawText(text, measure, kStripText | DT_CALCRECT, kStripMargins);
    const int32_t w = measure.Width();
    const float inset = static_cast<float>(ChartRight() - ChartLeft()) * 0.01f;
    int32_t left = ToPixel(X - w / 2.0), right = left + w;
    if (ChartLeft() + inset > left) {
        left = ToPixel(ChartLeft() + inset);
        right = left + w;
    }
    // Tested last, so a text wider than the chart keeps its right end inside and runs over on the
    // left.
    if (ChartRight() - inset < right) {
        right = ToPixel(ChartRight() - inset);
        left = right - w;
    }
    return {left, right};
}

// Fill, text and frame are painted in this order so that the fill covers neither of the others.
// The background mode is opaque afterwards, whatever it was before.
void ChartFamilyWidget::DrawAxisBoxText(const std::string& text, const Rect& box) {
    DC().SetBackgroundMode(BackgroundMode::Transparent);
    DrawRectangle(DC(), box.Left, box.Top, box.Right, box.Bottom, chartColors_->TooltipColor(), true);
    // DrawText gets a copy, so the frame below is drawn from the unchanged box.
    Rect inside = box;
    DC().DrawText(text, inside, kStripText, kStripMargins);
    DrawRectangle(DC(), box.Left, box.Top, box.Right, box.Bottom, kBlack, false);
    DC().SetBackgroundMode(BackgroundMode::Opaque);
}

// The right margin the band labels need. It is 0 without a repository, for a field number out of
// range and for a label type other than strings or values.
float ChartFamilyWidget::BandMarginWidth(int32_t bandLabelType, int32_t fieldIndex, bool showRangeChart) {
    // The widths are measured on DC(), so there must be a surface even before the first drawing.
    if (!drawDC_) drawDC_ = &OwnSurface();
    if (!repository_ || fieldIndex < 1 || fieldIndex > repository_->Fields()->Count()) return 0;
    if (bandLabelType == BLT_STRINGS) return GetBandLabelWidth(DC(), repository_, fieldIndex, showRangeChart);
    if (bandLabelType == BLT_VALUES) return GetBandValueWidth(DC(), repository_, fieldIndex, showRangeChart);
    return 0;
}

void ChartFamilyWidget::DrawXBarLabel(Color highlight) {
    const int32_t h = GetTextHeight(DC(), "M");
    const int32_t w = GetTextWidth(DC(), kXBarCaption);
    const int32_t top = ToPixel(Scale().ScaleTop() + (visTibs_[0]->y() - h) / 2.0);
    // Centred in the margin right of the chart: with the chart ending at 400, a width of 500 and a
    // text 40 wide, it starts at 430.
    const int32_t left = ToPixel(ChartRight() + ((Scale().ScaleWidth() - ChartRight()) / 2.0 - w / 2.0));
    Rect box{left, top, left + w, top + h};
    DC().SetBackgroundMode(BackgroundMode::Opaque);
    DC().SetBackgroundColor(highlight);
    DC().DrawText(kXBarCaption, box, DT_SINGLELINE | DT_CENTER | DT_VCENTER, {2, 2});
    // Leaves transparent mode and a white background behind, not the settings found on entry.
    DC().SetBackgroundMode(BackgroundMode::Transparent);
    DC().SetBackgroundColor(kWhite);
}

int ChartFamilyWidget::TibRowTop(int row) const {
    return ToPixel(row == 1 ? layout_.UpperTibTop : layout_.LowerTibTop);
}

// Inverts the pixels under the line, so a second call with the same arguments takes it away again.
// The caller has to make that call before drawing the line elsewhere.
void ChartFamilyWidget::DrawCursorLine(float at, bool withRange) {
    DrawSurface& own = OwnSurface();
    const RasterOp previous = own.SetRasterOp(RasterOp::XorPen);
    const int32_t x = ToPixel(at);
    DrawLine(own, x, ChartTop(), x, ChartBottom(), 1, kWhite, PS_SOLID);
    if (withRange) DrawLine(own, x, layout_.RangeTop, x, layout_.RangeBottom, 1, kWhite, PS_SOLID);
    own.SetRasterOp(previous);
}

// Moves the dotted line from PrevX to X. Going from 100 to 120 draws at 100 again, which erases
// it, and then at 120. A PrevX of 0 means that no line is showing.
void ChartFamilyWidget::DrawDragLine(float X, float& PrevX, bool withRange) {
    DrawSurface& own = OwnSurface();
    const RasterOp previous = own.SetRasterOp(RasterOp::XorPen);
    auto lines = [&](float at) {
        const int32_t x = ToPixel(at);
        DrawLine(own, x, ChartTop(), x, ChartBottom(), 1, kWhite, PS_DOT);
        if (withRange) DrawLine(own, x, layout_.RangeTop, x, layout_.RangeBottom, 1, kWhite, PS_DOT);
    };
    if (PrevX != 0) lines(PrevX);
    lines(X);
    own.SetRasterOp(previous);
    PrevX = X;
}

// Turns the two records into pixels once, at the chart's present size; ClampedDragX compares
// against them.
void ChartFamilyWidget::SetDragBounds(int32_t low, int32_t high) {
    tibDragMin_ = GetRecordX(low);
    tibDragMax_ = GetRecordX(high);
}

// With the marker at 88 and the mouse 10 pixels into it, the position is 98, which a largest x of
// 95 reduces to 95. The bounds must have been set by SetDragBounds.
float ChartFamilyWidget::ClampedDragX(int index, float x) const {
    x += static_cast<float>(visTibs_.at(index)->x());
    if (x > tibDragMax_)
        x = tibDragMax_;
    else if (x < tibDragMin_)
        x = tibDragMin_;
    return x;
}

// Prefers the x at which the record was plotted. A stored 0 means it has none, and then, as for a
// record outside the list, the evenly spaced position is used.
float ChartFamilyWidget::SnappedX(int32_t record, const std::vector<float>& plotted) const {
    if (record >= 1 && record <= static_cast<int32_t>(plotted.size()) && plotted[record - 1] != 0)
        return plotted[record - 1];
    return GetRecordX(record);
}

// Raised so that the copy passes over the other child widgets.
void ChartFamilyWidget::BeginTibDrag(int index) {
    tibDragging_ = true;
    dragTibs_[index]->show();
    dragTibs_[index]->raise();
}

void ChartFamilyWidget::EndTibDrag(int index, bool placeMarker) {
    // Without placeMarker the visible marker stays where the drag began.
    if (placeMarker) visTibs_[index]->move(dragTibs_[index]->pos());
    tibDragging_ = false;
    dragTibs_[index]->hide();
    dragTibs_[index]->lower();
    // Back to the value DrawDragLine takes as no line, so the next drag does not begin by
    // inverting an old position. A line still on the screen is not removed here.
    dragLineX_[index] = 0;
}

}  // namespace jxcharts::qt
