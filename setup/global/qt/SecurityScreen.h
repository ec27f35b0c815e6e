#pragma once
// The users screen: the frame "Security" with the users grid, its button row and its context
// menu, on the UsersEditor model.
#include <QGroupBox>
#include <QMenu>
#include <functional>
#include <memory>

#include "platform/qt/grid/Grid.h"
#include "setup/global/UsersEditor.h"
#include "setup/global/qt/ScreenParts.h"

namespace jxglobal::qt {

class frmDatePicker;

class SecurityScreen : public QGroupBox, public EditorScreen {
public:
    SecurityScreen(QWidget* parent, std::unique_ptr<UsersEditor> editor);

    UsersEditor& Editor() { return *editor_; }
    jxgrid::Grid& Grid() { return *grdSecurity; }
    ButtonFrame& Buttons() { return *fraSecurityFunctions; }
    QMenu& PopupMenu() { return *mnuSecuritypopMenu; }
    QAction& AddUserItem() { return *mnuAddUser; }
    QAction& DeleteUserItem() { return *mnuDeleteUser; }

    void LoadSecurity();
    void ResizeSecurity();
    void ResizeScreen() override { ResizeSecurity(); }
    // The users save sequence; false when a check failed or the writing did.
    bool Save() override;
    bool QueryClose() override;
    // The date picker under the current Expiry Date cell.
    void OpenDatePicker();

    // Tests work the picker while it is open.
    static void SetPickerDriverForTesting(std::function<void(frmDatePicker&)> driver);

private:
    void Add_User(bool fromButton);
    void DeleteUser(int row);
    void DeleteButton();
    void ShowRow(int row);
    void FitColumns();
    void UpdateButtons();
    void OnMouseDown(int button, int x, int y);

    std::unique_ptr<UsersEditor> editor_;
    jxgrid::Grid* grdSecurity;
    ButtonFrame* fraSecurityFunctions;
    QMenu* mnuSecuritypopMenu;
    QAction* mnuAddUser;
    QAction* mnuDeleteUser;
};

}  // namespace jxglobal::qt
