#pragma once
// The capability (hat) chart: every chartable variable of a repository as a small labelled box at
// its target Z and capability ratio, over fixed zones shaped like a hat. A band dragged over some
// boxes offers those variables in a menu; the pick tells the host which variable to show.
#include <QMenu>
#include <QPointer>

#include "charts/chart_module/LibraryEnums.h"
#include "charts/hatchart/HatGeometry.h"
#include "charts/qt/RepositoryChartWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
#define JX_HATCHART_PROPERTIES(X) \
    X(int16_t, TickSizeSmall, 2, .Saved()) \
    X(int16_t, TickSizeLarge, 5, .Saved()) \
    X(int32_t, DataFieldIndex, 0, )
// Selections 1 to 4 only.
#define JX_HATCHART_CHECKED_PROPERTIES(X) \
    X(int16_t, SelectionIndex, 2, .Saved().Notifies())
// clang-format on

class HatChart : public RepositoryChartWidget, public com::BorrowedByScripts<HatChart> {
public:
    explicit HatChart(QWidget* parent = nullptr);
    ~HatChart() override;

    static const com::MemberTable<HatChart>& Members();
    static const com::PropertyTable<HatChart>& Properties();

    using Self = HatChart;
    JX_PROPERTIES(JX_HATCHART_PROPERTIES)
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_HATCHART_CHECKED_PROPERTIES)

    // A default colour set is made when none is held.
    const jxrep::jxChartColorsPtr& ChartColors();

    void Refresh() override;
    // The chart recorded at the control's size, played stretched into the rectangle.
    void PrintControl(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    // Beside the mouse events every chart raises.
    com::Event<int32_t> FieldClicked;
    com::Event<> Click, DoubleClick;  // declared only

    // At the control's size: a redraw a resize left for later runs first.
    const Rect& PlotRectangle() const {
        DrawIfDue();
        return plot_;
    }
    // The variables menu of the last band, while it is open.
    QMenu* PopupMenu() const { return popup_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;

private:
    static const com::PropertyTable<HatChart>& Persisted();
    void AfterRestore();
    bool Inside(float x, float y) const;
    // A variable's box centre when it is plotted.
    bool BoxCentre(jxrep::jxDataField& field, const HatScale& scale, Size box, double& px, double& py) const;

    // The drawing steps (HatChartDrawing.cpp).
    void DrawChart();
    void DrawAxes(const HatScale& scale);
    void DrawCurve(const HatScale& scale);
    void FillBrims(const HatScale& scale);
    void DrawBox(jxrep::jxDataField& field, const HatScale& scale, Size box, bool highlighted);
    void ToggleBand();
    void OpenVariablesPopup(float x, float y);

    JX_PROPERTY_FIELDS(JX_HATCHART_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_HATCHART_CHECKED_PROPERTIES)
    Rect plot_;
    Rect band_;
    bool bandShown_ = false;
    float anchorX_ = 0, anchorY_ = 0;
    QPointer<QMenu> popup_;
};

}  // namespace jxcharts::qt
