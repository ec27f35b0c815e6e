#pragma once
// The column pickers of the status and log windows: every column item in display order with a tick
// for shown, reordered by the arrows or by dragging a row; Done writes order and ticks into the
// column choice and raises the picker's flag, closing writes nothing.
#include <QDialog>
#include <memory>

#include "platform/qt/grid/Grid.h"
#include "scheduler/JXScheduler.h"

class QLabel;
class QPushButton;

namespace sched::qt {

struct ColumnPickerDesign;

class frmColumnPicker : public QDialog {
    Q_OBJECT

public:
    frmColumnPicker(const ColumnPickerDesign& design, sched::SchedulerFlags& flags,
                    std::shared_ptr<sched::ReportClass> model, QWidget* owner);
    ~frmColumnPicker() override;

    jxgrid::Grid& grdreport() { return *grdreport_; }
    QPushButton& cmdOrderUp() { return *cmdOrderUp_; }
    QPushButton& cmdOrderDown() { return *cmdOrderDown_; }
    QPushButton& cmdDone() { return *cmdDone_; }
    QLabel& lblINfo() { return *lblINfo_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void EnableArrows();
    void SwapRows(int a, int b);
    void PaintRow(int row, uint32_t color);
    void BeforeMouseDown(int button, int x, int y, bool& cancel);
    void cmdDone_Click();

    const ColumnPickerDesign& design_;
    sched::SchedulerFlags& flags_;
    std::shared_ptr<sched::ReportClass> model_;
    QWidget* fraGrid_;
    QWidget* fraInfo_;
    QLabel* lblType_;
    jxgrid::Grid* grdreport_;
    QLabel* lblOrder_;
    QPushButton* cmdOrderDown_;
    QPushButton* cmdOrderUp_;
    QLabel* lblINfo_;
    QPushButton* cmdHelpOptions_;
    QPushButton* cmdDone_;
    double panelWidth_ = 0;
    double panelHeight_ = 0;
};

// The log window's picker (frmReportOptions) and the status window's (frmtaskGrid), loaded hidden,
// owned by `owner`; each deletes itself when closed.
frmColumnPicker* NewLogColumnPicker(sched::JXScheduler& scheduler, QWidget* owner);
frmColumnPicker* NewStatusColumnPicker(sched::JXScheduler& scheduler, QWidget* owner);

}  // namespace sched::qt
