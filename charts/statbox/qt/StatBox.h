#pragma once
// The statistics box: a grid with one row per visible statistic definition of the repository and
// one column per StatColumn of the host: descriptions, abbreviations, values of one field and
// selection, or their differences to another field and selection. A highlighted statistic's cell
// takes the highlight colour and shows its reason as the tooltip. The host calls Refresh.
#include <QWidget>
#include <memory>
#include <string>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "charts/statbox/StatColumns.h"
#include "charts/surface/DrawSurface.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

enum jxStatBoxAutosizeConstants : int32_t {
    AutoSize_None = 0,
    AutoSize_ColumnData = 1,
    AutoSize_FillControl = 2,
    AutoSize_ExcludeHeader = 3,
};

// clang-format off
#define JX_STATBOX_PROPERTIES(X) \
    X(int32_t, AutoSizeType, AutoSize_None, .Notifies())
// Its change goes to the container under the key the box is stored with.
#define JX_STATBOX_OWN_SETTERS(X) \
    X(int32_t, HighlightColor, 0xFFFF00, )
// clang-format on

class StatBox : public QWidget, public ControlHost, public com::BorrowedByScripts<StatBox> {
    Q_OBJECT
public:
    using Self = StatBox;
    explicit StatBox(QWidget* parent = nullptr);
    ~StatBox() override;

    static const com::MemberTable<StatBox>& Members();
    static const com::PropertyTable<StatBox>& Properties();

    JX_PROPERTIES(JX_STATBOX_PROPERTIES)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_STATBOX_OWN_SETTERS)

    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t value);
    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    // Created empty at the first read.
    const StatColumnsPtr& StatColumns();
    void setStatColumns(StatColumnsPtr value) { statColumns_ = std::move(value); }
    const jxrep::jxChartColorsPtr& ChartColors() const { return chartColors_; }
    void setChartColors(jxrep::jxChartColorsPtr value) { chartColors_ = std::move(value); }
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    // Persisted for the host; nothing reads them.
    bool CompareMode() const { return compareMode_; }
    int32_t CompareModeFieldIndex() const { return compareModeFieldIndex_; }

    void Refresh();
    // The header row and three columns; the columns' texts stay.
    void Clear();

    int32_t ClientLeft() const { return 0; }
    int32_t ClientTop() const { return 0; }
    int32_t ClientWidth() const { return width(); }
    int32_t ClientHeight() const { return height(); }
    int32_t hwnd() const;

    // Draws the grid's picture at (Left·FX, Top·FY), the control's size scaled to the target.
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // Every cell recorded at the control's size and played into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    com::Event<> MouseEnter, MouseExit;  // declared only

    jxgrid::Grid& GridControl() { return *grid_; }
    // The tooltip the grid shows now: the data string of the cell under the mouse.
    QString ToolTipText() const { return grid_->toolTip(); }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static const com::PropertyTable<StatBox>& Persisted();
    void Configure();
    void AfterRestore();
    void LoadSampleData();
    void ApplyFont(const StdFont& font);
    void ApplyAutoSize();
    void FillRow(int row, const jxrep::jxStatProp& definition);
    void ShowTip(int x, int y);
    void DrawCells(DrawSurface& dc);

    JX_PROPERTY_FIELDS(JX_STATBOX_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_STATBOX_OWN_SETTERS)
    int16_t borderStyle_ = 0;
    bool compareMode_ = false;
    int32_t compareModeFieldIndex_ = 0;
    StdFont font_;
    jxrep::JxRepositoryPtr repository_;
    StatColumnsPtr statColumns_;
    jxrep::jxChartColorsPtr chartColors_;
    jxgrid::Grid* grid_;
};

}  // namespace jxcharts::qt
