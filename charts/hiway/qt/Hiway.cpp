// The overview's grid, properties and life cycle, its refresh, the current row and the tooltip.
#include "charts/hiway/qt/Hiway.h"

#include <QResizeEvent>

#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/Scale.h"
#include "charts/qt/QtPainting.h"
#include "charts/qt/QtSurfaces.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// 4800 x 2400 twips.
constexpr int kDesignWidth = 320, kDesignHeight = 160;
// The header texts stand in column order, so their places must agree with kValueColumn and
// kGraphColumn.
constexpr const char* kHeaders[] = {"Variables", "Value", "Capability"};
constexpr int kValueColumn = 1, kGraphColumn = 2;
}  // namespace

// Hooks the grid's drawing, current cell and mouse to this control, then sets up the columns.
// ShapeGrid comes before LayoutGrid, which sets widths on columns that must already exist.
Hiway::Hiway(QWidget* parent) : QWidget(parent), grid_(new jxgrid::Grid(this)) {
    resize(kDesignWidth, kDesignHeight);
    grid_->Look().backColor = kWhite;
    grid_->SetOwnerDraw([this](QPainter& painter, int row, int col, const QRect& rect, bool& done) {
        QtPainterSurface dc(painter);
        // Right and bottom are formed from the size because QRect::right() is one pixel short:
        // left 10 and width 50 give 60 here, not 59.
        done = DrawCell(dc, row, col, rect.left(), rect.top(), rect.left() + rect.width(),
                        rect.top() + rect.height());
    });
    grid_->RowColChange.Connect([this] { CurrentCellChanged(); });
    grid_->MouseMove.Connect([this](int, int, int x, int y) { ShowTip(x, y); });
    // The viewport takes the grid's size (less its scroll bars) only at its own resize.
    grid_->viewport()->installEventFilter(this);
    ShapeGrid();
    ApplyFont(font_);
    LayoutGrid();
}

// Only the column widths are set again, since the grid itself has already been placed. The event
// is passed on, so the viewport still handles its own resize.
bool Hiway::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) LayoutGrid(false);
    return QWidget::eventFilter(watched, event);
}

// A script or host may hold the shared collection longer than this control lives, and its owner is
// a plain pointer. It is cleared only while it still points here, so another overview's claim is
// left alone.
Hiway::~Hiway() {
    if (items_ && items_->Owner() == this) items_->setOwner(nullptr);
}

// The stored properties with their defaults. The setters here write the fields and the grid
// directly, so loading does not send the PropertyChanged notices of the public setters. Font falls
// back to the container's ambient font.
const com::PropertyTable<Hiway>& Hiway::Persisted() {
    static const auto table = [] {
        com::PropertyTable<Self> t;
        t.Key<bool>(
             "ShowLegend", [](const Self& c) { return c.showLegend_; },
             [](Self& c, bool v) { c.showLegend_ = v; }, false)
            .Key<bool>(
                "MultiLine", [](const Self& c) { return c.multiLine_; },
                [](Self& c, bool v) { c.multiLine_ = v; }, false)
            .Key<int32_t>(
                "BackColor", [](const Self& c) { return c.BackColor(); },
                [](Self& c, int32_t v) {
                    c.grid_->Look().backColor = static_cast<uint32_t>(v);
                    c.grid_->LookChanged();
                },
                static_cast<int32_t>(kWhite))
            .Key<int16_t>(
                "BorderStyle", [](const Self& c) { return c.borderStyle_; },
                [](Self& c, int16_t v) {
                    c.borderStyle_ = v;
                    c.grid_->setFrameShape(v == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
                },
                int16_t{0})
            .Key<bool>(
                "Enabled", [](const Self& c) { return c.Enabled(); },
                [](Self& c, bool v) { c.QWidget::setEnabled(v); }, true)
            .KeyWithDefault<StdFont>(
                "Font", [](const Self& c) { return c.font_; }, [](Self& c, StdFont f) { c.ApplyFont(f); },
                [](const Self& c) { return c.Ambient().Font; });
        return t;
    }();
    return table;
}

void Hiway::InitProperties() {
    multiLine_ = false;
    showLegend_ = false;
    ShapeGrid();
    LayoutGrid(false);
}

void Hiway::ReadProperties(const PropertyBag& bag) {
    static const std::vector<std::string_view> kReadOrder = {"MultiLine",   "ShowLegend", "Enabled",
                                                             "BorderStyle", "Font",       "BackColor"};
    if (!Persisted().Read(*this, bag, kReadOrder)) return;
    ShapeGrid();
    LayoutGrid(false);
    // The headers go in after ShapeGrid, which provides the header row and the three columns.
    for (int c = 0; c < 3; ++c) grid_->Model().SetTextMatrix(0, c, kHeaders[c]);
}

void Hiway::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

// Gives the grid a header row, one empty data row and no fixed column; Refresh later sets the real
// number of rows. The last column is not stretched, because LayoutGrid works out its width.
void Hiway::ShapeGrid() {
    jxgrid::GridModel& model = grid_->Model();
    model.SetRows(2);
    model.SetCols(3);
    model.SetFixedCols(0);
    model.SetFixedRows(1);
    grid_->SetExtendLastCol(false);
}

// The names get half the viewport, the value column keeps its width and the graph takes the rest.
// At 400 pixels with a value column of 60, that is 200, 60 and 140. The rest is held at 0 when the
// control is too narrow: 100 wide would leave 100 - 60 - 50 = -10. The model keeps widths in
// twips, hence the conversions.
void Hiway::LayoutGrid(bool moveGrid) {
    if (moveGrid) grid_->setGeometry(rect());
    jxgrid::GridModel& model = grid_->Model();
    const int width = grid_->viewport()->width();
    const int first = ToPixel(width * 0.5);
    // A hidden legend leaves its width to the graph.
    const int legend = model.ColHidden(kValueColumn) ? 0 : jxqt::TwipsToPixels(model.ColWidth(kValueColumn));
    model.SetColWidth(0, static_cast<int>(jxqt::PixelsToTwips(first)));
    model.SetColWidth(kGraphColumn,
                      static_cast<int>(jxqt::PixelsToTwips(std::max(0, width - legend - first))));
}

// Keeps the font as the host gave it and sets the same Qt font, converted at 96 dots per inch, on
// both the control and the grid.
void Hiway::ApplyFont(const StdFont& font) {
    font_ = font;
    const QFont qfont = ToQFont(ToLogicalFont(font, 96));
    QWidget::setFont(qfont);
    grid_->Look().font = qfont;
    grid_->LookChanged();
}

void Hiway::AmbientChanged(std::string_view name) {
    if (vb::UCase(name) == "FONT") ApplyFont(Ambient().Font);
}

void Hiway::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutGrid();
}

const HiwayItemsPtr& Hiway::HiwayItems() {
    if (!items_) {
        items_ = std::make_shared<jxcharts::HiwayItems>();
        items_->setOwner(this);
    }
    return items_;
}

// Lets go of the old collection so that its removals no longer refresh this control. The new one
// is not given an owner here, and the grid shows it only at the next Refresh.
void Hiway::setHiwayItems(HiwayItemsPtr value) {
    if (items_ && items_->Owner() == this) items_->setOwner(nullptr);
    items_ = std::move(value);
    PropertyChanged("HiwayItems");
}

void Hiway::setBackColor(int32_t value) {
    grid_->Look().backColor = static_cast<uint32_t>(value);
    grid_->LookChanged();
    PropertyChanged("BackColor");
}

// The value is only stored; Refresh uses it to bring the matching row into view.
void Hiway::setDataFieldIndex(int32_t value) {
    if (!repository_ || value < 1 || value > repository_->Fields()->Count()) return;
    dataFieldIndex_ = value;
}

void Hiway::setMultiLine(bool value) {
    multiLine_ = value;
    PropertyChanged("MultiLine");
    if (value) LayoutGrid();
}

void Hiway::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}

void Hiway::setBorderStyle(int16_t value) {
    borderStyle_ = value;
    grid_->setFrameShape(value == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    PropertyChanged("BorderStyle");
}

// The default height is converted to pixels before it is multiplied: 255 twips are 17 pixels, so a
// header and five items need 102.
int32_t Hiway::ClientHeight() const {
    return jxqt::TwipsToPixels(grid_->Model().DefaultRowHeight()) * grid_->Model().Rows();
}

void Hiway::setHighlightColor(int32_t value) {
    grid_->Look().backColorSel = static_cast<uint32_t>(value);
    grid_->LookChanged();
}

void Hiway::setShowLegend(bool value) {
    showLegend_ = value;
    // The column must be hidden or shown before LayoutGrid, which reads that state to share out
    // the width.
    grid_->Model().SetColHidden(kValueColumn, !value);
    LayoutGrid();
    PropertyChanged("ShowLegend");
}

int32_t Hiway::hwnd() const {
    return static_cast<int32_t>(winId());
}

// Finds the item through the index Refresh stored in column 0, because row and index differ once
// items are hidden: with item 2 of 3 hidden, row 2 holds index 3. The header, a row out of range,
// a cell without a number and an index beyond the collection all give null.
HiwayItemPtr Hiway::ItemOfRow(int row) const {
    if (!items_ || row < 1 || row >= grid_->Model().Rows()) return nullptr;
    const vb::Variant data = grid_->Model().CellData(row, 0);
    if (!vb::IsNumeric(data)) return nullptr;
    const double d = vb::CDbl(data);
    if (d < 1 || d > items_->Count()) return nullptr;
    return items_->Item(vb::Variant(static_cast<int32_t>(d)));
}

// Brings the statistics up to date first, then rebuilds the rows from the visible items. Without a
// repository nothing happens; without items only the statistics are renewed.
void Hiway::Refresh() {
    if (!repository_) return;
    JxRepository& repository = *repository_;
    if (!chartColors_) chartColors_ = repository.ApplicationColors();
    for (int32_t f = 1; f <= repository.Fields()->Count(); ++f) {
        jxDataField& field = *repository.Fields()->Item(vb::Variant(f));
        if (!IsChartable(field.FieldType(), field.Limits())) continue;
        // Both selections are checked, but only statistics marked invalid are calculated again.
        for (int16_t s : {1, 2})
            if (field.Selections()->ItemRef(vb::Variant(s)).Statistics()->StatsInvalid())
                repository.CalcStatistics(static_cast<int16_t>(field.Index()), s);
    }
    if (!items_) return;
    jxgrid::GridModel& model = grid_->Model();
    int visible = 0;
    for (const HiwayItemPtr& item : *items_) visible += item->Visible() ? 1 : 0;
    // The extra row is the header, so two visible items make three rows.
    model.SetRows(visible + 1);
    int row = 0, current = 0;
    for (const HiwayItemPtr& item : *items_) {
        if (!item->Visible()) continue;
        model.SetCellData(++row, 0, vb::Variant(item->Index()));
        if (item->DataFieldIndex() == dataFieldIndex_) current = row;
    }
    grid_->viewport()->update();
    // Scrolls only when the row of the current field is out of sight, so a refresh does not move
    // the grid needlessly. A current of 0 means that no visible item shows that field.
    if (current > 0 && !grid_->RowIsVisible(current)) grid_->ShowCell(current, 0);
}

// Moves the selection to the item of the grid's current row and tells the host. Hidden items keep
// their Selected flag. The repaint requested before the new item is marked still shows it, as
// update() only schedules painting. A row without an item clears the selection and raises no
// event.
void Hiway::CurrentCellChanged() {
    if (!items_) return;
    for (const HiwayItemPtr& item : *items_)
        if (item->Visible()) item->setSelected(false);
    grid_->viewport()->update();
    const HiwayItemPtr chosen = ItemOfRow(grid_->Row());
    if (!chosen) return;
    chosen->setSelected(true);
    ItemClick.Raise(static_cast<int16_t>(chosen->Index()));
}

std::string Hiway::ToolTipFor(int Row, int Col) {
    std::string text;
    if (Col != kGraphColumn || Row <= 0 || !repository_) return text;
    // Each piece on its own: one the repository cannot give leaves out its label with it.
    auto step = [&](auto piece) {
        try {
            piece();
        } catch (const vb::Error&) {
        } catch (const std::exception&) {
        }
    };
    jxSelection* selection = nullptr;
    step([&] {
        const HiwayItemPtr item = ItemOfRow(Row);
        if (!item) return;
        jxDataField& field = *repository_->Fields()->Item(vb::Variant(item->DataFieldIndex()));
        selection = &field.Selections()->ItemRef(vb::Variant(2));
    });
    // The pointer stays null when the row has no item or a lookup raised an error, and the tip is
    // then empty.
    if (!selection) return text;
    auto formatted = [&](jxDataStatTypeConstants code) {
        return vb::CStr(selection->Statistics()->Item(code)->FormattedValue());
    };
    // Each assignment happens only after its value has been formatted, so a failure keeps the text
    // built so far. If just the average fails, the tip still reads -3S and +3S.
    step([&] { text = "-3S: " + formatted(DST_CALCLCL); });
    step([&] { text = text + ", Avg: " + formatted(DST_AVERAGE); });
    step([&] { text = text + ", +3S: " + formatted(DST_CALCUCL); });
    return text;
}

// Runs at each mouse move over the grid. An empty text outside the graph column removes the former
// tip, and the cell's data text is written only when it differs, which spares the model needless
// changes.
void Hiway::ShowTip(int x, int y) {
    const jxgrid::Grid::Hit hit = grid_->HitTest(QPoint(x, y));
    const std::string text = ToolTipFor(hit.row, hit.col);
    grid_->setToolTip(jxqt::FromAnsi(text));
    // The grid shows the data text of the cell under the mouse as its tip.
    if (hit.row >= 1 && hit.col == kGraphColumn && grid_->Model().CellDataText(hit.row, hit.col) != text)
        grid_->Model().SetCellDataText(hit.row, hit.col, text);
}

}  // namespace jxcharts::qt
