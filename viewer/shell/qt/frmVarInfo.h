#pragma once
// The variable information window: the current variable's definition, read-only, with a bar for
// stepping to any other variable; each step becomes the viewer's current variable.
#include <QDialog>

class QPushButton;

namespace jxcharts::qt {
class Navigation;
}
namespace jxvarinfo::qt {
class ucVarInfo;
}

namespace viewer {
struct ViewerState;
}  // namespace viewer

namespace viewer::qt {

class frmVarInfo : public QDialog {
    Q_OBJECT
public:
    // Loads the window for currentField, centred over the main window.
    // Shows the variables of the application `viewer` holds and makes the chosen one current.
    frmVarInfo(ViewerState& viewer, QWidget* mainWindow);
    ~frmVarInfo() override;

    jxcharts::qt::Navigation& Navigation1() { return *navigation_; }
    jxvarinfo::qt::ucVarInfo& ucVarInfo1() { return *varInfo_; }
    QPushButton& cmdHelp() { return *help_; }
    QPushButton& cmdOK() { return *ok_; }

private:
    ViewerState& viewer_;
    // Shows a field: its statistics when invalid, the popup folder, then the field.
    void ShowField(int32_t field);

    jxcharts::qt::Navigation* navigation_;
    jxvarinfo::qt::ucVarInfo* varInfo_;
    QPushButton* help_;
    QPushButton* ok_;
};

// Opens the window modally over the main window and returns when it has unloaded.
void ShowVarInfoWindow(ViewerState& viewer, QWidget* mainWindow);

}  // namespace viewer::qt
