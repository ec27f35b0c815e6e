/*
 * Shows the rule violations in a three-column grid and turns clicks and row changes into events.
 * Refresh builds and sorts table_, fills one grid row per violation and installs DrawCell, which
 * later paints the symbols straight from table_; grid row r must therefore stay table_[r - 1]. Row
 * changes reach CellChanged unless quietCellChange_ is set, as it is while the code itself moves
 * the cell or rebuilds the grid. Selection and sort order are only stored when set and take effect
 * at the next Refresh.
 */
#include "charts/summary/qt/Summary.h"

#include <QPainter>
#include <QPrinter>

#include "charts/cells/CellDrawing.h"
#include "charts/cells/SymbolColors.h"
#include "charts/cells/qt/NoViolationsPicture.h"
#include "charts/cells/qt/RowField.h"
#include "charts/qt/QtPainting.h"
#include "charts/qt/QtSurfaces.h"
#include "engine/MemberTargets.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

namespace {

constexpr int kColumns = 3;
// The middle column gets text in its header only; DrawCell paints the rest.
constexpr int kSymbolColumn = 1;
constexpr int32_t kGridBackColor = 0xFFFFFF;

}  // namespace

Summary::Summary(QWidget* parent) : QWidget(parent), grid_(new jxgrid::Grid(this)) {
    resize(500, 250);
    grid_->setGeometry(rect());
    grid_->SetSelectionMode(jxgrid::gridSelectionByRow);
    grid_->Look().backColor = kGridBackColor;
    grid_->MouseDown.Connect([this](int, int, int x, int y) { SymbolPress(x, y); });
    grid_->RowColChange.Connect([this] {
        if (!quietCellChange_) CellChanged();
    });
    ApplyFont(font_, true);
}

Summary::~Summary() = default;

void Summary::setSelection(int16_t value) {
    // Selection 0 names no record range: every refresh would fail on it.
    if (value < 1 || value > 4) RaiseInvalidPropertyValue();
    selection_ = value;
}

// Null is replaced by a fresh set of colours, so Refresh has an object to hand to setSymbolColors.
void Summary::setChartColors(jxrep::jxChartColorsPtr value) {
    chartColors_ = value ? std::move(value) : std::make_shared<jxrep::jxChartColors>();
}

void Summary::setFont(const StdFont& font) {
    ApplyFont(font, true);
}

// The look is changed in place, so LookChanged has to follow for the grid to take notice.
void Summary::ApplyFont(const StdFont& font, bool toGrid) {
    font_ = font;
    const QFont qfont = ToQFont(ToLogicalFont(font, 96));
    QWidget::setFont(qfont);
    if (!toGrid) return;
    grid_->Look().font = qfont;
    grid_->LookChanged();
}

int32_t Summary::BackColor() const {
    return static_cast<int32_t>(grid_->Look().backColor);
}

void Summary::setBackColor(int32_t color) {
    grid_->Look().backColor = static_cast<uint32_t>(color);
    grid_->LookChanged();
    PropertyChanged("BackColor");
}

void Summary::setSortOrder(int32_t value) {
    sortOrder_ = value;
    PropertyChanged("SortOrder");
}

// While the FieldClick handlers run, dataFieldIndex_ still holds the earlier field; it takes the
// new row's field afterwards.
void Summary::CellChanged() {
    const int row = grid_->Row();
    FieldClick.Raise(row, RowFieldIndex(grid_->Model(), row));
    dataFieldIndex_ = RowFieldIndex(grid_->Model(), row);
}

void Summary::setRow(int32_t value) {
    // Setting the row that is already current changes no cell, so CellChanged is called by hand
    // and the host still gets its FieldClick. The flag keeps ShowCell and Select from causing a
    // second one.
    if (value == grid_->Row()) {
        quietCellChange_ = true;
        grid_->ShowCell(value, 0);
        grid_->Select(value, 0, value, 0);
        quietCellChange_ = false;
        CellChanged();
        return;
    }
    // Here the notification is left to SetRow, which is why the flag is set only after it.
    grid_->SetRow(value);
    quietCellChange_ = true;
    grid_->ShowCell(value, 0);
    grid_->Select(value, 0, value, 0);
    quietCellChange_ = false;
}

// Looks for the first row holding the field: if field 7 stands in row 3, row 3 becomes current. A
// field without a violation has no row, and the header row 0 is chosen. As setRow ends in
// CellChanged, dataFieldIndex_ is then taken from the row.
void Summary::setDataFieldIndex(int32_t value) {
    dataFieldIndex_ = value;
    int row = 0;
    for (int r = 1; r < grid_->Model().Rows() && row == 0; ++r)
        if (RowFieldIndex(grid_->Model(), r) == value) row = r;
    setRow(row);
}

void Summary::Refresh() {
    // Without a repository or fields the grid keeps what it shows.
    if (!repository_ || repository_->Fields()->Count() == 0) return;
    grid_->SetBackgroundPicture(QImage());
    emptyPicture_ = false;
    table_ = BuildViolationTable(*repository_, selection_);
    SortByWeight(table_, sortOrder_);
    const int n = ViolationCount(table_);

    auto& model = grid_->Model();
    // Changing the number of rows and columns can move the current cell, which must not reach the
    // host as a click.
    quietCellChange_ = true;
    model.SetCols(kColumns);
    model.SetFixedCols(0);
    // One header row plus the violations; the sort has put those first, so rows 1 to n match
    // table_[0] to table_[n - 1].
    model.SetRows(n + 1);
    model.SetFixedRows(1);
    grid_->SetLeftCol(0);
    model.SetColAlignment(0, jxgrid::gridAlignLeftCenter);
    model.SetColAlignment(1, jxgrid::gridAlignCenterCenter);
    model.SetColAlignment(2, jxgrid::gridAlignRightCenter);
    model.SetTextMatrix(0, 0, kSummaryNameCaption);
    model.SetTextMatrix(0, 1, kSummarySymbolsCaption);
    model.SetTextMatrix(0, 2, kSummaryRuleCaption);
    for (int r = 1; r <= n; ++r) {
        const ViolationRow& row = table_[static_cast<size_t>(r - 1)];
        const auto field = repository_->Fields()->Item(vb::Variant(row.FieldIndex));
        model.SetTextMatrix(r, 0, SummaryCaption(row.FieldIndex, field->FieldName()));
        model.SetTextMatrix(r, 2, row.RuleName);
        // Ties the sorted row to its field, since the row number says nothing about the field
        // index.
        model.SetRowData(r, vb::Variant(row.FieldIndex));
    }
    quietCellChange_ = false;
    if (n == 0) {
        grid_->SetBackgroundPicture(NoRuleViolationsPicture());
        emptyPicture_ = true;
    }
    // DrawCell passes no colours or shapes along, so both are set up before the update below asks
    // for a repaint.
    setSymbolColors(chartColors_);
    InitSymbolShapes();
    FitColumns();
    grid_->SetOwnerDraw([this](QPainter& painter, int row, int col, const QRect& rect, bool& done) {
        DrawCell(painter, row, col, rect, done);
    });
    grid_->update();
}

void Summary::FitColumns() {
    // A resize can come before the first Refresh has set up the three columns.
    if (grid_->Model().Cols() < kColumns) return;
    grid_->AutoSize(0, 0);
    grid_->AutoSize(2, 2);
    auto& model = grid_->Model();
    const int client = static_cast<int>(jxqt::PixelsToTwips(grid_->viewport()->width()));
    // The symbol column takes what the two text columns leave, in twips: 7500 less 2000 and 1000
    // gives 4500. If they need more than the width, it becomes 0 and not negative.
    model.SetColWidth(1, std::max(0, client - model.ColWidth(0) - model.ColWidth(2)));
}

void Summary::DrawCell(QPainter& painter, int row, int col, const QRect& rect, bool& done) {
    // Returning with done untouched leaves the header and the text columns to the grid's own
    // drawing.
    if (row < 1 || col != kSymbolColumn || static_cast<size_t>(row) > table_.size()) return;
    const ViolationRow& cells = table_[static_cast<size_t>(row - 1)];
    QtPainterSurface surface(painter);
    // The symbols stay inside the cell's edges: a cell at 0, 0 of 100 by 20 gives 1, 1, 98, 19.
    const Rect inner{rect.left() + 1, rect.top() + 1, rect.left() + rect.width() - 2,
                     rect.top() + rect.height() - 1};
    DrawRuleSymbols(surface, kCellBackColor, cells.Icons, cells.HighlightCount, kSymbolDelimiter, inner);
    done = true;
}

void Summary::SymbolPress(int x, int y) {
    const auto hit = grid_->HitTest(QPoint(x, y));
    if (hit.row <= 0 || hit.col != kSymbolColumn || !repository_) return;
    const QRect cell = grid_->CellRect(hit.row, kSymbolColumn);
    // The edge is left plus width because QRect::right() lies one pixel short of it, which would
    // shift the symbol slots.
    SymbolClick.Raise(SymbolIndexAt(repository_->RecordCount(), cell.left() + cell.width(), x));
}

void Summary::PrintControl(int32_t Orientation) {
    auto& model = grid_->Model();
    // The symbols are left out of the printout; the column is hidden for the print and shown again
    // below. The column count is tested because the grid may not have been filled yet.
    if (model.Cols() > kSymbolColumn) model.SetColHidden(kSymbolColumn, true);
    jxgrid::PrintSettings settings;
    settings.orientation = Orientation;
    jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {},
        [&](QPrinter& printer) { return grid_->PrintGrid(settings, printer); }, jxqt::kPrintTitle);
    if (model.Cols() > kSymbolColumn) model.SetColHidden(kSymbolColumn, false);
}

// A new container font goes to the widget only; font_ and the grid's look keep theirs.
void Summary::AmbientChanged(std::string_view name) {
    if (vb::UCase(name) != "FONT") return;
    QWidget::setFont(ToQFont(ToLogicalFont(Ambient().Font, 96)));
}

void Summary::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid must have its new size before FitColumns reads the viewport's width.
    grid_->setGeometry(rect());
    FitColumns();
}

const com::PropertyTable<Summary>& Summary::Persisted() {
    using C = Summary;
    // Reading a stored value writes the member or the look directly, so loading does not report a
    // property change to the container. The font's default is the container's current font, not a
    // fixed one.
    static const auto table = [] {
        com::PropertyTable<C> t;
        t.KeyWithDefault<StdFont>(
             "Font", [](const C& c) { return c.font_; }, [](C& c, StdFont f) { c.ApplyFont(f, true); },
             [](const C& c) { return c.Ambient().Font; })
            .Key<int32_t>(
                "BackColor", [](const C& c) { return c.BackColor(); },
                [](C& c, int32_t v) {
                    c.grid_->Look().backColor = static_cast<uint32_t>(v);
                    c.grid_->LookChanged();
                },
                kGridBackColor)
            .Key<int16_t>(
                "Selection", [](const C& c) { return c.selection_; },
                [](C& c, int16_t v) { c.selection_ = v; }, int16_t{2})
            .Key<int32_t>(
                "SortOrder", [](const C& c) { return c.sortOrder_; },
                [](C& c, int32_t v) { c.sortOrder_ = v; }, 0);
        return t;
    }();
    return table;
}

// Sets up a new control with the same defaults that Persisted names for stored ones. The chart
// colours are not among the stored keys, so ReadProperties creates them afresh too.
void Summary::InitProperties() {
    chartColors_ = std::make_shared<jxrep::jxChartColors>();
    ApplyFont(Ambient().Font, true);
    sortOrder_ = 0;
    selection_ = 2;
}

void Summary::ReadProperties(const PropertyBag& bag) {
    chartColors_ = std::make_shared<jxrep::jxChartColors>();
    Persisted().Read(*this, bag);
}

void Summary::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

}  // namespace jxcharts::qt
