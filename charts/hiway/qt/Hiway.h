#pragma once
// The multi-variable overview: one grid row per visible item, each showing its variable's name,
// its current value and its spread from -3S to +3S with the average against the limit bands. A
// move of the grid's current cell tells the host which variable the user chose (ItemClick).
#include <QWidget>
#include <string>

#include "charts/hiway/HiwayItems.h"
#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "charts/surface/DrawSurface.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

class Hiway : public QWidget,
              public ControlHost,
              public HiwayItemsOwner,
              public com::BorrowedByScripts<Hiway> {
    Q_OBJECT
public:
    using Self = Hiway;
    explicit Hiway(QWidget* parent = nullptr);
    ~Hiway() override;

    static const com::MemberTable<Hiway>& Members();
    static const com::PropertyTable<Hiway>& Properties();

    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    void Refresh();
    // Created empty, owned by this control, at the first read.
    const HiwayItemsPtr& HiwayItems();
    void setHiwayItems(HiwayItemsPtr value);
    int32_t BackColor() const { return static_cast<int32_t>(grid_->Look().backColor); }
    void setBackColor(int32_t value);
    int32_t DataFieldIndex() const { return dataFieldIndex_; }
    // Ignored outside the repository's fields or without a repository.
    void setDataFieldIndex(int32_t value);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool value);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t value);
    // The pixels every row needs, the header's included.
    int32_t ClientHeight() const;
    int32_t HighlightColor() const { return static_cast<int32_t>(grid_->Look().backColorSel); }
    void setHighlightColor(int32_t value);
    bool ShowLegend() const { return showLegend_; }
    void setShowLegend(bool value);
    int32_t hwnd() const;
    const jxrep::jxChartColorsPtr& ChartColors() const { return chartColors_; }
    void setChartColors(jxrep::jxChartColorsPtr value) { chartColors_ = std::move(value); }
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font) { ApplyFont(font); }

    com::Event<int16_t> ItemClick;
    com::Event<int32_t, int32_t> ItemChanged;  // declared only
    com::Event<int32_t> DataFieldChanged;      // declared only

    // A cell's content, as the grid asks for it: true when it is drawn (or left blank) here.
    bool DrawCell(DrawSurface& dc, int Row, int Col, int32_t Left, int32_t Top, int32_t Right,
                  int32_t Bottom);
    // The scale ends of one variable, widened by its limits.
    void GetFieldScale(int32_t DataFieldIndex, double& High, double& Low);
    // The text for the cell under the mouse; empty beyond the graph column.
    std::string ToolTipFor(int Row, int Col);

    jxgrid::Grid& GridControl() { return *grid_; }
    QString ToolTipText() const { return grid_->toolTip(); }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ItemsChanged() override { Refresh(); }

private:
    static const com::PropertyTable<Hiway>& Persisted();
    void ShapeGrid();
    void LayoutGrid(bool moveGrid = true);
    void ApplyFont(const StdFont& font);
    void CurrentCellChanged();
    void ShowTip(int x, int y);
    HiwayItemPtr ItemOfRow(int row) const;
    // Cell drawing (HiwayCells.cpp).
    void DrawText(DrawSurface& dc, const std::string& text, const Rect& cell, uint32_t format);
    void DrawGraph(DrawSurface& dc, const HiwayItem& item, const Rect& cell);

    jxrep::JxRepositoryPtr repository_;
    jxrep::jxChartColorsPtr chartColors_;
    HiwayItemsPtr items_;
    bool multiLine_ = false;
    bool showLegend_ = false;
    int32_t dataFieldIndex_ = 0;
    int16_t borderStyle_ = 0;
    StdFont font_;
    jxgrid::Grid* grid_;
};

}  // namespace jxcharts::qt
