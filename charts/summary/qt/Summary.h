/*
 * Wraps a grid in a widget that a host or a script configures through named properties. Some of
 * the state sits in fields here, but the current row, the row count and the enabled flag are read
 * from the grid or from QWidget at each call, so no second copy can drift from them. Storing a
 * repository and refreshing are separate calls. The property and member tables are static, shared
 * by every instance.
 */
#pragma once
// The rule summary list: every variable whose analysed record range violates a rule, heaviest
// rule first (or last), with one zone symbol per record and the rule's name. Selecting a row
// reports its variable; a press on the symbols reports the record under the pointer.
#include <QWidget>
#include <vector>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "charts/summary/ViolationTable.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"
#include "repository/JxRepository.h"

class QPrinter;

namespace jxcharts::qt {

// QWidget has to stay the first base: Qt's moc requires the QObject side to come first under
// multiple inheritance.
class Summary : public QWidget, public ControlHost, public com::BorrowedByScripts<Summary> {
    Q_OBJECT
public:
    using Self = Summary;
    explicit Summary(QWidget* parent = nullptr);
    ~Summary() override;

    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    // Only stores the pointer: nothing is recalculated or repainted here, so a caller that wants
    // the new data shown calls Refresh() afterwards.
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    void Refresh();
    int16_t Selection() const { return selection_; }
    // 1..4; another value raises 380 and keeps the old one.
    void setSelection(int16_t value);
    // False also while a parent widget is disabled, so the value read can differ from the one last
    // set.
    bool Enabled() const { return isEnabled(); }
    // The qualified call is needed: an unqualified setEnabled would find this method again and
    // recurse without end.
    void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }
    const jxrep::jxChartColorsPtr& ChartColors() const { return chartColors_; }
    // None installs a new default set.
    void setChartColors(jxrep::jxChartColorsPtr value);
    void PrintControl(int32_t Orientation);
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font);
    int32_t BackColor() const;
    void setBackColor(int32_t color);
    int32_t DataFieldIndex() const { return dataFieldIndex_; }
    void setDataFieldIndex(int32_t value);
    int32_t SortOrder() const { return sortOrder_; }
    void setSortOrder(int32_t value);
    int32_t Row() const { return grid_->Row(); }
    void setRow(int32_t value);
    int32_t Rows() const { return grid_->Model().Rows(); }
    int32_t hwnd() const { return static_cast<int32_t>(winId()); }

    com::Event<int32_t, int32_t> FieldClick;
    com::Event<int32_t> SymbolClick;

    jxgrid::Grid& Grid() { return *grid_; }
    const std::vector<ViolationRow>& Table() const { return table_; }
    bool ShowsEmptyPicture() const { return emptyPicture_; }

    static const com::PropertyTable<Summary>& Properties();
    static const com::PropertyTable<Summary>& Persisted();
    static const com::MemberTable<Summary>& Members();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitColumns();
    void DrawCell(QPainter& painter, int row, int col, const QRect& rect, bool& done);
    void SymbolPress(int x, int y);
    void CellChanged();
    void ApplyFont(const StdFont& font, bool toGrid);

    // Has no initialiser, so the constructor must set it before Row(), Rows() or Grid() runs; they
    // dereference it without a test.
    jxgrid::Grid* grid_;
    jxrep::JxRepositoryPtr repository_;
    // Starts with a default set, so ChartColors() has an object to give before any caller assigns
    // one.
    jxrep::jxChartColorsPtr chartColors_ = std::make_shared<jxrep::jxChartColors>();
    std::vector<ViolationRow> table_;
    StdFont font_;
    int16_t selection_ = 2;
    int32_t dataFieldIndex_ = 0;
    int32_t sortOrder_ = 0;
    bool emptyPicture_ = false;
    bool quietCellChange_ = false;
};

}  // namespace jxcharts::qt
