/*
 * Holds the list's settings and connects a host to the grid and its headers. A host supplies a
 * repository, columns and items and then calls Refresh; the setters for the ranking only store
 * their value and do not rank again. User actions come back as events, from the header menus as
 * well as from the grid. Two kinds of number are in use throughout: a field index names a
 * variable, while a list index is its present row, which changes with the ranking.
 */
#pragma once
// The prioritize list: the host's variables ranked by up to three statistic columns, drawn as
// Pareto bars, values or strips of rule symbols, under four column headers whose menus change
// what is shown. The ranking is PrioritizeRanking; this is the window around it.
#include <QWidget>
#include <array>
#include <memory>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "charts/prioritize/Ranking.h"
#include "charts/prioritize/qt/HeaderCtl.h"
#include "charts/qt/MousePresence.h"
#include "charts/surface/DrawSurface.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"

namespace jxcharts::qt {

inline constexpr const char* kPrioritizeRefreshTitle = "Prioritize_Refresh";
inline constexpr const char* kVariableNameCaption = "Variable Name";

class Prioritize : public QWidget, public ControlHost, public com::BorrowedByScripts<Prioritize> {
    Q_OBJECT
public:
    using Self = Prioritize;
    explicit Prioritize(QWidget* parent = nullptr);
    ~Prioritize() override;

    int16_t ColumnCount() const { return columnCount_; }
    // Below 1 raises 91; above 3 (the columns there are) 380.
    void setColumnCount(int16_t value);
    // Needed after a change to the repository, the columns, the items or a ranking setting.
    // Failures in building the list are shown in a message box, so a caller learns of success only
    // through OnRefreshComplete.
    void Refresh();
    // The statistic cells of the rows in view, as the grid shows them, stretched into the
    // rectangle of dest.
    void PrintControl(DrawSurface& dest, int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    const PrioritizeColumnsPtr& PrioritizeColumns();
    // Null is allowed: the getter then creates an empty collection when it is next called.
    void setPrioritizeColumns(PrioritizeColumnsPtr value) { columns_ = std::move(value); }
    int16_t Selection() const { return selection_; }
    void setSelection(int16_t value);
    const jxrep::jxChartColorsPtr& ChartColors();
    void setChartColors(jxrep::jxChartColorsPtr value) { chartColors_ = std::move(value); }
    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t style);
    int32_t SortFieldIndex() const { return sortFieldIndex_; }
    // Takes a field index and selects its row; an unlisted field selects the first row.
    void setSortFieldIndex(int32_t value);
    int32_t ListFieldIndex() const { return listFieldIndex_; }
    // Takes a row of the list, counted from 1, and has an effect in user mode only.
    void setListFieldIndex(int32_t value);
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    bool PrefixFieldName() const { return prefixFieldName_; }
    void setPrefixFieldName(bool value);
    int32_t FilterParam() const { return filterParam_; }
    // Kept for the host to read back; unlike the filter text it isn't among the saved properties.
    void setFilterParam(int32_t value) { filterParam_ = value; }
    const std::string& FilterText() const { return filterText_; }
    void setFilterText(const std::string& value);
    int32_t LabelType() const { return labelType_; }
    void setLabelType(int32_t value);
    int32_t SortOrder() const { return sortOrder_; }
    void setSortOrder(int32_t value);
    int16_t ItemCount() const { return static_cast<int16_t>(ranking_.RowCount()); }
    bool ShowNulls() const { return showNulls_; }
    void setShowNulls(bool value);
    const PrioritizeItemsPtr& PrioritizeItems();
    void setPrioritizeItems(PrioritizeItemsPtr value) { items_ = std::move(value); }
    // Asking Qt for winId() makes the widget a native window if it wasn't one before.
    int32_t hwnd() const { return static_cast<int32_t>(winId()); }

    com::Event<> FilterClicked;
    // Passes the statistic first and then the statistic column, counted from 1. Making a column
    // primary raises it twice, once for each column of the swap.
    com::Event<int32_t, int16_t> StatChanged;
    // Passes the list row first and then the field index. Selection from code and the reselection
    // after a refresh raise it as well as the user's own moves.
    com::Event<int32_t, int32_t> FieldClick;
    // Raised as the last step of a refresh that ran through, so not after an early return or an
    // error.
    com::Event<> OnRefreshComplete;
    com::Event<> MouseEnter;
    com::Event<> MouseExit;
    com::Event<int16_t&, int16_t&, float&, float&> MouseDown;
    com::Event<int16_t&, int16_t&, float&, float&> MouseUp;

    jxgrid::Grid& Grid() { return *grid_; }
    // Counts from 1: header 1 is the names column, 2 to 4 the statistics. Another number throws
    // std::out_of_range.
    HeaderCtl& Header(int n) { return *headers_.at(static_cast<size_t>(n - 1)); }
    const PrioritizeRanking& Ranking() const { return ranking_; }
    // The stored width fraction of a grid column.
    double ColumnFraction(int col) const;

    static const com::PropertyTable<Prioritize>& Properties();
    static const com::PropertyTable<Prioritize>& Persisted();
    static const com::MemberTable<Prioritize>& Members();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RunRefresh();
    void SetUpHeaders();
    void SetUpGrid();
    void ConnectHeaders();
    void SetVisibleColumns(int count);
    void DistributeColumnWidths();
    void LayoutColumns();
    void PlaceHeaders();
    double ClientTwips() const;
    // The right and bottom of cell are its left and top plus its size. With done false the cell is
    // left for the grid to draw.
    void DrawCell(DrawSurface& dc, int row, int col, const Rect& cell, bool& done);
    void CellChanged();
    void StatisticChosen(int column, int16_t stat, bool summarize);
    void MakeColumnPrimary(int column);
    void ApplyFont(const StdFont& font);

    // The grid and the headers are child widgets, which Qt deletes with this control, so they are
    // plain pointers.
    jxgrid::Grid* grid_;
    std::array<HeaderCtl*, 4> headers_{};
    std::unique_ptr<MousePresence> presence_;
    PrioritizeRanking ranking_;
    jxrep::JxRepositoryPtr repository_;
    PrioritizeColumnsPtr columns_;
    PrioritizeItemsPtr items_;
    // Created at once because a refresh hands this member on directly and doesn't go through the
    // creating getter.
    jxrep::jxChartColorsPtr chartColors_ = std::make_shared<jxrep::jxChartColors>();
    StdFont font_;
    int16_t columnCount_ = 1;
    int16_t selection_ = 1;
    int16_t borderStyle_ = 0;
    // The chosen field; it outlives a new ranking and is used to find the row again.
    int32_t sortFieldIndex_ = 0;
    // The row of that field in the present ranking, from 1; 0 until a row has been selected or
    // loaded.
    int32_t listFieldIndex_ = 0;
    bool prefixFieldName_ = false;
    int32_t filterParam_ = 0;
    std::string filterText_;
    int32_t labelType_ = PLT_PERCENT;
    int32_t sortOrder_ = 0;
    bool showNulls_ = false;
    // True while this class itself moves the current cell or replaces rows, so that CellChanged
    // isn't run for it.
    bool quietCellChange_ = false;
};

}  // namespace jxcharts::qt
