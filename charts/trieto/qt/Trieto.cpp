/*
 * Shows the breakdown as a Qt widget: a grid whose header row carries drop-down lists for choosing
 * fields and arrows for sorting. Refresh reads the repository into a new Pareto list and the
 * times, and BuildBreakdown writes both into the grid; a header click sorts the existing list and
 * builds again without reading. Choosing a field stores its index, refreshes and then raises the
 * matching event. The lists and the frequency box are children of the widget laid over the grid,
 * so PlaceHeaderEditors has to run after the columns change.
 */
#include "charts/trieto/qt/Trieto.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cmath>

#include "charts/qt/QtPainting.h"
#include "charts/trieto/TrietoText.h"
#include "engine/MemberTargets.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Picture.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

namespace {

constexpr const char* kNoneEntry = "None";
constexpr const char* kShowCaption = "Show ";
constexpr const char* kHideCaption = "Hide ";
constexpr int kTrietoColumns = kBreakdownColumns;
constexpr int kArrowPixels = 16;  // the sort arrows, 240 twips
// The same 16 pixels at 15 twips each, as at 96 DPI; column widths are reckoned in twips.
constexpr double kArrowTwips = 240;
constexpr double kArrowSlackTwips = 40;  // a press this far left of the arrow still sorts
constexpr double kFreeColumnTwips = 200;
constexpr double kSizeSlackTwips = 100;
constexpr int kPrintMarginTwips = 720;
constexpr int kDropDownSlack = 10;
constexpr int kRightButton = 2;

// A sort arrow drawn in memory: pointing up for ascending, down for descending.
std::shared_ptr<vb::Object> SortArrow(bool up) {
    QImage image(kArrowPixels, kArrowPixels, QImage::Format_ARGB32);
    // Transparent, so the header's colour shows around the triangle and marks the sorted column.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    const QPolygon triangle = up ? QPolygon({QPoint(4, 11), QPoint(12, 11), QPoint(8, 4)})
                                 : QPolygon({QPoint(4, 5), QPoint(12, 5), QPoint(8, 12)});
    painter.drawPolygon(triangle);
    painter.end();
    return std::make_shared<jxqt::Picture>(image);
}

// Clears the loading mark on every way out of a refresh.
struct LoadingMark {
    explicit LoadingMark(bool& flag) : flag_(flag) { flag_ = true; }
    // Clears the flag instead of restoring it, so two marks must not be nested: the inner one's
    // end would open the outer refresh to ListChosen.
    ~LoadingMark() { flag_ = false; }
    bool& flag_;
};

}  // namespace

Trieto::Trieto(QWidget* parent)
    : QWidget(parent),
      grid_(new jxgrid::Grid(this)),
      txtFrequency_(new QLineEdit(this)),
      mnuFilter_(new QMenu(this)),
      imgSortAsc_(SortArrow(true)),
      imgSortDes_(SortArrow(false)) {
    resize(400, 250);
    grid_->setGeometry(rect());
    grid_->SetAllowUserResizing(true);
    // Slot q holds list q + 1: 1 picks the counted field, 2 the units, 3 the weight. QComboBox
    // raises activated for a user's choice and not for setCurrentIndex, so filling the lists in
    // Refresh does not lead back here.
    for (size_t q = 0; q < cboVariable_.size(); ++q) {
        auto* list = new QComboBox(this);
        list->setEditable(false);
        list->hide();
        connect(list, &QComboBox::activated, this, [this, q] { ListChosen(static_cast<int>(q) + 1); });
        cboVariable_[q] = list;
    }
    txtFrequency_->setReadOnly(true);
    txtFrequency_->hide();
    txtFrequency_->installEventFilter(this);
    mnuShowFilter_ = mnuFilter_->addAction(kShowCaption);
    mnuFilter_->addSeparator();
    mnuHideFilter_ = mnuFilter_->addAction(kHideCaption);
    auto filter = [this](bool include) {
        std::string text = grid_->Row() >= 0 && grid_->Col() >= 0
                               ? grid_->Model().TextMatrix(grid_->Row(), grid_->Col())
                               : std::string();
        // The blank marker is display text; the filter gets the empty value it stands for.
        if (text == kBlankValue) text.clear();
        Filter.Raise(FieldList(1).currentIndex() + 1, vb::Variant(text), include);
    };
    connect(mnuShowFilter_, &QAction::triggered, this, [filter] { filter(true); });
    connect(mnuHideFilter_, &QAction::triggered, this, [filter] { filter(false); });

    // Click carries no position, so the press is remembered for HeaderClick to test against the
    // arrow.
    grid_->MouseDown.Connect([this](int button, int, int x, int y) {
        mouseDownButton_ = button;
        mouseDownX_ = x;
        mouseDownY_ = y;
    });
    grid_->Click.Connect([this] { HeaderClick(); });
    grid_->DblClick.Connect([this] { HeaderClick(); });
    grid_->MouseUp.Connect([this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
    grid_->EnterCell.Connect([this] { EnterCell(); });
    grid_->AfterUserResize.Connect([this](int, int) { PlaceHeaderEditors(); });
    grid_->AfterMoveColumn.Connect([this](int, int) { PlaceHeaderEditors(); });
    ApplyFont(font_);
    ClearCells();
}

Trieto::~Trieto() = default;

TrietoFields Trieto::Fields() const {
    return {DataFieldIndex_, AttrUnits_, AttrWeight_, AttrDowntime_, ShowPercents_};
}

void Trieto::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}

void Trieto::setFont(const StdFont& font) {
    ApplyFont(font);
    PropertyChanged("Font");
}

void Trieto::setBorderStyle(int16_t style) {
    borderStyle_ = style;
    grid_->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
    PropertyChanged("BorderStyle");
}

void Trieto::ApplyFont(const StdFont& font) {
    font_ = font;
    const QFont qfont = ToQFont(ToLogicalFont(font, 96));
    QWidget::setFont(qfont);
    grid_->Look().font = qfont;
    grid_->LookChanged();
    for (QComboBox* list : cboVariable_) list->setFont(qfont);
    txtFrequency_->setFont(qfont);
    // Comes after the lists have their font, since their size hint sets the height of the header
    // row they lie in; the 4 pixels are a margin.
    if (grid_->Model().Rows() > 0)
        grid_->Model().SetRowHeight(
            0, static_cast<int>(jxqt::PixelsToTwips(cboVariable_[0]->sizeHint().height() + 4)));
}

void Trieto::AmbientChanged(std::string_view name) {
    if (vb::UCase(name) != "FONT") return;
    const QFont qfont = ToQFont(ToLogicalFont(Ambient().Font, 96));
    QWidget::setFont(qfont);
    grid_->Look().font = qfont;
    grid_->LookChanged();
}

// Enabled, BorderStyle and Font are loaded past their public setters, so reading a saved control
// does not report these as changed. Font has the container's ambient font as its default, which is
// asked of the control because it can differ between containers.
const com::PropertyTable<Trieto>& Trieto::Persisted() {
    using C = Trieto;
    static const auto table = [] {
        com::PropertyTable<C> t;
        t.Key<bool>(
             "Enabled", [](const C& c) { return c.Enabled(); },
             [](C& c, bool v) { c.QWidget::setEnabled(v); }, true)
            .Key<int16_t>(
                "BorderStyle", [](const C& c) { return c.BorderStyle(); },
                [](C& c, int16_t v) {
                    c.borderStyle_ = v;
                    c.grid_->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame);
                },
                int16_t{0})
            .KeyWithDefault<StdFont>(
                "Font", [](const C& c) { return c.font_; }, [](C& c, StdFont f) { c.ApplyFont(f); },
                [](const C& c) { return c.Ambient().Font; })
            .Add(C::DataFieldIndexProperty())
            .Add(C::BarColorProperty())
            .Add(C::ForeColorProperty())
            .Add(C::BackColorProperty())
            .Add(C::AttrUnitsProperty())
            .Add(C::AttrWeightProperty())
            .Add(C::ShowPercentsProperty());
        return t;
    }();
    return table;
}

void Trieto::InitProperties() {
    JX_TRIETO_PROPERTIES(JX_PROPERTY_RESET)
    QWidget::setEnabled(true);
    borderStyle_ = 0;
    ApplyFont(Ambient().Font);
    // Column 1 in order 0 is frequency, largest first, the order in which ReadBreakdown leaves the
    // list.
    sortColumn_ = 1;
    sortOrder_ = 0;
    ClearCells();
}

void Trieto::ReadProperties(const PropertyBag& bag) {
    Persisted().Read(*this, bag);
    ClearCells();
}

void Trieto::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void Trieto::ClearCells() {
    grid_->Model().Clear(jxgrid::gridClearEverywhere, jxgrid::gridClearText);
}

void Trieto::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    grid_->setGeometry(rect());
    if (grid_->isVisible()) {
        SizeColumns();
        PlaceHeaderEditors();
    }
}

// A control sized while hidden gets its resize before its grid is shown and laid out: the columns
// and header editors take the size the control is shown at.
void Trieto::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SizeColumns();
    PlaceHeaderEditors();
}

bool Trieto::eventFilter(QObject* watched, QEvent* event) {
    // The frequency box only labels its header: the focus stays with the grid.
    if (watched == txtFrequency_ && event->type() == QEvent::FocusIn) grid_->setFocus();
    return QWidget::eventFilter(watched, event);
}

void Trieto::Refresh() {
    // Comes before anything is touched, so a refused refresh leaves the old list and grid in
    // place.
    if (!CanBreakDown(repository_.get(), Fields())) return;
    // Emptied first because one list may live on a thread: assigning directly would construct the
    // new one while the old still lives and raise 429.
    paretoList_.reset();
    paretoList_ = std::make_unique<Pareto>();
    // ListChosen does nothing while this lives, and an error from ReadBreakdown still clears the
    // flag.
    const LoadingMark mark(loading_);
    ClearCells();
    LoadFieldLists();
    // List 1 has no None entry, so its index is one below the field's; lists 2 and 3 have None at
    // 0 and match the field index directly.
    FieldList(1).setCurrentIndex(DataFieldIndex_ - 1);
    FieldList(2).setCurrentIndex(AttrUnits_);
    FieldList(3).setCurrentIndex(AttrWeight_);
    times_ = ReadBreakdown(*repository_, Fields(), *paretoList_);
    sortColumn_ = 1;
    sortOrder_ = 0;
    BuildBreakdown(true);
    grid_->Model().SetBackColor(0, sortColumn_, static_cast<uint32_t>(BarColor_));
    ShowSortHeader();
    if (grid_->Model().Rows() > 1) grid_->SetRow(1);
}

// full is true after new data has been read; false after a sort, where the column widths and the
// horizontal scroll position are to stay as the user has them.
void Trieto::BuildBreakdown(bool full) {
    auto& model = grid_->Model();
    const auto rows = BreakdownRows(*repository_, Fields(), *paretoList_, times_);
    grid_->SetRedraw(false);
    model.SetCols(kTrietoColumns);
    model.SetRows(static_cast<int>(rows.size()));
    model.SetFixedRows(1);
    model.SetFixedCols(0);
    // The grid starts with a fixed column; without it, the first column must scroll into view.
    if (full) grid_->SetLeftCol(0);
    grid_->Look().foreColor = static_cast<uint32_t>(ForeColor_);
    grid_->Look().backColor = static_cast<uint32_t>(BackColor_);
    grid_->LookChanged();
    grid_->SetExtendLastCol(true);
    txtFrequency_->setText(kFrequencyCaption);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < kTrietoColumns; ++c) {
            const BreakdownCell& cell = rows[r][static_cast<size_t>(c)];
            const int row = static_cast<int>(r);
            model.SetTextMatrix(row, c, cell.Text);
            // A cell without a bar gets 0, which also wipes a bar that an earlier build left at
            // this place.
            model.SetFlood(row, c, cell.BarPercent.value_or(0), static_cast<uint32_t>(BarColor_));
            if (row > 0 && c < kTrietoColumns - 1)
                model.SetCellAlignment(row, c, jxgrid::gridAlignLeftCenter);
        }
        model.SetCellAlignment(static_cast<int>(r), kTrietoColumns - 1, jxgrid::gridAlignRightCenter);
    }
    model.SetRowHeight(0, static_cast<int>(jxqt::PixelsToTwips(cboVariable_[0]->sizeHint().height() + 4)));
    if (full) SizeColumns();
    for (int c = 0; c < kTrietoColumns - 1; ++c)
        model.SetPicture(0, c, sortOrder_ == 1 ? imgSortAsc_ : imgSortDes_, jxgrid::gridAlignRightCenter);
    // Has to follow the loop, which aligned this cell left like the other texts of its column.
    model.SetCellAlignment(1, 0, jxgrid::gridAlignRightCenter);
    grid_->SetRedraw(true);
    PlaceHeaderEditors();
}

void Trieto::LoadFieldLists() {
    for (size_t q = 0; q < cboVariable_.size(); ++q) {
        cboVariable_[q]->clear();
        cboVariable_[q]->hide();
        if (q > 0) cboVariable_[q]->addItem(kNoneEntry);
    }
    for (const auto& field : *repository_->Fields()) {
        const QString name = jxqt::FromAnsi(jxcharts::DisplayName(field->FieldName()));
        for (QComboBox* list : cboVariable_) list->addItem(name);
    }
    for (QComboBox* list : cboVariable_) SizeDropDown(*list);
}

void Trieto::SizeDropDown(QComboBox& list) {
    const QFontMetrics metrics(QApplication::font());
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Starts from the present minimum, so a reload can widen the drop-down but not narrow it.
    int width = list.view()->minimumWidth();
    for (int i = 0; i < list.count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(list.itemText(i)) + scrollBar + kDropDownSlack);
    list.view()->setMinimumWidth(width);
}

namespace {
// The width a field list needs to show its chosen field whole, with its drop-down button.
int ListWidthFor(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.currentText = list.currentText();
    const QFontMetrics metrics(list.font());
    const QSize text(metrics.horizontalAdvance(list.currentText()), metrics.height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &list).width();
}
}  // namespace

// Columns 0 and 4 take the width of their contents, unused units and weight columns a narrow one,
// and the rest share what is left equally.
void Trieto::SizeColumns() {
    auto& model = grid_->Model();
    if (model.Cols() < kTrietoColumns) return;
    grid_->AutoSize(0, 0);
    // A field list stands in its header cell, left of the sort arrow.
    auto listTwips = [&](int q) {
        return static_cast<int>(
            std::ceil(jxqt::PixelsToTwips(ListWidthFor(FieldList(q)) + kArrowPixels + 2)));
    };
    if (model.ColWidth(0) < listTwips(1)) model.SetColWidth(0, listTwips(1));
    grid_->AutoSize(4, 4);
    // Example: a viewport of 9000 twips with columns of 2400 and 1500 leaves 5000. With units and
    // weight in use three columns get 1667 each; with weight unused and 600 wide, 4400 go to two
    // columns of 2200.
    double remaining = std::nearbyint(jxqt::PixelsToTwips(grid_->viewport()->width()) - model.ColWidth(0) -
                                      model.ColWidth(4) - kSizeSlackTwips);
    // Columns that share the rest: frequency, units, weight. Frequency stays in, so n is at least
    // 1 in the division.
    int n = 3;
    // An unused column keeps its narrow width unless this platform's font needs more for "None".
    auto freeWidth = [&](int q) {
        return std::max(static_cast<int>(kArrowTwips + kFreeColumnTwips), listTwips(q));
    };
    if (AttrWeight_ == 0) {
        model.SetColWidth(3, freeWidth(3));
        remaining -= model.ColWidth(3);
        n = 2;
    }
    if (AttrUnits_ == 0) {
        model.SetColWidth(2, freeWidth(2));
        remaining -= model.ColWidth(2);
        --n;
    }
    model.SetColWidth(1, static_cast<int>(std::nearbyint(remaining / n)));
    if (AttrUnits_ > 0) model.SetColWidth(2, model.ColWidth(1));
    if (AttrWeight_ > 0) model.SetColWidth(3, model.ColWidth(1));
}

// List 1 lies over column 0 and lists 2 and 3 over the columns of their number; column 1 is left
// to the frequency box.
void Trieto::PlaceFieldList(int q) {
    QComboBox& list = FieldList(q);
    const QRect cell = grid_->CellRect(0, q == 1 ? 0 : q);
    if (cell.isEmpty()) return;
    // CellRect counts from the grid's viewport, while the list is a child of this widget.
    const QPoint at = grid_->viewport()->mapTo(this, cell.topLeft());
    const int height = list.sizeHint().height();
    // Centred in the row's height and stopped short of the arrow, so a press on the arrow reaches
    // the grid and HeaderClick.
    list.setGeometry(at.x() + 2, at.y() + (cell.height() - height) / 2, cell.width() - kArrowPixels - 2,
                     height);
    list.show();
}

void Trieto::PlaceHeaderEditors() {
    for (int q = 1; q <= 3; ++q) PlaceFieldList(q);
    const QRect cell = grid_->CellRect(0, 1);
    if (cell.isEmpty()) return;
    const QPoint at = grid_->viewport()->mapTo(this, cell.topLeft());
    const int listHeight = FieldList(1).sizeHint().height();
    txtFrequency_->setGeometry(at.x() + 2, at.y() + (cell.height() - listHeight) / 2,
                               cell.width() - kArrowPixels - 2, cell.height() - 4);
    txtFrequency_->show();
}

void Trieto::ShowSortHeader() {
    auto& model = grid_->Model();
    if (model.Rows() < 1 || model.Cols() < kTrietoColumns) return;
    for (int c = 0; c < kTrietoColumns - 1; ++c) {
        model.SetBackColor(0, c, jxqt::vbButtonFace);
        model.SetPicture(0, c, sortOrder_ == 1 ? imgSortAsc_ : imgSortDes_, jxgrid::gridAlignRightCenter);
    }
    model.SetBackColor(0, sortColumn_, static_cast<uint32_t>(BarColor_));
}

void Trieto::HeaderClick() {
    const int row = grid_->MouseRow();
    const int col = grid_->MouseCol();
    // Columns 0 to 3 have the numbers of ParetoSortKey, which lets the column be passed to Sort as
    // the key; column 4 has no key.
    if (row != 0 || col < 0 || col > 3 || !paretoList_) return;
    const QRect cell = grid_->CellRect(0, col);
    // In a cell from 100 to 220 a press sorts from about 201 on: 16 pixels of arrow and some 2.7
    // of slack at 15 twips a pixel.
    if (mouseDownX_ < cell.left() + cell.width() - kArrowPixels - jxqt::TwipsToPixels(kArrowSlackTwips))
        return;
    grid_->Model().SetBackColor(0, sortColumn_, jxqt::vbButtonFace);
    // A second press on the sorted column flips the order; another column takes over the order in
    // force.
    if (col == sortColumn_) sortOrder_ = sortOrder_ == 1 ? 0 : 1;
    sortColumn_ = col;
    ShowSortHeader();
    paretoList_->Sort(static_cast<int16_t>(sortColumn_), sortOrder_);
    BuildBreakdown(false);
}

void Trieto::EnterCell() {
    const int row = grid_->Row();
    if (row <= 0) return;
    // The totals stand for no single value, so listeners get an empty text.
    currentValue_ = vb::Variant(row == 1 ? std::string() : grid_->Model().TextMatrix(row, 0));
    ValueChanged.Raise(currentValue_);
}

void Trieto::GridMouseUp(int button, int x, int y) {
    if (button != kRightButton) return;
    const auto hit = grid_->HitTest(QPoint(x, y));
    // The header and the totals row cannot be filtered by, nor any column but the first.
    if (hit.row < 2 || hit.col != 0) return;
    // The menu's actions read the current cell, so the row under the pointer must become current
    // before the popup.
    grid_->Select(hit.row, 0, hit.row, 0);
    const std::string entry = jxqt::ToAnsi(FieldList(1).currentText());
    const std::string text = grid_->Model().TextMatrix(hit.row, 0);
    mnuShowFilter_->setText(jxqt::FromAnsi(kShowCaption + entry + " " + text));
    mnuHideFilter_->setText(jxqt::FromAnsi(kHideCaption + entry + " " + text));
    mnuFilter_->popup(grid_->viewport()->mapToGlobal(QPoint(x, y)));
}

// The index is stored before Refresh, which reads it through Fields, and the event follows
// Refresh, so a listener is not called in the middle of a rebuild.
void Trieto::ListChosen(int q) {
    if (loading_) return;
    const int position = FieldList(q).currentIndex();
    if (q == 1) {
        DataFieldIndex_ = position + 1;
        Refresh();
        FieldChanged.Raise(static_cast<int32_t>(DataFieldIndex_));
    } else if (q == 2) {
        AttrUnits_ = position;
        Refresh();
        UnitsFieldChanged.Raise(static_cast<int32_t>(AttrUnits_));
    } else {
        AttrWeight_ = position;
        Refresh();
        WeightFieldChanged.Raise(static_cast<int32_t>(AttrWeight_));
    }
}

// Sends a press and a release straight to the viewport, so the click takes the same way through
// the grid's events as one by the mouse; at is in viewport pixels.
void Trieto::ClickGridAt(QPoint at, int button) {
    const Qt::MouseButton qtButton = button == kRightButton ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent press(QEvent::MouseButtonPress, at, grid_->viewport()->mapToGlobal(at), qtButton, qtButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid_->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid_->viewport()->mapToGlobal(at), qtButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid_->viewport(), &release);
}

bool Trieto::PrintReport(bool Setup, int32_t Orientation, const std::string& DocName) {
    // The stretch that fills the window's width is off while printing, so the last column keeps
    // its own width on paper.
    grid_->SetExtendLastCol(false);
    jxgrid::PrintSettings settings;
    // An empty name becomes the present date and time in the system's short format; DocName itself
    // goes on unchanged to PrintDocumentTold.
    settings.documentName =
        DocName.empty()
            ? jxqt::ToAnsi(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat))
            : DocName;
    settings.orientation = Orientation;
    settings.marginLeft = settings.marginRight = settings.marginTop = settings.marginBottom =
        kPrintMarginTwips;
    const bool printed = jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {DocName, this, Setup},
        [&](QPrinter& printer) { return grid_->PrintGrid(settings, printer); }, jxqt::kPrintTitle);
    grid_->SetExtendLastCol(true);
    return printed;
}

void Trieto::CopyReport() {
    const auto& model = grid_->Model();
    const int rows = model.Rows();
    std::vector<std::vector<std::string>> texts;
    for (int r = 0; r < rows; ++r) {
        // Hidden rows are left out; ReportText then trims the cells and drops blank ends.
        if (model.RowHidden(r)) continue;
        texts.emplace_back();
        for (int c = 0; c < model.Cols(); ++c) texts.back().push_back(model.TextMatrix(r, c));
    }
    jxqt::ClearClipboard();
    jxqt::SetClipboardText(ReportText(texts));
}

}  // namespace jxcharts::qt
