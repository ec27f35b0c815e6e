/*
 * Puts a grid with one header row and four columns behind four header controls: names in grid
 * column 0, statistics in columns 1 to 3, with header n over grid column n - 1. A choice in a
 * header's menu changes a setting or a column and then calls Refresh, which ranks the items,
 * refills the rows and lays the columns out again. Painting runs the other way: the grid calls
 * back into DrawCell, which finds the item behind a row through the ranking made by the last
 * refresh. Each data row carries its field index as row data, and that links a list position to a
 * field. Widths are kept as fractions of the client width, so a resize keeps the proportions.
 */
#include "charts/prioritize/qt/Prioritize.h"

#include <QPainter>

#include "charts/cells/CellDrawing.h"
#include "charts/cells/SymbolColors.h"
#include "charts/cells/qt/NoViolationsPicture.h"
#include "charts/cells/qt/RowField.h"
#include "charts/chart_module/Drawing.h"
#include "charts/qt/QtPainting.h"
#include "charts/qt/QtSurfaces.h"
#include "charts/surface/RecordingSurface.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "repository/StatDefinitions.h"

namespace jxcharts::qt {

namespace {

// The names column and the three statistic columns.
constexpr int kGridColumns = 4;
// Smallest width given to a statistic column, in twips: 97 pixels at 96 dpi, where a pixel is 15
// twips.
constexpr int kHeaderColumnLimitTwips = 1455;
// Share of the client width that the names column gets when properties are loaded: 1800 of 6000
// twips.
constexpr double kNamesFraction = 0.3;
constexpr int kMaxColumnCount = 3;

}  // namespace

// The headers are created after the grid, so as later siblings they stack above it and cover its
// header row. ConnectHeaders and SetUpGrid use the headers, so they must come after the loop that
// creates them.
Prioritize::Prioritize(QWidget* parent) : QWidget(parent), grid_(new jxgrid::Grid(this)) {
    resize(480, 240);
    grid_->setGeometry(rect());
    for (auto& header : headers_) header = new HeaderCtl(this);
    presence_ = std::make_unique<MousePresence>(
        *this, [this] { return UserMode(); }, [this] { MouseEnter.Raise(); }, [this] { MouseExit.Raise(); });
    // Moves of the current cell made by this class set quietCellChange_ first; without that test
    // they would be reported as the user's clicks.
    grid_->RowColChange.Connect([this] {
        if (!quietCellChange_) CellChanged();
    });
    // Only a horizontal scroll moves the column headers; a vertical one leaves the header row
    // where it is.
    grid_->AfterScroll.Connect([this](int, int oldLeft, int, int newLeft) {
        if (oldLeft != newLeft) PlaceHeaders();
    });
    grid_->AfterUserResize.Connect([this](int, int) { PlaceHeaders(); });
    // The control's events pass their arguments by reference, so the grid's int values are copied
    // into locals of the event's types. What a handler writes into them ends with the call and
    // doesn't reach the grid.
    auto forward = [](com::Event<int16_t&, int16_t&, float&, float&>& event) {
        return [&event](int button, int shift, int x, int y) {
            int16_t b = static_cast<int16_t>(button), s = static_cast<int16_t>(shift);
            float fx = static_cast<float>(x), fy = static_cast<float>(y);
            event.Raise(b, s, fx, fy);
        };
    };
    grid_->MouseDown.Connect(forward(MouseDown));
    grid_->MouseUp.Connect(forward(MouseUp));
    grid_->SetOwnerDraw([this](QPainter& painter, int row, int col, const QRect& rect, bool& done) {
        // Cells draw in the grid's font, as the texts the grid draws itself do.
        QtPainterSurface surface(painter);
        surface.SelectFont(ToLogicalFont(font_, 96));
        // The right and bottom edges are computed as start plus size, because QRect::right() and
        // bottom() give one pixel less.
        DrawCell(surface, row, col,
                 {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}, done);
    });
    ConnectHeaders();
    SetUpGrid();
    ApplyFont(font_);
}

Prioritize::~Prioritize() = default;

// Creates the collection on first use, so the other methods can dereference the result without a
// null test. The reference is to the member itself and shows a later replacement.
const PrioritizeColumnsPtr& Prioritize::PrioritizeColumns() {
    if (!columns_) columns_ = std::make_shared<jxcharts::PrioritizeColumns>();
    return columns_;
}

const PrioritizeItemsPtr& Prioritize::PrioritizeItems() {
    if (!items_) items_ = std::make_shared<jxcharts::PrioritizeItems>();
    return items_;
}

const jxrep::jxChartColorsPtr& Prioritize::ChartColors() {
    if (!chartColors_) chartColors_ = std::make_shared<jxrep::jxChartColors>();
    return chartColors_;
}

// Accepts 1 to 3 and leaves the old count in place when it raises. The new count shows only after
// the next Refresh.
void Prioritize::setColumnCount(int16_t value) {
    if (value < 1) throw vb::Error(91, DisplayName());
    // Only three statistic columns exist: more would make every refresh fail.
    if (value > kMaxColumnCount) RaiseInvalidPropertyValue();
    columnCount_ = value;
    PropertyChanged("ColumnCount");
}

// Accepts 1 to 4; the value reaches the ranking with the next Refresh.
void Prioritize::setSelection(int16_t value) {
    if (value < 1 || value > 4)
        throw vb::Error(vb::err::InvalidPropertyValue, DisplayName(), "Invalid Property Value");
    selection_ = value;
    PropertyChanged("Selection");
}

void Prioritize::setBorderStyle(int16_t style) {
    borderStyle_ = style;
    grid_->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
    PropertyChanged("BorderStyle");
}

void Prioritize::setFont(const StdFont& font) {
    ApplyFont(font);
    PropertyChanged("Font");
}

// Takes the font without reporting a property change, which is why loading and ambient changes
// call this and not setFont.
void Prioritize::ApplyFont(const StdFont& font) {
    font_ = font;
    const QFont qfont = ToQFont(ToLogicalFont(font, 96));
    grid_->Look().font = qfont;
    grid_->LookChanged();
}

void Prioritize::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}

void Prioritize::setPrefixFieldName(bool value) {
    prefixFieldName_ = value;
    PropertyChanged("PrefixFieldName");
}

void Prioritize::setFilterText(const std::string& value) {
    filterText_ = value;
    PropertyChanged("FilterText");
}

// Overwrites the label type of each statistic column, including one chosen from that column's own
// header.
void Prioritize::setLabelType(int32_t value) {
    labelType_ = value;
    for (const auto& column : *PrioritizeColumns()) column->setLabelType(value);
    PropertyChanged("LabelType");
}

void Prioritize::setSortOrder(int32_t value) {
    sortOrder_ = value;
    Header(1).setSortOrder(value);
    PropertyChanged("SortOrder");
}

void Prioritize::setShowNulls(bool value) {
    showNulls_ = value;
    PropertyChanged("ShowNulls");
}

// Selects the row that shows the given field. Ranking rows count from 1 and match grid rows, since
// grid row 0 is the header. A field that isn't listed falls back to row 1, and in user mode
// sortFieldIndex_ then takes that row's field: asking for 7 when the rows hold 3 and 9 ends with
// 3. With no rows the value just waits for the next refresh.
void Prioritize::setSortFieldIndex(int32_t value) {
    sortFieldIndex_ = value;
    const int rows = ranking_.RowCount();
    for (int r = 1; r <= rows; ++r)
        if (RowFieldIndex(grid_->Model(), r) == value) return setListFieldIndex(r);
    if (rows > 0) setListFieldIndex(1);
}

// Selects a list row from code and raises FieldClick, as a click would. Outside user mode, or for
// a row outside 1 to the row count, nothing changes and no event is raised.
void Prioritize::setListFieldIndex(int32_t value) {
    if (!UserMode() || value < 1 || value > ranking_.RowCount()) return;
    listFieldIndex_ = value;
    const vb::Variant data = grid_->Model().RowData(value);
    if (data.IsEmpty() || !vb::IsNumeric(data)) return;
    sortFieldIndex_ = vb::CLng(data);
    // Moving the current cell can raise RowColChange; the flag keeps CellChanged from raising a
    // second FieldClick for the same selection.
    quietCellChange_ = true;
    grid_->SetRow(value);
    grid_->ShowCell(value, 0);
    quietCellChange_ = false;
    FieldClick.Raise(listFieldIndex_, sortFieldIndex_);
}

// Follows a move of the current cell that didn't come from this class. The header row and rows
// without a numeric field index are ignored, so both indexes keep their last valid values.
void Prioritize::CellChanged() {
    const int row = grid_->Row();
    if (row <= 0) return;
    const vb::Variant data = grid_->Model().RowData(row);
    if (data.IsEmpty() || !vb::IsNumeric(data)) return;
    sortFieldIndex_ = vb::CLng(data);
    listFieldIndex_ = row;
    FieldClick.Raise(listFieldIndex_, sortFieldIndex_);
}

// Rebuilds the list from the repository, the items and the columns. It returns early without a
// repository, fields or items; with no items the background picture and highlight have been reset
// by then, but the rows stay. A standard exception from the steps below ends in a message box and
// doesn't reach the caller.
void Prioritize::Refresh() {
    if (!repository_ || repository_->Fields()->Count() == 0) return;
    grid_->SetBackgroundPicture(QImage());
    grid_->SetHighLight(jxgrid::gridHighlightNever);
    if (PrioritizeItems()->Count() == 0) return;
    // Painting stays off while the rows are replaced. RunRefresh turns it back on when it
    // succeeds, the handler below when it throws.
    grid_->SetRedraw(false);
    try {
        RunRefresh();
    } catch (const std::exception& e) {
        // The list must paint again whatever step failed.
        grid_->SetRedraw(true);
        const auto* error = dynamic_cast<const vb::Error*>(&e);
        ui::MsgBox(error ? error->Description() : e.what(), ui::vbOKOnly, kPrioritizeRefreshTitle);
    }
}

// Does the work of a refresh in a fixed order: headers and visible columns, ranking, rows,
// captions, then layout and selection. The caller must have checked the repository and switched
// redraw off.
void Prioritize::RunRefresh() {
    auto& columns = *PrioritizeColumns();
    for (HeaderCtl* header : headers_) {
        header->setStatProps(repository_->StatProps());
        header->setColumnCount(columnCount_);
    }
    SetVisibleColumns(columnCount_);
    for (int n = 2; n <= 4; ++n) Header(n).setShowSpinner(true);
    // The count can also come from a header's menu or from saved properties, which bypass the
    // range check in setColumnCount, so it is capped here before columns are looked up.
    for (int k = 1; k <= std::min<int>(columnCount_, kMaxColumnCount); ++k)
        Header(k + 1).setColumnType(columns.Item(vb::Variant(k))->ColumnType());
    const RankingSettings settings{columnCount_, selection_, sortOrder_, showNulls_, prefixFieldName_};
    const auto rows = ranking_.Rank(repository_, *PrioritizeItems(), columns, settings, chartColors_);

    auto& model = grid_->Model();
    // Removing and adding rows may move the current cell; the flag stops that from being taken as
    // a selection. The real selection is restored at the end.
    quietCellChange_ = true;
    // Drops the old data rows and keeps the header row.
    model.SetRows(1);
    for (const ListedRow& row : rows) {
        model.AddItem(row.Caption);
        // AddItem appends, so the new row is the last one: after the first item the grid has 2
        // rows and the field index goes to row 1.
        model.SetRowData(model.Rows() - 1, vb::Variant(row.FieldIndex));
    }
    quietCellChange_ = false;
    // Only the header row is left, so nothing was ranked. If a shown column holds the rule
    // statistic, a picture takes the place of the empty list.
    if (model.Rows() == 1) {
        for (int k = 1; k <= columnCount_; ++k)
            if (columns.Item(vb::Variant(k))->Statistic() == jxrep::DST_RULE) {
                grid_->SetBackgroundPicture(NoRuleViolationsPicture());
                break;
            }
    } else {
        grid_->SetHighLight(jxgrid::gridHighlightAlways);
    }
    // All three headers are brought in line with their columns, hidden ones too, so a column shown
    // later already has the right statistic. Headers that already agree are left alone.
    for (int k = 1; k <= kMaxColumnCount; ++k) {
        HeaderCtl& header = Header(k + 1);
        const int32_t statistic = columns.Item(vb::Variant(k))->Statistic();
        if (header.SelectedStatistic() != statistic) header.setSelectedStatistic(statistic);
    }
    for (int k = 1; k <= std::min<int>(columnCount_, kMaxColumnCount); ++k)
        Header(k + 1).setCaption(StatisticCaption(*repository_, *columns.Item(vb::Variant(k))));
    setSymbolColors(chartColors_);
    InitSymbolShapes();
    grid_->SetRedraw(true);
    grid_->update();
    LayoutColumns();
    // Selects the previously chosen field again, wherever the new order puts it. In user mode this
    // raises FieldClick when there are rows, so listeners get that event before OnRefreshComplete.
    setSortFieldIndex(sortFieldIndex_);
    OnRefreshComplete.Raise();
}

// Paints one statistic cell, and done tells the grid whether it still has to draw the cell itself.
// The header row and the names column are left to the grid. It reads columns_ and items_ directly,
// so a paint doesn't create collections as the getters would.
void Prioritize::DrawCell(DrawSurface& dc, int row, int col, const Rect& cell, bool& done) {
    if (!columns_ || !items_) return;
    if (row <= 0 || col <= 0) {
        done = false;
        return;
    }
    try {
        const auto column = columns_->Item(vb::Variant(col));
        // A grid row is a rank, not an item position; the ranking translates it. The grid column
        // number serves as it is for both the column and the sub-item.
        const auto item = items_->Item(vb::Variant(ranking_.RowItem(row)));
        const auto sub = item->SubItems()->Item(vb::Variant(col));
        // Keeps the drawing off the cell's edges: a cell from 0 to 100 is drawn from 1 to 98.
        const Rect r{cell.Left + 1, cell.Top + 1, cell.Right - 2, cell.Bottom - 2};
        // An empty value has no number to scale a bar by, so only its text is drawn, whatever the
        // column type.
        if (sub->Value().IsEmpty()) {
            DrawCellText(dc, sub->Text(), r);
            done = true;
            return;
        }
        switch (column->ColumnType()) {
            case PCT_PARETO:
                // The bar and its label get the same column maximum, so both are scaled alike.
                DrawPercentBar(dc, sub->Value(), column->MaxStat(), kCellBackColor, sub->BarColor(), r);
                DrawBarLabel(dc, vb::CDbl(sub->Value()), column->MaxStat(), sub->Text(), sub->TextColor(), r);
                done = true;
                break;
            case PCT_SUMMARY:
                DrawRuleSymbols(dc, kCellBackColor, sub->Icons(), sub->HighlightCount(), kSymbolDelimiter, r);
                done = true;
                break;
            case PCT_NONE:
                DrawCellText(dc, sub->Text(), r);
                done = true;
                break;
            default: done = false;
        }
    } catch (const std::exception&) {
        // A cell that cannot be drawn (no rows yet, a missing column) stays as the grid left it.
    }
}

// The grid's client width follows the control's size at once, before its viewport is laid out.
double Prioritize::ClientTwips() const {
    return jxqt::PixelsToTwips(grid_->maximumViewportSize().width());
}

// Before a fraction has been stored it is worked out from the present width; a client area without
// width gives 0 and avoids dividing by zero.
double Prioritize::ColumnFraction(int col) const {
    const vb::Variant data = grid_->Model().ColData(col);
    if (!data.IsEmpty()) return vb::CDbl(data);
    const double client = ClientTwips();
    return client > 0 ? grid_->Model().ColWidth(col) / client : 0;
}

// Hides the statistic columns above count. Column 0, the names, is never hidden here, so the shown
// columns are always the leftmost ones.
void Prioritize::SetVisibleColumns(int count) {
    auto& model = grid_->Model();
    for (int c = 1; c < model.Cols(); ++c) model.SetColHidden(c, c > count);
    DistributeColumnWidths();
}

// Shares the width beside the names column equally among the shown statistic columns. With a
// client of 6000 twips, names at 1800 and two statistics, each gets (6000 - 1800) / 2 = 2100 and
// stores the fraction 0.35.
void Prioritize::DistributeColumnWidths() {
    auto& model = grid_->Model();
    const double client = ClientTwips();
    int shown = 0;
    for (int c = 0; c < model.Cols(); ++c)
        if (!model.ColHidden(c)) ++shown;
    // With the names column alone the divisor shown - 1 would be 0.
    if (shown < 2 || client <= 0) return;
    const double width = (client - model.ColWidth(0)) / (shown - 1);
    for (int c = 1; c < model.Cols(); ++c) {
        if (model.ColHidden(c)) continue;
        model.SetColWidthMin(c, kHeaderColumnLimitTwips);
        model.SetColWidth(c, static_cast<int>(std::nearbyint(width)));
        model.SetColData(c, vb::Variant(static_cast<float>(width / client)));
    }
}

// Scales the columns to the present client width by their stored fractions: 0.35 gives 2100 twips
// of 6000 and 2800 of 8000. A column without a fraction first takes one from its current width.
void Prioritize::LayoutColumns() {
    auto& model = grid_->Model();
    const double client = ClientTwips();
    if (client <= 0) return;
    int shown = 0;
    for (int c = 0; c < model.Cols(); ++c) {
        if (model.ColData(c).IsEmpty())
            model.SetColData(c, vb::Variant(static_cast<float>(model.ColWidth(c) / client)));
        model.SetColWidth(c, static_cast<int>(std::nearbyint(client * vb::CDbl(model.ColData(c)))));
        if (!model.ColHidden(c)) ++shown;
    }
    // Comparing with the number of shown columns works because the hidden ones are at the right
    // end.
    for (int n = 1; n <= 4; ++n) Header(n).setVisible(n <= shown);
    PlaceHeaders();
}

// Puts the headers over the cells of the grid's header row. They are children of this control and
// not of the grid, so the cell positions are mapped from the viewport first. One pixel is left
// free on each side.
void Prioritize::PlaceHeaders() {
    auto& model = grid_->Model();
    for (int c = 0; c < std::min(model.Cols(), kGridColumns); ++c) {
        if (model.ColHidden(c)) continue;
        const QRect cell = grid_->CellRect(0, c);
        if (cell.isEmpty()) {
            Header(c + 1).hide();  // scrolled out of view
            continue;
        }
        const QPoint at = grid_->viewport()->mapTo(this, cell.topLeft());
        Header(c + 1).setGeometry(at.x() + 1, at.y() + 1, cell.width() - 2, cell.height() - 2);
    }
}

// Splits the menu between the headers: the names header has the settings of the whole list, the
// others have the statistic and the primary choice. It copies the count, sort order and label type
// into the names header, so it must run after those have been set or loaded.
void Prioritize::SetUpHeaders() {
    for (int n = 1; n <= 4; ++n) {
        HeaderCtl& header = Header(n);
        const bool names = n == 1;
        header.setShowSpinner(!names);
        header.setShowStatistics(!names);
        header.setShowMakePrimary(!names);
        header.setShowColumns(names);
        header.setShowDisplay(names);
        header.setShowFilter(names);
        header.setShowNulls(names);
        header.setShowSortOrder(names);
    }
    HeaderCtl& names = Header(1);
    names.setColumnCount(columnCount_);
    names.setSortOrder(sortOrder_);
    names.setDisplay(labelType_);
    names.setCaption(kVariableNameCaption);
}

void Prioritize::SetUpGrid() {
    auto& model = grid_->Model();
    model.SetCols(kGridColumns);
    model.SetFixedCols(0);
    model.SetRows(1);
    model.SetFixedRows(1);
    grid_->SetLeftCol(0);
    // The header row gets the height of a header control, converted because the model measures in
    // twips.
    model.SetRowHeight(0, static_cast<int>(jxqt::PixelsToTwips(Header(1).height())));
}

void Prioritize::ConnectHeaders() {
    for (int n = 1; n <= 4; ++n) {
        HeaderCtl& header = Header(n);
        // The names header sets the label type for the whole list, the others only for their own
        // column, n - 1.
        header.DisplayChanged.Connect([this, n](int32_t d) {
            if (n == 1)
                setLabelType(d);
            else
                PrioritizeColumns()->Item(vb::Variant(n - 1))->setLabelType(d);
            Refresh();
        });
        header.ColumnCountChanged.Connect([this](int16_t count) {
            columnCount_ = count;
            Refresh();
        });
        header.StatChanged.Connect([this, n](int16_t stat, bool& summarize) {
            if (n > 1) StatisticChosen(n - 1, stat, summarize);
        });
        header.MakePrimary.Connect([this, n] {
            // Header 1 has no statistic and header 2 already is the primary column, so only
            // headers 3 and 4 have something to swap.
            if (n > 2) MakeColumnPrimary(n - 1);
        });
    }
    // The names header and the primary column's header both control the one sort order of the
    // list.
    for (int n : {1, 2})
        Header(n).SortOrderChanged.Connect([this](int32_t order) {
            setSortOrder(order);
            Refresh();
        });
    Header(1).ShowNullsChanged.Connect([this](bool show) {
        showNulls_ = show;
        Refresh();
    });
    Header(1).FilterClicked.Connect([this] { FilterClicked.Raise(); });
}

// Applies a statistic picked in a header and derives the column type from it. A text statistic in
// column 1 is shown as plain text, which takes precedence over summarize; otherwise the choice is
// between symbols and bars.
void Prioritize::StatisticChosen(int column, int16_t stat, bool summarize) {
    PrioritizeColumn& target = *PrioritizeColumns()->Item(vb::Variant(column));
    target.setStatistic(stat);
    const bool text = column == 1 && repository_ &&
                      repository_->StatProps()->Item(stat)->ValueType() == jxrep::ValueType_Text;
    target.setColumnType(text ? PCT_NONE : (summarize ? PCT_SUMMARY : PCT_PARETO));
    // Raised before Refresh, so a listener can update the items that are about to be ranked.
    StatChanged.Raise(stat, static_cast<int16_t>(column));
    Refresh();
}

// Swaps type and statistic between the first column and another one; label types stay with their
// positions. With statistics 5 and 8, the first event reports 8 for column 1 while the other
// column still holds 8 too, and the second reports 5 for that column.
void Prioritize::MakeColumnPrimary(int column) {
    PrioritizeColumn& first = *PrioritizeColumns()->Item(vb::Variant(1));
    PrioritizeColumn& other = *PrioritizeColumns()->Item(vb::Variant(column));
    const int32_t type = first.ColumnType();
    first.setColumnType(other.ColumnType());
    other.setColumnType(type);
    const int32_t kept = first.Statistic();
    first.setStatistic(other.Statistic());
    StatChanged.Raise(first.Statistic(), int16_t{1});
    other.setStatistic(kept);
    StatChanged.Raise(other.Statistic(), static_cast<int16_t>(column));
    Refresh();
}

// Refreshes, draws the visible statistic cells into a recording the size of the viewport, and
// plays that into the target rectangle. Cells are drawn in viewport pixels and scaled only by the
// playback. Header row and names column are not part of it.
void Prioritize::PrintControl(DrawSurface& dest, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    const QSize client = grid_->viewport()->size();
    Refresh();
    RecordingSurface recording(dest.Metrics(), {client.width(), client.height()});
    DrawRectangle(recording, 0, 0, client.width(), client.height(), kWhite, true, PS_SOLID, 1);
    recording.SelectFont(ToLogicalFont(font_, 96));
    recording.SetTextColor(kBlack);
    auto& model = grid_->Model();
    for (int r = model.FixedRows(); r < model.Rows(); ++r) {
        for (int c = 1; c < model.Cols(); ++c) {
            const QRect cell = grid_->CellRect(r, c);
            // Cells outside the view have an empty rectangle, so rows that are scrolled away
            // aren't printed.
            if (cell.isEmpty() || model.ColHidden(c)) continue;
            bool done = false;
            DrawCell(recording, r, c,
                     {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()}, done);
        }
    }
    PlayPicture(dest, recording.TakePicture(), {Left, Top, Left + Width, Top + Height});
}

// The name is compared without regard to case. An ambient font replaces one set through setFont.
void Prioritize::AmbientChanged(std::string_view name) {
    if (vb::UCase(name) != "FONT") return;
    ApplyFont(Ambient().Font);
}

void Prioritize::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid must have its new size first, because LayoutColumns measures the client width from
    // it.
    grid_->setGeometry(rect());
    LayoutColumns();
}

void Prioritize::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Header(1).setShowSpinner(false);
    for (int n = 2; n <= 4; ++n) Header(n).setShowSpinner(true);
}

// The table is built once, on first use. Its setters write the fields directly, so loading raises
// no PropertyChanged and no FieldClick; a loaded SortFieldIndex takes effect with the next
// completed refresh.
const com::PropertyTable<Prioritize>& Prioritize::Persisted() {
    using C = Prioritize;
    static const auto table = [] {
        com::PropertyTable<C> t;
        t.Key<int16_t>(
             "ColumnCount", [](const C& c) { return c.columnCount_; },
             [](C& c, int16_t v) { c.columnCount_ = v; }, int16_t{2})
            .Key<int16_t>(
                "Selection", [](const C& c) { return c.selection_; },
                [](C& c, int16_t v) { c.selection_ = v; }, int16_t{1})
            .Key<int16_t>(
                "BorderStyle", [](const C& c) { return c.borderStyle_; },
                [](C& c, int16_t v) {
                    c.borderStyle_ = v;
                    // The frame is a state of the grid widget, so storing the style alone wouldn't
                    // show it.
                    c.grid_->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame);
                },
                int16_t{1})
            .Key<int32_t>(
                "SortFieldIndex", [](const C& c) { return c.sortFieldIndex_; },
                [](C& c, int32_t v) { c.sortFieldIndex_ = v; }, 0)
            .Key<int32_t>(
                "ListFieldIndex", [](const C& c) { return c.listFieldIndex_; },
                [](C& c, int32_t v) { c.listFieldIndex_ = v; }, 0)
            .KeyWithDefault<StdFont>(
                "Font", [](const C& c) { return c.font_; }, [](C& c, StdFont f) { c.ApplyFont(f); },
                [](const C& c) { return c.Ambient().Font; })
            .Key<bool>(
                "Enabled", [](const C& c) { return c.Enabled(); },
                [](C& c, bool v) { c.QWidget::setEnabled(v); }, true)
            .Key<bool>(
                "PrefixFieldName", [](const C& c) { return c.prefixFieldName_; },
                [](C& c, bool v) { c.prefixFieldName_ = v; }, false)
            .Key<std::string>(
                "FilterText", [](const C& c) { return c.filterText_; },
                [](C& c, std::string v) { c.filterText_ = std::move(v); }, std::string())
            .Key<int32_t>(
                "LabelType", [](const C& c) { return c.labelType_; },
                [](C& c, int32_t v) { c.labelType_ = v; }, int32_t{PLT_PERCENT})
            .Key<int32_t>(
                "SortOrder", [](const C& c) { return c.sortOrder_; },
                [](C& c, int32_t v) { c.sortOrder_ = v; }, 0)
            .Key<bool>(
                "ShowNulls", [](const C& c) { return c.showNulls_; }, [](C& c, bool v) { c.showNulls_ = v; },
                false);
        return t;
    }();
    return table;
}

// Sets the values of a newly created control. It starts with one statistic column, while the
// default in Persisted() is 2.
void Prioritize::InitProperties() {
    prefixFieldName_ = false;
    columnCount_ = 1;
    selection_ = 1;
    sortFieldIndex_ = 0;
    listFieldIndex_ = 0;
    labelType_ = PLT_PERCENT;
    filterText_.clear();
    ApplyFont(Ambient().Font);
    sortOrder_ = 0;
    showNulls_ = false;
    borderStyle_ = 0;
    chartColors_ = std::make_shared<jxrep::jxChartColors>();
    SetUpHeaders();
    SetUpGrid();
}

// Loads a saved control. The headers are set up after the read because they copy loaded values,
// and the names column gets its width before DistributeColumnWidths shares out what is left.
void Prioritize::ReadProperties(const PropertyBag& bag) {
    SetUpGrid();
    static const std::vector<std::string_view> kReadOrder = {
        "PrefixFieldName", "ColumnCount",    "Selection",  "BorderStyle", "Font",      "Enabled",
        "SortFieldIndex",  "ListFieldIndex", "FilterText", "LabelType",   "SortOrder", "ShowNulls"};
    Persisted().Read(*this, bag, kReadOrder);
    SetUpHeaders();
    grid_->setGeometry(rect());
    auto& model = grid_->Model();
    model.SetColWidth(0, static_cast<int>(std::nearbyint(kNamesFraction * ClientTwips())));
    // The next layout takes the names column's fraction from this width.
    model.SetColData(0, vb::Variant());
    DistributeColumnWidths();
    // Starts with a fresh collection, so columns set earlier do not survive a load.
    columns_ = std::make_shared<jxcharts::PrioritizeColumns>();
}

void Prioritize::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

}  // namespace jxcharts::qt
