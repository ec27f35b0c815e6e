#pragma once
// The task editor window: three tabs over five pages showing the editor's controls state, which the
// scheduler fills before it shows the window and which OK saves through SaveTaskEditor.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "scheduler/EditControls.h"
#include "scheduler/JXScheduler.h"
#include "scheduler/StatusGridView.h"
#include "scheduler/TaskEditorWindow.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;

namespace sched::qt {

class EditBox;

class frmEdit : public QWidget, public sched::TaskEditorWindow {
    Q_OBJECT

public:
    // Loads the window hidden, owned by `owner`; it deletes itself when it is unloaded.
    frmEdit(sched::JXScheduler& scheduler, sched::StatusGridView& grid, QWidget* owner);

    sched::frmEditControls& Controls() override { return c_; }
    void ShowSchedule() override;
    void ShowEvent() override;
    void ShowDowntime() override;
    void SelectFirstTab() override;
    void ShowModeless(void* owner) override;

    bool ScheduleMode = false;
    bool EventMode = false;
    bool DowntimeMode = false;
    bool Loading = false;

    void ArrangeControls();
    void Load_TaskDetail();
    void Load_EventDetail();
    void Load_DowntimeDetail();
    void Load_Schedule();
    void Load_Options();
    void Load_DowntimeCombo();
    // Selects tab 1..3 as a click on it does.
    void SelectTab(int index);

    // The template dialog: the chosen template, "" when cancelled. Tests replace it.
    std::function<std::string(const std::string& initialPath)> chooseTemplate;

    // The controls by the names the save refers to (for example "txtDDE").
    template <typename T>
    T& Control(const char* name) const {
        return *findChild<T*>(QString::fromLatin1(name));
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildTaskPage();
    void BuildEventPage();
    void BuildDowntimePage();
    void BuildSchedulePage();
    void BuildOptionsPage();
    void BuildButtons();
    void InstallHandlers();
    // The window's controls made to show the state, with their own signals held back.
    void ShowState();
    void ShowPage(QFrame* page);
    void tbsEdit_Click();
    void Paste(sched::EditTextBox& box);
    void BrowseProgram(sched::EditTextBox& box);
    void BrowseParameter(EditBox& box);
    void cmdbrowseTemplate_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    EditBox* Text(sched::EditTextBox& state, const char* name, bool selectAllOnFocus, bool boldFont = true);
    QCheckBox* Check(sched::EditCheckBox& state, const char* name, const char* caption);
    QComboBox* List(sched::EditList& state, const char* name);
    QDateTimeEdit* Picker(sched::EditPicker& state, const char* name, bool isDate);
    QLabel* Label(const char* caption, QWidget* parent = nullptr);
    QPushButton* BrowseButton(const char* name, const std::function<void()>& click);
    QPushButton* PasteButton(const char* name, sched::EditTextBox& box);

    struct TextBinding {
        sched::EditTextBox* state;
        EditBox* box;
    };
    struct CheckBinding {
        sched::EditCheckBox* state;
        QCheckBox* box;
    };
    struct ListBinding {
        sched::EditList* state;
        QComboBox* box;
    };
    struct PickerBinding {
        sched::EditPicker* state;
        QDateTimeEdit* box;
        bool isDate;
    };
    struct EnabledBinding {
        sched::EditControl* state;
        QWidget* widget;
    };

    sched::JXScheduler& scheduler_;
    sched::StatusGridView& grid_;
    sched::frmEditControls c_;
    std::vector<TextBinding> texts_;
    std::vector<CheckBinding> checks_;
    std::vector<ListBinding> lists_;
    std::vector<PickerBinding> pickers_;
    std::vector<EnabledBinding> others_;
    bool showing_ = false;
    QTabBar* tbsEdit_;
    QFrame* fraTask_;
    QFrame* fraEvent_;
    QFrame* fraDowntime_;
    QFrame* fraSchedule_;
    QFrame* fraOptions_;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdHelpEdit_ = nullptr;
};

}  // namespace sched::qt
