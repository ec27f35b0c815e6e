/*
 * Shows one item model through two stacked views, a report with columns and a list that serves the
 * icon modes. Both share the model and the selection, so switching the view keeps rows and
 * selection. Mouse and selection signals of both views are turned into ItemClick, DblClick and
 * MouseUp, with two flags deciding what counts as a click: currentChangedByPress_ prevents a
 * double report and selecting_ mutes changes made by code. Columns are set before rows are added,
 * because AddItem builds its cells from them.
 */
#include "dialogs/qt/FileListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QTreeView>

namespace jxdlg::qt {
namespace {

// The key and the tag are stored on the first cell of a row only; the sort text is stored on every
// cell.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
// The list control sorts texts ignoring letter case.
constexpr int kSortRole = Qt::UserRole + 3;

}  // namespace

FileListView::FileListView(QWidget* parent)
    : QStackedWidget(parent), report_(new QTreeView(this)), icons_(new QListView(this)) {
    model_.setSortRole(kSortRole);
    report_->setModel(&model_);
    report_->setRootIsDecorated(false);
    report_->setItemsExpandable(false);
    report_->setUniformRowHeights(true);
    report_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    report_->header()->setSectionsClickable(true);
    report_->header()->setStretchLastSection(false);
    icons_->setModel(&model_);
    // Has to follow both setModel calls, since setModel gives a view a new selection model and
    // would undo the sharing.
    icons_->setSelectionModel(report_->selectionModel());
    icons_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    icons_->setResizeMode(QListView::Adjust);
    addWidget(report_);
    addWidget(icons_);
    setCurrentWidget(report_);
    SetMultiSelect(false);

    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(report_), static_cast<QAbstractItemView*>(icons_)}) {
        // Mouse events of a scrolling view go to its viewport, so the filter is installed there
        // and not on the view.
        view->viewport()->installEventFilter(this);
        // A click on the item that is already current changes nothing, yet it is a click.
        connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            // A press clears the flag and a change of the current item sets it again. A click on a
            // new row was thus already reported by currentChanged, and only a click that changed
            // nothing is reported here.
            if (!currentChangedByPress_) emit ItemClick(index.row());
        });
        connect(view, &QAbstractItemView::doubleClicked, this, [this] { emit DblClick(); });
    }
    connect(report_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                currentChangedByPress_ = true;
                // An invalid index, as when the list is emptied, is no click.
                if (!selecting_ && current.isValid()) emit ItemClick(current.row());
            });
    connect(report_->header(), &QHeaderView::sectionClicked, this, &FileListView::ColumnClick);
}

void FileListView::SetColumns(const std::vector<Column>& columns) {
    // Kept because AddItem takes the number of cells and their alignment from it.
    columns_ = columns;
    model_.setColumnCount(static_cast<int>(columns.size()));
    for (size_t c = 0; c < columns.size(); ++c) {
        auto* header = new QStandardItem(columns[c].caption);
        header->setTextAlignment(columns[c].rightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
        model_.setHorizontalHeaderItem(static_cast<int>(c), header);
    }
}

void FileListView::Clear() {
    // Removes the rows only; the model's own clear() would drop the column headers too.
    model_.removeRows(0, model_.rowCount());
}

int FileListView::AddItem(const std::string& key, const std::string& tag, const QStringList& texts,
                          const QIcon& icon) {
    QList<QStandardItem*> row;
    // At least one cell is made even without columns, as the key and tag need a place. Missing
    // texts become empty cells, and texts beyond the last column are ignored.
    for (int c = 0; c < std::max<int>(1, static_cast<int>(columns_.size())); ++c) {
        auto* item = new QStandardItem(c < texts.size() ? texts[c] : QString());
        item->setEditable(false);
        item->setData(item->text().toCaseFolded(), kSortRole);
        if (c < static_cast<int>(columns_.size()) && columns_[c].rightAligned)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.append(item);
    }
    row.front()->setData(QString::fromStdString(key), kKeyRole);
    // Stored as bytes, so the tag comes back unchanged even when it isn't valid UTF-8.
    row.front()->setData(QByteArray::fromStdString(tag), kTagRole);
    row.front()->setIcon(icon);
    model_.appendRow(row);
    // The new row stands at the end even in a sorted list, and its number holds only until rows
    // are sorted or removed.
    return model_.rowCount() - 1;
}

// A row outside the list gives an invalid index and so an empty text, as in TagAt and TextAt.
std::string FileListView::KeyAt(int row) const {
    return model_.index(row, 0).data(kKeyRole).toString().toStdString();
}
std::string FileListView::TagAt(int row) const {
    return model_.index(row, 0).data(kTagRole).toByteArray().toStdString();
}
QString FileListView::TextAt(int row, int column) const {
    return model_.index(row, column).data().toString();
}

void FileListView::SetTextAt(int row, int column, const QString& text) {
    // The cell must exist: item() gives null for a position never filled, and the pointer is used
    // unchecked.
    QStandardItem* item = model_.item(row, column);
    item->setText(text);
    // The sort text is a separate copy and has to change with the shown one; the row stays in
    // place until the next sort.
    item->setData(text.toCaseFolded(), kSortRole);
}

// The current row can be unselected, for example after a Ctrl+click in multiple selection; then
// the first selected row counts, or -1 when there is none.
int FileListView::SelectedRow() const {
    QModelIndex current = report_->selectionModel()->currentIndex();
    if (current.isValid() && report_->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void FileListView::SelectRow(int row) {
    // Keeps the currentChanged handler from reporting this selection as a user's click.
    selecting_ = true;
    report_->selectionModel()->setCurrentIndex(
        model_.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selecting_ = false;
}

std::vector<int> FileListView::SelectedRows() const {
    std::vector<int> rows;
    // Walking the model gives the rows in ascending order, whatever order they were selected in.
    for (int row = 0; row < model_.rowCount(); ++row)
        if (report_->selectionModel()->isRowSelected(row, QModelIndex())) rows.push_back(row);
    return rows;
}

void FileListView::SetMultiSelect(bool multi) {
    auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    report_->setSelectionMode(mode);
    icons_->setSelectionMode(mode);
    report_->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Sorts once, at the call: rows added later need another call. Turning sorting off only hides the
// indicator and leaves the rows as they stand.
void FileListView::SetSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) ApplySort();
    report_->header()->setSortIndicatorShown(sorted_);
}

// A second click on the sort column turns the order round, while another column takes over the
// order in force: from column 0 descending, a click on column 2 sorts that one descending too.
void FileListView::ColumnClick(int column) {
    if (column == sortKey_) {
        sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        sortKey_ = column;
    }
    SetSorted(true);
}

void FileListView::ApplySort() {
    selecting_ = true;
    model_.sort(sortKey_, sortOrder_);
    selecting_ = false;
    // This doesn't lead back to ColumnClick, which listens for clicks on a header section only.
    report_->header()->setSortIndicator(sortKey_, sortOrder_);
}

void FileListView::SetView(ViewMode mode) {
    // Set before the early return, because ShownView reads it and must agree with the widget on
    // top.
    view_ = mode;
    if (mode == lvwReport) {
        setCurrentWidget(report_);
        return;
    }
    // The icon view shows the large images, the small-icon view the small ones.
    icons_->setViewMode(mode == lvwList ? QListView::ListMode : QListView::IconMode);
    // One list view serves three modes, so each switch sets all these properties anew. The list
    // fills downwards and wraps into columns, the icon modes fill rows.
    icons_->setFlow(mode == lvwList ? QListView::TopToBottom : QListView::LeftToRight);
    icons_->setWrapping(true);
    icons_->setIconSize(mode == lvwIcon ? QSize(32, 32) : QSize(16, 16));
    // An empty size turns the grid off, so items are placed by their own sizes.
    icons_->setGridSize(mode == lvwIcon ? QSize(96, 64) : QSize());
    setCurrentWidget(icons_);
    icons_->doItemsLayout();
}

void FileListView::AutoSizeColumns() {
    // Fits the contents present at the call, so it belongs after the rows are added.
    for (int c = 0; c < model_.columnCount(); ++c) report_->resizeColumnToContents(c);
}

void FileListView::EnsureSelectedVisible() {
    int row = SelectedRow();
    if (row >= 0) ShownView()->scrollTo(model_.index(row, 0));
}

// Takes the same viewport coordinates that MouseUp sends; -1 means the point is on no item.
int FileListView::RowAt(const QPoint& viewportPos) const {
    QModelIndex index = ShownView()->indexAt(viewportPos);
    return index.isValid() ? index.row() : -1;
}

QAbstractItemView* FileListView::ShownView() const {
    return view_ == lvwReport ? static_cast<QAbstractItemView*>(report_)
                              : static_cast<QAbstractItemView*>(icons_);
}

// Runs before the view handles the event, so MouseUp goes out before the view's own clicked
// signal. The event is passed on, which leaves selecting to the view.
bool FileListView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) currentChangedByPress_ = false;
    if (event->type() == QEvent::MouseButtonRelease && watched == ShownView()->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        emit MouseUp(mouse->button(), mouse->position().toPoint());
    }
    return QStackedWidget::eventFilter(watched, event);
}

}  // namespace jxdlg::qt
