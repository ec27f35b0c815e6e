// The statistics box: its grid, properties and life cycle, the refresh, sizing and tooltips.
#include "charts/statbox/qt/StatBox.h"

#include <QResizeEvent>
#include <algorithm>

#include "charts/chart_module/SampleData.h"
#include "charts/qt/QtPainting.h"
#include "charts/statbox/StatCells.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// 4800 x 3600 twips.
constexpr int kStatBoxDesignWidth = 320, kStatBoxDesignHeight = 240;
// Written to each cell that is not highlighted, so a cell's background is set on every refresh.
constexpr uint32_t kPlainCell = 0xFFFFFF;

// Any value other than left or right is centred, unknown ones included.
int GridAlignment(int32_t alignment) {
    if (alignment == jxStatColumnLeft) return jxgrid::gridAlignLeftCenter;
    if (alignment == jxStatColumnRight) return jxgrid::gridAlignRightCenter;
    return jxgrid::gridAlignCenterCenter;
}
}  // namespace

StatBox::StatBox(QWidget* parent) : QWidget(parent), grid_(new jxgrid::Grid(this)) {
    resize(kStatBoxDesignWidth, kStatBoxDesignHeight);
    // Set by hand because Qt holds back the resize event of a widget that is not yet shown.
    grid_->setGeometry(rect());
    grid_->MouseMove.Connect([this](int, int, int x, int y) { ShowTip(x, y); });
    Configure();
    ApplyFont(font_);
    setBorderStyle(0);
}

StatBox::~StatBox() = default;

// Row 0 is the fixed header. Refresh replaces the three columns by the number the collection holds
// and adds the data rows below.
void StatBox::Configure() {
    jxgrid::GridModel& model = grid_->Model();
    model.SetCols(3);
    model.SetFixedCols(0);
    model.SetRows(1);
    model.SetFixedRows(1);
}

// Each key has a getter, a setter and a default. Border and font go through methods, as they must
// reach the grid as well; the compare, colour and sizing values are plain fields that the next
// refresh reads. The key names are the stored format, so "HighLightColor" has to keep its
// spelling.
const com::PropertyTable<StatBox>& StatBox::Persisted() {
    static const auto table = [] {
        com::PropertyTable<Self> t;
        t.Key<int16_t>(
             "BorderStyle", [](const Self& c) { return c.borderStyle_; },
             [](Self& c, int16_t v) { c.setBorderStyle(v); }, int16_t{1})
            .KeyWithDefault<StdFont>(
                "Font", [](const Self& c) { return c.font_; }, [](Self& c, StdFont f) { c.ApplyFont(f); },
                [](const Self& c) { return c.Ambient().Font; })
            .Key<bool>(
                "Enabled", [](const Self& c) { return c.Enabled(); },
                [](Self& c, bool v) { c.QWidget::setEnabled(v); }, true)
            .Key<bool>(
                "CompareMode", [](const Self& c) { return c.compareMode_; },
                [](Self& c, bool v) { c.compareMode_ = v; }, false)
            .Key<int32_t>(
                "CompareModeFieldIndex", [](const Self& c) { return c.compareModeFieldIndex_; },
                [](Self& c, int32_t v) { c.compareModeFieldIndex_ = v; }, 0)
            .Key<int32_t>(
                "HighLightColor", [](const Self& c) { return c.HighlightColor_; },
                [](Self& c, int32_t v) { c.HighlightColor_ = v; }, 0xFFFF00)
            .Key<int32_t>(
                "AutoSizeType", [](const Self& c) { return c.AutoSizeType_; },
                [](Self& c, int32_t v) { c.AutoSizeType_ = v; }, AutoSize_None);
        return t;
    }();
    return table;
}

void StatBox::InitProperties() {
    JX_STATBOX_PROPERTIES(JX_PROPERTY_RESET)
    JX_STATBOX_OWN_SETTERS(JX_PROPERTY_RESET)
    Configure();
    ApplyFont(Ambient().Font);
    // Last, because in the design view it refreshes the grid from the properties set above.
    AfterRestore();
}

void StatBox::ReadProperties(const PropertyBag& bag) {
    // When Read returns false, the present columns and repository stay and no sample is loaded.
    if (!Persisted().Read(*this, bag)) return;
    Configure();
    AfterRestore();
}

// Starts with an empty column collection in either mode. At run time the repository and the
// compare settings are dropped, even those just read from the bag, and the host has to set them;
// the design view shows sample data instead.
void StatBox::AfterRestore() {
    statColumns_ = std::make_shared<jxcharts::StatColumns>();
    if (UserMode()) {
        repository_.reset();
        compareMode_ = false;
        compareModeFieldIndex_ = 0;
    } else {
        LoadSampleData();
    }
}

void StatBox::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

// Appends its columns, so it needs the fresh collection AfterRestore has just made; with an older
// one the columns would pile up.
void StatBox::LoadSampleData() {
    repository_ = BuildSampleRepository(DisplayName());
    statColumns_->Add(1, jxStatCol_Description, jxStatColumnLeft);
    statColumns_->Add(1, jxStatCol_Abbreviation, jxStatColumnRight);
    statColumns_->Add(1, jxStatCol_Statistic, jxStatColumnRight);
    Refresh();
}

void StatBox::AmbientChanged(std::string_view name) {
    if (vb::UCase(name) == "FONT") ApplyFont(Ambient().Font);
}

void StatBox::setHighlightColor(int32_t value) {
    HighlightColor_ = value;
    PropertyChanged("HighLightColor");
}

// Every value except 0 gives the same framed look, but the number itself is kept and stored.
void StatBox::setBorderStyle(int16_t value) {
    borderStyle_ = value;
    grid_->setFrameShape(value == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    PropertyChanged("BorderStyle");
}

const StatColumnsPtr& StatBox::StatColumns() {
    if (!statColumns_) statColumns_ = std::make_shared<jxcharts::StatColumns>();
    return statColumns_;
}

void StatBox::setFont(const StdFont& font) {
    ApplyFont(font);
    PropertyChanged("Font");
}

// Raises no PropertyChanged, so restoring and ambient changes can use it quietly; setFont adds the
// notice. The grid's look is altered in place, hence the LookChanged call afterwards.
void StatBox::ApplyFont(const StdFont& font) {
    font_ = font;
    const QFont qfont = ToQFont(ToLogicalFont(font, 96));
    QWidget::setFont(qfont);
    grid_->Look().font = qfont;
    grid_->LookChanged();
}

void StatBox::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}

int32_t StatBox::hwnd() const {
    // Asking for winId makes Qt create a native window if the widget has none yet.
    return static_cast<int32_t>(winId());
}

// Rebuilds header, rows and cell items from the columns and the repository. Without either of them
// the grid keeps its old content; with an empty collection it is left without columns.
void StatBox::Refresh() {
    if (!repository_ || !statColumns_) return;
    JxRepository& repository = *repository_;
    jxgrid::GridModel& model = grid_->Model();
    const int32_t count = statColumns_->Count();
    model.SetCols(count);
    if (count == 0) return;
    // FillRow takes the highlight colour from this object without a null test, so it must exist
    // before the rows are filled.
    if (!chartColors_) chartColors_ = std::make_shared<jxChartColors>();
    int col = 0;
    for (const StatColumnPtr& column : *statColumns_) {
        // Emptied before FillRow adds one item per visible definition, so the items hold this
        // refresh only. Without this, old and new values would mix.
        column->StatItems()->Clear();
        model.SetColAlignment(col, GridAlignment(column->Alignment()));
        if (auto header = ColumnHeader(repository, *column)) model.SetTextMatrix(0, col, *header);
        ++col;
    }
    // Cutting back to the header drops the rows of the previous refresh. Then each visible
    // definition adds one: the first makes Rows 2 and fills row 1.
    model.SetRows(1);
    for (const jxStatPropPtr& definition : *repository.StatProps()) {
        if (!definition->Visible()) continue;
        model.SetRows(model.Rows() + 1);
        FillRow(model.Rows() - 1, *definition);
    }
    if (AutoSizeType_ != AutoSize_None) ApplyAutoSize();
}

// Each column gets an item for each row, even when its cell is empty, so the first item of every
// column belongs to row 1, the second to row 2, and so on.
void StatBox::FillRow(int row, const jxStatProp& definition) {
    jxgrid::GridModel& model = grid_->Model();
    int col = 0;
    for (const StatColumnPtr& column : *statColumns_) {
        const StatItemPtr item = column->StatItems()->Add("", "", false);
        const StatCell cell = ColumnCell(*repository_, *column, definition);
        item->setItemText(cell.text);
        item->setHighlighted(cell.highlighted);
        if (column->ColumnType() == jxStatCol_Statistic && cell.highlighted)
            item->setHighlightColor(chartColors_->StatHighlightColor());
        model.SetTextMatrix(row, col, item->ItemText());
        model.SetBackColor(row, col,
                           item->Highlighted() ? static_cast<uint32_t>(item->HighlightColor()) : kPlainCell);
        // The reason is kept as hidden cell data for ShowTip; an empty string means the cell has
        // no tip.
        model.SetCellDataText(row, col, item->Highlighted() ? cell.reason : std::string());
        ++col;
    }
}

// Runs after a refresh and after each resize. The two data modes switch off the stretching of the
// last column, which an earlier AutoSize_FillControl may have left on.
void StatBox::ApplyAutoSize() {
    const int last = grid_->Model().Cols() - 1;
    if (last < 0) return;
    switch (AutoSizeType_) {
        case AutoSize_ColumnData:
            grid_->SetExtendLastCol(false);
            grid_->AutoSize(0, last, true);
            break;
        case AutoSize_ExcludeHeader:
            grid_->SetExtendLastCol(false);
            grid_->AutoSize(0, last, false);
            break;
        case AutoSize_FillControl: {
            grid_->AutoSize(0, last, true);
            int widest = 0;
            // All columns take the widest measured width: 40, 70 and 55 become 70 each. The last
            // one then stretches over the space that remains.
            for (int c = 0; c <= last; ++c) widest = std::max(widest, grid_->Model().ColWidth(c));
            for (int c = 0; c <= last; ++c) grid_->Model().SetColWidth(c, widest);
            grid_->SetExtendLastCol(true);
            break;
        }
        default: break;
    }
}

// Empties the grid only. The columns, their items and the repository stay, so Refresh brings the
// content back.
void StatBox::Clear() {
    grid_->Model().SetRows(1);
    grid_->Model().SetCols(3);
}

void StatBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() <= 0 || height() <= 0) return;
    // The grid takes its new size before the columns are fitted to it.
    grid_->setGeometry(rect());
    ApplyAutoSize();
}

// Shows the highlight reason FillRow stored in the cell under the mouse. Off the cells the last
// tip stays set; over a cell without a reason the empty text removes it.
void StatBox::ShowTip(int x, int y) {
    const jxgrid::Grid::Hit hit = grid_->HitTest(QPoint(x, y));
    if (hit.row < 0 || hit.col < 0) return;
    grid_->setToolTip(jxqt::FromAnsi(grid_->Model().CellDataText(hit.row, hit.col)));
}

}  // namespace jxcharts::qt
