#pragma once
// A list-view control: items with a key, a tag and one text per column, shown as large icons,
// small icons, a list or a report with column headers; sorted by one column's text when sorting is
// on. One model feeds a report view and an icon view, so switching modes keeps items and selection.
#include <QStackedWidget>
#include <QStandardItemModel>
#include <string>
#include <vector>

class QAbstractItemView;
class QListView;
class QTreeView;

namespace jxdlg::qt {

class FileListView : public QStackedWidget {
    Q_OBJECT
public:
    enum ViewMode : int { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

    explicit FileListView(QWidget* parent = nullptr);

    struct Column {
        std::string key;
        QString caption;
        bool rightAligned = false;
    };
    void SetColumns(const std::vector<Column>& columns);
    const std::vector<Column>& Columns() const { return columns_; }

    void Clear();
    // Adds an item at the end (sorting is applied when it is turned on); returns its row.
    int AddItem(const std::string& key, const std::string& tag, const QStringList& texts, const QIcon& icon);
    int Count() const { return model_.rowCount(); }
    std::string KeyAt(int row) const;
    std::string TagAt(int row) const;
    QString TextAt(int row, int column) const;
    void SetTextAt(int row, int column, const QString& text);

    // The current (focused, selected) item; -1 when none.
    int SelectedRow() const;
    void SelectRow(int row);
    // Rows selected, in list order.
    std::vector<int> SelectedRows() const;
    void SetMultiSelect(bool multi);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    int SortKey() const { return sortKey_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }
    // A click on a column header: the same column flips the order, another one becomes the key.
    void ColumnClick(int column);

    ViewMode View() const { return view_; }
    void SetView(ViewMode mode);
    // Sizes each report column to its contents and header.
    void AutoSizeColumns();
    void EnsureSelectedVisible();

    // The row under a point of the shown view's viewport; -1 when none.
    int RowAt(const QPoint& viewportPos) const;
    QAbstractItemView* ShownView() const;

signals:
    // The user made an item the current one, by mouse or keyboard.
    void ItemClick(int row);
    void DblClick();
    void MouseUp(Qt::MouseButton button, const QPoint& viewportPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplySort();

    QStandardItemModel model_;
    QTreeView* report_;
    QListView* icons_;
    std::vector<Column> columns_;
    ViewMode view_ = lvwReport;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool selecting_ = false;  // set while the program, not the user, moves the current item
    bool currentChangedByPress_ = false;
};

}  // namespace jxdlg::qt
