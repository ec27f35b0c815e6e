#pragma once
// The log sheet screen on the window's grid: building it over the open application, keeping the
// grid's current cell, the record menu, cell tips and copying the working range.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/com/Event.h"
#include "platform/qt/cToolTip.h"

namespace jxgrid {
class Grid;
}

namespace viewer {
struct ViewerState;
class FlexDataSource;
}  // namespace viewer

namespace viewer::qt {

class ScreenSet;

class LogSheet : public QObject {
public:
    LogSheet(ScreenSet& screens, ViewerState& viewer);
    ~LogSheet() override;

    void InitLogSheet();
    void ShowLogSheetRecord();
    void CopyLogSheet(bool includeHeaders);
    void SetLogSheetColumnWidths();

    jxqt::cToolTip& mobjToolTip() { return toolTip_; }

private:
    jxgrid::Grid& Grid();
    void BuildHeaders();
    void FitHeaderHeights();
    // The columns as wide as their headings and recent records, plus `extraTwips`.
    void FitColumnWidths(int extraTwips);
    void VSFlexGrid1_DblClick();
    void VSFlexGrid1_MouseUp(int button);
    void VSFlexGrid1_MouseMove(int x, int y);
    void VSFlexGrid1_RowColChange();
    void VSFlexGrid1_KeyDown(int& keyCode);
    void ShowRecordMenu();
    void UpdateRuleTip();

    ScreenSet& screens_;
    ViewerState& viewer_;
    QPointer<jxgrid::Grid> grid_;
    std::unique_ptr<FlexDataSource> source_;
    jxqt::cToolTip toolTip_;
    int lastTipRow_ = -1;
    int lastTipCol_ = -1;
    std::vector<com::EventConnection> connections_;
};

}  // namespace viewer::qt
