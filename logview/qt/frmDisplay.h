#pragma once
// The audit-trail window: the grid of records and their transactions, a detail tip per row, and
// the File menu's printing and copying. Escape or the close box closes it.
#include <QDialog>
#include <memory>

#include "logview/AuditGrid.h"
#include "logview/LogViewWindows.h"
#include "platform/com/Event.h"

class QAction;

namespace jxgrid {
class Grid;
}
namespace jxqt {
class cToolTip;
}

namespace jxlogview::qt {

class frmDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplay(const AuditWindowContent& content);
    ~frmDisplay() override;

    jxgrid::Grid& grdLog() const { return *grdLog_; }
    jxqt::cToolTip& ToolTip() const { return *toolTip_; }
    QAction& PrintAction() const { return *print_; }
    QAction& CopyAction() const { return *copy_; }
    QAction& ExitAction() const { return *exit_; }

    // The tip for the cell under the mouse; rebuilt only when that cell changes.
    void ShowDetailFor(int row, int col);
    void PrintGrid();
    void CopyGridToClipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();

    AuditGrid grid_;
    AuditWindowContent content_;
    jxgrid::Grid* grdLog_;
    std::unique_ptr<jxqt::cToolTip> toolTip_;
    QAction* print_;
    QAction* copy_;
    QAction* exit_;
    int mouseRow_ = 0, mouseCol_ = 0;
    com::EventConnection mouseMove_;
};

// Plugs the window and the screen size into the viewer's hooks.
void InstallLogViewWindows();

}  // namespace jxlogview::qt
