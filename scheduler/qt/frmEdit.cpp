/*
 * Edits a task, an event or a downtime event in one window, with the values kept in the plain
 * control states of c_. The Build methods create a widget for each state and record the pair; a
 * user's change goes from the widget to the state, and ShowState brings the states back to the
 * widgets. ShowSchedule, ShowEvent and ShowDowntime choose the mode, which decides what the first
 * tab shows. OK passes c_ to SaveTaskEditor, which either accepts it, and the window closes, or
 * names the tab and control that need attention.
 */
#include "scheduler/qt/frmEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "dialogs/qt/OpenDialog.h"
#include "platform/fs/Folders.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Rounding.h"
#include "scheduler/DowntimeVariables.h"
#include "scheduler/EditSave.h"
#include "scheduler/FileDialogs.h"
#include "scheduler/qt/BoldFont.h"
#include "scheduler/qt/EditBox.h"

namespace sched::qt {

namespace {

constexpr double kBoldPoints = 9.6;
constexpr double kBrowsePoints = 7.8;
constexpr double kFrmEditWidth = 6600;
constexpr double kFrmEditHeight = 6000;
constexpr double kFrmEditButtonWidth = 1200;
constexpr double kFrmEditButtonHeight = 375;
// The end date first offered is this many days after today.
constexpr int kDaysAhead = 365;
// The two plain tick values; ShowState draws any other value as a greyed box.
constexpr int16_t kUnchecked = 0;
constexpr int16_t kChecked = 1;
constexpr const char* kTimeFormat = "HH:mm:ss";
constexpr const char* kTemplateAppTitle = "JXSchedhule";
constexpr const char* kProgramTitle = "JXSchedule - Select Program to Run";
constexpr const char* kProgramFilter = "Executables ( *.exe; *.bat ) | *.exe; *.bat";
constexpr const char* kParameterTitle = "JXSchedule - Select Parameters to Include";
constexpr const char* kParameterFilter = "All Files ( *.* ) | *.*";
constexpr const char* kLinkPrefix = "DDE:";
constexpr const char* kBrowseCaption = "Browse ...";

// Captions that change with the mode. The third tab is not among them and keeps its text.
struct PageCaptions {
    const char* tab1;
    const char* tab2;
    const char* window;
};
constexpr PageCaptions kTaskCaptions = {"Task Detail", "Run Schedule", "JXSchedule - Edit Task Detail"};
constexpr PageCaptions kEventCaptions = {"Event Detail", "Scan Schedule", "JXSchedule - Edit Event Detail"};
constexpr PageCaptions kDowntimeCaptions = {"Downtime Detail", "Scan Schedule",
                                            "JXSchedule - Edit Downtime Event Detail"};

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// A clipboard with a link on it, drawn for the paste buttons.
QIcon PasteIcon() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(205, 170, 110));
    painter.drawRect(2, 2, 11, 13);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 4, 7, 9);
    painter.setBrush(QColor(120, 120, 120));
    painter.drawRect(5, 0, 5, 3);
    painter.drawLine(5, 7, 10, 7);
    painter.drawLine(5, 10, 10, 10);
    return QIcon(picture);
}

// The file name is cleared before the dialog opens, and cmdbrowseTemplate_Click takes an empty
// result as no choice.
std::string TemplateFromOpenDialog(const std::string& initialPath) {
    auto dialog = std::make_shared<jxdlg::qt::OpenDialog>();
    dialog->setAppTitle(kTemplateAppTitle);
    dialog->setInitialPath(initialPath);
    dialog->setFileName("");
    dialog->ShowOpen();
    return dialog->FileName();
}

// The time of day is the fraction of the serial: 0.75 becomes 64800 seconds, which is 18:00:00.
// Using floor keeps the fraction positive for negative serials too, so -0.25 also gives 0.75.
QTime TimeOf(double serial) {
    const double fraction = serial - std::floor(serial);
    // A fraction just below one can round up to a full day: 0.999999 gives 86400, which the
    // remainder turns into midnight.
    const int seconds = static_cast<int>(std::lround(fraction * 86400)) % 86400;
    return QTime(0, 0).addSecs(seconds);
}

QDate DateOf(double serial) {
    return QDate(vb::Year(serial), vb::Month(serial), vb::Day(serial));
}

// Label above, the input and what stands beside it below.
void AddLabelled(QVBoxLayout* column, QLabel* label, QWidget* input, QWidget* beside = nullptr) {
    column->addWidget(label);
    auto* row = new QHBoxLayout;
    // The stretch of 1 gives the input all the spare width; a button beside it keeps its own.
    row->addWidget(input, 1);
    if (beside) row->addWidget(beside);
    column->addLayout(row);
}

QVBoxLayout* PageColumn(QFrame* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(jxqt::TwipsToPixels(100), jxqt::TwipsToPixels(60), jxqt::TwipsToPixels(100),
                               jxqt::TwipsToPixels(60));
    column->setSpacing(1);
    return column;
}

}  // namespace

// Sets the first states, builds the pages and buttons, and only then shows the states and lays
// everything out. Loading is raised meanwhile, so that resizeEvent does not arrange buttons that
// have not been created.
frmEdit::frmEdit(sched::JXScheduler& scheduler, sched::StatusGridView& grid, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      scheduler_(scheduler),
      grid_(grid),
      tbsEdit_(new QTabBar(this)),
      fraTask_(new QFrame(this)),
      fraEvent_(new QFrame(this)),
      fraDowntime_(new QFrame(this)),
      fraSchedule_(new QFrame(this)),
      fraOptions_(new QFrame(this)) {
    trace::DebugPrint("fmrEdit", "Form_Load", "Start");
    Loading = true;
    setAttribute(Qt::WA_DeleteOnClose);
    // Kept in a replaceable function, so the template can be chosen without this dialog.
    chooseTemplate = TemplateFromOpenDialog;
    tbsEdit_->setObjectName("tbsEdit");
    tbsEdit_->addTab(QStringLiteral("Task|Event|Downtime"));
    tbsEdit_->addTab(QStringLiteral("Schedule"));
    tbsEdit_->addTab(QStringLiteral("Task Options"));
    tbsEdit_->setExpanding(false);
    // The signal also comes for the tab that is already current, and with -1 for a click beside
    // the tabs. SelectTab counts from 1.
    connect(tbsEdit_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) SelectTab(index + 1);
    });
    const std::pair<QFrame*, const char*> pages[] = {{fraTask_, "fraTask"},
                                                     {fraEvent_, "fraEvent"},
                                                     {fraDowntime_, "fraDowntime"},
                                                     {fraSchedule_, "fraSchedule"},
                                                     {fraOptions_, "fraOptions"}};
    for (const auto& [page, name] : pages) {
        page->setObjectName(QString::fromLatin1(name));
        page->setFrameShape(QFrame::StyledPanel);
        page->hide();
    }
    // A combo box hands back only the index, so the order of the entries matters: "Hide" is stored
    // as 3.
    c_.cboRunMode.List = {"Normal", "Special"};
    c_.cboShowOption.List = {"Show Normal", "Show Maximized", "Show Minimized", "Hide"};
    c_.cboCondition.List = {"> - Greater Than",
                            ">= - Greater than or Equal",
                            "= - Equal",
                            "<= - Less than or Equal",
                            "< -  Less than",
                            "<> - Not Equal ",
                            "LIKE - String Comparison"};
    // "NONE" shows as the choice: a list with nothing selected would look empty.
    c_.cboTrigger.List = {"NONE"};
    c_.cboTrigger.ListIndex = 0;
    c_.cboTrigger.Enabled = false;
    c_.cboDowntime.Enabled = false;
    c_.fraCondition.Enabled = false;
    c_.lblcondition.Enabled = false;
    c_.lblValue.Enabled = false;
    // The date range starts unticked, so its two pickers start disabled.
    c_.txtStartDate.Enabled = false;
    c_.txtEndDate.Enabled = false;
    BuildTaskPage();
    BuildEventPage();
    BuildDowntimePage();
    BuildSchedulePage();
    BuildOptionsPage();
    BuildButtons();
    InstallHandlers();
    const QPoint topLeft = pos();
    resize(jxqt::TwipsToPixels(kFrmEditWidth), jxqt::TwipsToPixels(kFrmEditHeight));
    move(topLeft);
    // The whole part of the serial is the day. With today at 45000, the range offered runs from
    // 45000 to 45365.
    const double today = std::floor(vb::Now());
    c_.txtStartDate.Value = today;
    c_.txtEndDate.Value = today + kDaysAhead;
    ShowState();
    Loading = false;
    // Resizes were ignored while Loading was raised, so the first layout is done here.
    ArrangeControls();
}

// Creates a text field bound to a state. The handler keeps a reference to the state, so the state
// must live as long as the field, as the members of c_ do.
EditBox* frmEdit::Text(sched::EditTextBox& state, const char* name, bool selectAllOnFocus, bool boldFont) {
    auto* box = new EditBox(selectAllOnFocus, this);
    box->setObjectName(QString::fromLatin1(name));
    if (boldFont) box->setFont(BoldFont(kBoldPoints));
    connect(box, &QLineEdit::textChanged, this, [this, &state](const QString& text) {
        // The text is kept in ANSI. ShowState converts it back, so the field shows the text as
        // stored, even where a character changed on the way.
        state.setText(jxqt::ToAnsi(text));
        ShowState();
    });
    texts_.push_back({&state, box});
    return box;
}

// Uses clicked, which a change made by code does not send, so only the user's own clicks are
// written to the state. ShowState then brings in other controls that the click has switched.
QCheckBox* frmEdit::Check(sched::EditCheckBox& state, const char* name, const char* caption) {
    auto* box = new QCheckBox(Latin(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(BoldFont(kBoldPoints));
    connect(box, &QCheckBox::clicked, this, [this, &state, box] {
        // A click always leaves the box ticked or not; only code greys it.
        box->setTristate(false);
        state.setValue(box->isChecked() ? kChecked : kUnchecked);
        ShowState();
    });
    checks_.push_back({&state, box});
    return box;
}

QComboBox* frmEdit::List(sched::EditList& state, const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(BoldFont(kBoldPoints));
    box->setEditable(false);
    // Writes the index alone. This signal also comes when code fills or clears the box, which is
    // why ShowState holds it back.
    connect(box, &QComboBox::currentIndexChanged, this, [&state](int index) { state.ListIndex = index; });
    lists_.push_back({&state, box});
    return box;
}

// Creates a date or a time picker; both are QDateTimeEdit, so they share one kind of binding, and
// isDate tells ShowState which half to set.
QDateTimeEdit* frmEdit::Picker(sched::EditPicker& state, const char* name, bool isDate) {
    QDateTimeEdit* box = nullptr;
    if (isDate) {
        auto* date = new QDateEdit(this);
        date->setCalendarPopup(true);
        connect(date, &QDateEdit::dateChanged, this, [&state](QDate value) {
            // Whole days, with no time of day.
            state.Value = vb::DateSerial(value.year(), value.month(), value.day());
        });
        box = date;
    } else {
        auto* time = new QTimeEdit(this);
        time->setDisplayFormat(QString::fromLatin1(kTimeFormat));
        connect(time, &QTimeEdit::timeChanged, this,
                [&state](QTime value) { state.Value = value.msecsSinceStartOfDay() / 1000 / 86400.0; });
        box = time;
    }
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(BoldFont(kBoldPoints));
    pickers_.push_back({&state, box, isDate});
    return box;
}

QLabel* frmEdit::Label(const char* caption, QWidget* parent) {
    auto* label = new QLabel(Latin(caption), parent ? parent : this);
    label->setFont(BoldFont(kBoldPoints));
    return label;
}

QPushButton* frmEdit::BrowseButton(const char* name, const std::function<void()>& click) {
    auto* button = new QPushButton(Latin(kBrowseCaption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(BoldFont(kBrowsePoints));
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

// The button writes to the state and not to the field; Paste then calls ShowState to make the new
// text visible.
QPushButton* frmEdit::PasteButton(const char* name, sched::EditTextBox& box) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(PasteIcon());
    button->setToolTip(QStringLiteral("Paste"));
    connect(button, &QPushButton::clicked, this, [this, &box] { Paste(box); });
    return button;
}

// The helpers create widgets as children of the window. Adding them to the page's layout makes
// them children of the page, so ShowPage hides or shows them with it.
void frmEdit::BuildTaskPage() {
    QVBoxLayout* column = PageColumn(fraTask_);
    AddLabelled(column, Label("Scheduled Task Name"), Text(c_.txtScheduleName, "txtScheduleName", true));
    AddLabelled(column, Label("Run"), Text(c_.txtRunSchedule, "txtRunSchedule", true),
                BrowseButton("cmdBrowseTask", [this] { BrowseProgram(c_.txtRunSchedule); }));
    // The field itself is kept for the browse button, because a parameter path goes in at the
    // selection, whereas a program path replaces the whole text.
    EditBox* parameters = Text(c_.txtParamSchedule, "txtParamSchedule", true);
    AddLabelled(column, Label("Parameters: [Optional]"), parameters,
                BrowseButton("cmdBrowseParamTask", [this, parameters] { BrowseParameter(*parameters); }));
    column->addStretch();
}

void frmEdit::BuildEventPage() {
    QVBoxLayout* column = PageColumn(fraEvent_);
    AddLabelled(column, Label("Event Task Name:"), Text(c_.txtEventName, "txtEventName", true));
    QLabel* lblDDE = Label("Event Trigger Address:");
    lblDDE->setObjectName("lblDDE");
    // Only the enabled state of this label is tied to c_; its text is fixed.
    others_.push_back({&c_.lblDDE, lblDDE});
    AddLabelled(column, lblDDE, Text(c_.txtDDE, "txtDDE", true), PasteButton("cmdPaste", c_.txtDDE));
    AddLabelled(column, Label("Run"), Text(c_.txtRunEvent, "txtRunEvent", true),
                BrowseButton("cmdBrowseEvent", [this] { BrowseProgram(c_.txtRunEvent); }));
    EditBox* parameters = Text(c_.txtParamEvent, "txtParamEvent", true);
    AddLabelled(column, Label("Parameters: [Optional]"), parameters,
                BrowseButton("cmdbrowseParamsEvent", [this, parameters] { BrowseParameter(*parameters); }));
    column->addSpacing(jxqt::TwipsToPixels(60));
    column->addWidget(Check(c_.chkPriorityEvent, "chkPriorityEvent", "Use High Priority for this Task"));
    column->addStretch();
}

// Both variable lists depend on the application name: Load_DowntimeCombo works on them again
// whenever that name changes.
void frmEdit::BuildDowntimePage() {
    QVBoxLayout* column = PageColumn(fraDowntime_);
    AddLabelled(column, Label("Downtime Task Name:"), Text(c_.txtDowntimeName, "txtDowntimeName", true));
    AddLabelled(column, Label("JX Application Name:"), Text(c_.txtDowntimeJXT, "txtDowntimeJXT", true),
                BrowseButton("cmdbrowseTemplate", [this] { cmdbrowseTemplate_Click(); }));
    AddLabelled(column, Label("Event Trigger Address:"), Text(c_.txtDDEDowntime, "txtDDEDowntime", true),
                PasteButton("cmdPasteDowntime", c_.txtDDEDowntime));
    AddLabelled(column, Label("Variable to store Minutes Down:"), List(c_.cboDowntime, "cboDowntime"));
    // Passes false, so entering this field does not select its content, unlike the other text
    // fields of the window.
    AddLabelled(column, Label("Address Value to indicate the Process is not Down:"),
                Text(c_.txtRunValue, "txtRunValue", false));
    AddLabelled(column, Label("Trigger Acknowledgement Address:  [Optional]"),
                Text(c_.txtAckDDE, "txtAckDDE", true), PasteButton("cmdAckDDE", c_.txtAckDDE));
    AddLabelled(column, Label("Variable to store Trigger Value:  [Optional]"),
                List(c_.cboTrigger, "cboTrigger"));
    column->addWidget(
        Check(c_.chkPriorityDowntime, "chkPriorityDowntime", "Use High Priority for this Task"));
    column->addStretch();
}

void frmEdit::BuildSchedulePage() {
    auto* column = new QVBoxLayout(fraSchedule_);
    column->setContentsMargins(jxqt::TwipsToPixels(100), jxqt::TwipsToPixels(60), jxqt::TwipsToPixels(100),
                               jxqt::TwipsToPixels(60));
    auto* times = new QGridLayout;
    times->addWidget(Label("Start Time"), 0, 0);
    times->addWidget(Picker(c_.txtStartTime, "txtStartTime", false), 0, 1);
    // Spans two columns, because the interval row below needs them separately for "OR" and the
    // daily box.
    times->addWidget(Label("Daily Start Time [hh:mm:ss]"), 0, 2, 1, 2);
    times->addWidget(Label("End Time"), 1, 0);
    times->addWidget(Picker(c_.txtEndTime, "txtEndTime", false), 1, 1);
    times->addWidget(Label("Daily End Time [hh:mm:ss]"), 1, 2, 1, 2);
    times->addWidget(Label("Interval"), 2, 0);
    times->addWidget(Picker(c_.txtInterval, "txtInterval", false), 2, 1);
    times->addWidget(Label("OR"), 2, 2);
    times->addWidget(Check(c_.chkDaily, "chkDaily", "Run Once Daily"), 2, 3);
    times->setColumnStretch(3, 1);
    column->addLayout(times);
    auto* frmDays = new QGroupBox(QStringLiteral("Select Days to Run Task"), this);
    frmDays->setObjectName("frmDays");
    frmDays->setFont(BoldFont(kBoldPoints));
    auto* days = new QHBoxLayout(frmDays);
    constexpr const char* kDayCaptions[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Monday first, Sunday last; each box keeps its weekday number.
    for (int16_t day : {2, 3, 4, 5, 6, 7, 1}) {
        // The weekday number runs from 1 for Sunday, so day 2 becomes "chkWeekdays2" with caption
        // index 1, "Mon". The name must be kept, as cmdOK_Click looks controls up by name.
        const std::string name = "chkWeekdays" + std::to_string(day);
        days->addWidget(Check(c_.chkWeekdays(day), name.c_str(), kDayCaptions[day - 1]));
    }
    column->addWidget(frmDays);
    column->addWidget(Check(c_.chkDates, "chkDates", "Use Date Ranges"));
    auto* dates = new QGridLayout;
    // The two date captions are bordered and keep the window's own font.
    for (int row = 0; row < 2; ++row) {
        auto* caption =
            new QLabel(row == 0 ? QStringLiteral("Start Date") : QStringLiteral("End Date"), this);
        caption->setFrameShape(QFrame::Box);
        dates->addWidget(caption, row, 0);
    }
    dates->addWidget(Picker(c_.txtStartDate, "txtStartDate", true), 0, 1);
    dates->addWidget(Picker(c_.txtEndDate, "txtEndDate", true), 1, 1);
    dates->setColumnStretch(2, 1);
    column->addLayout(dates);
    column->addStretch();
}

void frmEdit::BuildOptionsPage() {
    QVBoxLayout* column = PageColumn(fraOptions_);
    column->addWidget(Check(c_.chkRunCondition, "chkRunCondition", "Use Run Condition"));
    auto* fraCondition = new QGroupBox(QStringLiteral("Address of Conditional Value (DDE/OPC)"), this);
    fraCondition->setObjectName("fraCondition");
    fraCondition->setFont(BoldFont(kBoldPoints));
    // Disabling the group box also disables everything inside it, whatever the state of the single
    // controls.
    others_.push_back({&c_.fraCondition, fraCondition});
    auto* inner = new QVBoxLayout(fraCondition);
    auto* address = new QHBoxLayout;
    EditBox* txtConditionAddress = Text(c_.txtConditionAddress, "txtConditionAddress", true, false);
    txtConditionAddress->setFont(font());
    address->addWidget(txtConditionAddress, 1);
    address->addWidget(PasteButton("cmdPasteCondition", c_.txtConditionAddress));
    inner->addLayout(address);
    QLabel* lblcondition = Label("Condition", fraCondition);
    lblcondition->setObjectName("lblcondition");
    others_.push_back({&c_.lblcondition, lblcondition});
    QLabel* lblValue = Label("Value", fraCondition);
    lblValue->setObjectName("lblValue");
    others_.push_back({&c_.lblValue, lblValue});
    auto* test = new QGridLayout;
    test->addWidget(lblcondition, 0, 0);
    test->addWidget(List(c_.cboCondition, "cboCondition"), 1, 0);
    test->addWidget(lblValue, 0, 1);
    test->addWidget(Text(c_.txtConditionValue, "txtConditionValue", true), 1, 1);
    inner->addLayout(test);
    column->addWidget(fraCondition);
    auto* modes = new QGridLayout;
    modes->addWidget(Label("Run Mode"), 0, 0);
    modes->addWidget(List(c_.cboRunMode, "cboRunMode"), 1, 0);
    modes->addWidget(Label("Show Option"), 0, 1);
    modes->addWidget(List(c_.cboShowOption, "cboShowOption"), 1, 1);
    column->addLayout(modes);
    AddLabelled(column, Label("Comments: [Optional]"), Text(c_.txtcomments, "txtcomments", true));
    column->addStretch();
}

// The buttons belong to no layout: they get their size here and their place in ArrangeControls.
void frmEdit::BuildButtons() {
    cmdHelpEdit_ = new QPushButton(QStringLiteral("Help"), this);
    cmdHelpEdit_->setObjectName("cmdHelpEdit");
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName("cmdCancel");
    for (QPushButton* button : {cmdHelpEdit_, cmdOK_, cmdCancel_})
        button->resize(jxqt::TwipsToPixels(kFrmEditButtonWidth), jxqt::TwipsToPixels(kFrmEditButtonHeight));
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Connects states that depend on each other. The handlers change only c_, and a call to ShowState
// then carries the result to the widgets.
void frmEdit::InstallHandlers() {
    c_.chkDates.Click = [this] {
        const int16_t value = c_.chkDates.Value();
        // A greyed box leaves the two date pickers as they are.
        if (value == kChecked || value == kUnchecked) {
            c_.txtStartDate.Enabled = value == kChecked;
            c_.txtEndDate.Enabled = value == kChecked;
        }
        ShowState();
    };
    c_.chkRunCondition.Click = [this] {
        // Here a greyed box counts as off, unlike in the date handler above.
        const bool on = c_.chkRunCondition.Value() == kChecked;
        // A braced list needs one element type, hence the casts to the common base.
        for (sched::EditControl* control : {static_cast<sched::EditControl*>(&c_.cboCondition),
                                            static_cast<sched::EditControl*>(&c_.txtConditionValue),
                                            static_cast<sched::EditControl*>(&c_.txtConditionAddress),
                                            &c_.fraCondition, &c_.lblValue, &c_.lblcondition}) {
            control->Enabled = on;
        }
        ShowState();
    };
    // Runs on each change of the name, whether it is typed or set by code.
    c_.txtDowntimeJXT.Change = [this] { Load_DowntimeCombo(); };
}

// Copies each bound state to its widget: text, tick, list, date or time, and whether it is
// enabled. Call it after code has changed c_, since the widgets do not follow by themselves.
void frmEdit::ShowState() {
    // A control's own change signal would write back what is being shown.
    if (showing_) return;
    showing_ = true;
    for (const TextBinding& t : texts_) {
        const QSignalBlocker hold(t.box);
        const QString text = jxqt::FromAnsi(t.state->Text());
        // Setting the text moves the cursor to the end, so an unchanged field is left alone;
        // otherwise typing in the middle of a text would jump.
        if (t.box->text() != text) t.box->setText(text);
        t.box->setEnabled(t.state->Enabled);
    }
    for (const CheckBinding& b : checks_) {
        const QSignalBlocker hold(b.box);
        const int16_t value = b.state->Value();
        // The third state is allowed only while it is shown, for a value that is neither 0 nor 1.
        b.box->setTristate(value != kChecked && value != kUnchecked);
        b.box->setCheckState(value == kChecked     ? Qt::Checked
                             : value == kUnchecked ? Qt::Unchecked
                                                   : Qt::PartiallyChecked);
        b.box->setEnabled(b.state->Enabled);
    }
    for (const ListBinding& l : lists_) {
        // Without this, clearing the box below would send index -1 and wipe the ListIndex about to
        // be shown.
        const QSignalBlocker hold(l.box);
        QStringList entries;
        for (const std::string& entry : l.state->List) entries << jxqt::FromAnsi(entry);
        QStringList shown;
        for (int i = 0; i < l.box->count(); ++i) shown << l.box->itemText(i);
        // The entries are replaced only when they differ, so a list is not rebuilt at each
        // keystroke elsewhere.
        if (shown != entries) {
            l.box->clear();
            l.box->addItems(entries);
        }
        // An index past the end shows nothing selected: with three entries, ListIndex 5 becomes
        // -1, while the state keeps its 5.
        l.box->setCurrentIndex(l.state->ListIndex < l.box->count() ? l.state->ListIndex : -1);
        l.box->setEnabled(l.state->Enabled);
    }
    for (const PickerBinding& p : pickers_) {
        const QSignalBlocker hold(p.box);
        if (p.isDate) {
            p.box->setDate(DateOf(p.state->Value));
        } else {
            p.box->setTime(TimeOf(p.state->Value));
        }
        p.box->setEnabled(p.state->Enabled);
    }
    for (const EnabledBinding& o : others_) o.widget->setEnabled(o.state->Enabled);
    showing_ = false;
}

void frmEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A minimized window has no useful size to lay out for.
    if (!Loading && !isMinimized()) ArrangeControls();
}

// Places tabs, buttons and pages from the window's size in twips. At 6600 by 6000, OK starts at
// 4000 and Cancel at 5300, each 1200 wide, which leaves 100 between them and 100 at the right. The
// buttons start at 5575 and the pages end at 400 + 5100 = 5500, just above them.
void frmEdit::ArrangeControls() {
    const double w = jxqt::PixelsToTwips(width());
    const double h = jxqt::PixelsToTwips(height());
    tbsEdit_->setGeometry(jxqt::TwipsToPixels(100), jxqt::TwipsToPixels(100), jxqt::TwipsToPixels(w - 200),
                          jxqt::TwipsToPixels(300));
    // A third of the bar less 150: 6400 - 150 = 6250 gives 2083 for each tab.
    const double tabWidth = vb::RoundHalfEven((jxqt::PixelsToTwips(tbsEdit_->width()) - 150) / 3);
    tbsEdit_->setStyleSheet(
        QStringLiteral("QTabBar::tab { width: %1px; }").arg(jxqt::TwipsToPixels(tabWidth)));
    cmdOK_->move(jxqt::TwipsToPixels(w - 2600), jxqt::TwipsToPixels(h - 425));
    cmdCancel_->move(jxqt::TwipsToPixels(w - 1300), jxqt::TwipsToPixels(h - 425));
    cmdHelpEdit_->move(jxqt::TwipsToPixels(100), jxqt::TwipsToPixels(h - 425));
    for (QFrame* page : {fraTask_, fraEvent_, fraDowntime_, fraSchedule_, fraOptions_}) {
        page->setGeometry(jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(400), jxqt::TwipsToPixels(w - 100),
                          jxqt::TwipsToPixels(h - 900));
    }
}

// Leaves exactly one page visible. The pages lie on top of each other, so the others are hidden
// first. The rectangle is the same as in ArrangeControls, and the two must be changed together.
void frmEdit::ShowPage(QFrame* page) {
    for (QFrame* other : {fraTask_, fraEvent_, fraDowntime_, fraSchedule_, fraOptions_}) {
        if (other != page) other->hide();
    }
    const double w = jxqt::PixelsToTwips(width());
    const double h = jxqt::PixelsToTwips(height());
    page->setGeometry(jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(400), jxqt::TwipsToPixels(w - 100),
                      jxqt::TwipsToPixels(h - 900));
    page->show();
}

namespace {

// Changes the first two tabs and the window title, and leaves the selected tab as it is.
void SetCaptions(QWidget& window, QTabBar& tabs, const PageCaptions& captions) {
    tabs.setTabText(0, Latin(captions.tab1));
    tabs.setTabText(1, Latin(captions.tab2));
    window.setWindowTitle(Latin(captions.window));
}

}  // namespace

void frmEdit::Load_TaskDetail() {
    ShowPage(fraTask_);
    SetCaptions(*this, *tbsEdit_, kTaskCaptions);
}

void frmEdit::Load_EventDetail() {
    ShowPage(fraEvent_);
    SetCaptions(*this, *tbsEdit_, kEventCaptions);
}

void frmEdit::Load_DowntimeDetail() {
    ShowPage(fraDowntime_);
    SetCaptions(*this, *tbsEdit_, kDowntimeCaptions);
}

// Sets no captions: those of the last detail page stay.
void frmEdit::Load_Schedule() {
    ShowPage(fraSchedule_);
}

void frmEdit::Load_Options() {
    ShowPage(fraOptions_);
}

// Opens the editor for a plain task, not the Schedule page. Exactly one of the three mode flags is
// true afterwards, which tbsEdit_Click relies on. The tab bar is not moved; SelectFirstTab does
// that.
void frmEdit::ShowSchedule() {
    ScheduleMode = true;
    EventMode = false;
    DowntimeMode = false;
    Load_TaskDetail();
}

void frmEdit::ShowEvent() {
    ScheduleMode = false;
    EventMode = true;
    DowntimeMode = false;
    Load_EventDetail();
}

void frmEdit::ShowDowntime() {
    ScheduleMode = false;
    EventMode = false;
    DowntimeMode = true;
    Load_DowntimeDetail();
}

void frmEdit::SelectFirstTab() {
    SelectTab(1);
}

// Takes a tab number from 1, so 2 selects the bar's index 1.
void frmEdit::SelectTab(int index) {
    {
        const QSignalBlocker hold(tbsEdit_);
        tbsEdit_->setCurrentIndex(index - 1);
    }
    // Called directly, so the right page comes up even when the tab was already current, for
    // example after a change of mode.
    tbsEdit_Click();
}

void frmEdit::tbsEdit_Click() {
    switch (tbsEdit_->currentIndex() + 1) {
        case 1:
            // At most one of these applies once a mode has been set.
            if (ScheduleMode) Load_TaskDetail();
            if (EventMode) Load_EventDetail();
            if (DowntimeMode) Load_DowntimeDetail();
            break;
        case 2: Load_Schedule(); break;
        case 3: Load_Options(); break;
        default: break;
    }
}

// Shows the window without waiting for it to close. A non-null owner must have been a QWidget
// pointer when it became void*, as the cast cannot check that.
void frmEdit::ShowModeless(void* owner) {
    // The caller may have filled c_ since the last time it was shown.
    ShowState();
    if (auto* window = static_cast<QWidget*>(owner)) {
        // Passing the flags keeps it a separate tool window; without them it would be embedded in
        // the new parent. A change of parent also hides it, so show() has to follow.
        if (parentWidget() != window) setParent(window, windowFlags());
        move(window->geometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

// A link on the clipboard is stored with "DDE:" before it, and the clipboard is then cleared, so a
// second paste does not find it again. Without a link the clipboard's text is taken as it is and
// left there.
void frmEdit::Paste(sched::EditTextBox& box) {
    if (const std::optional<std::string> link = jxqt::ClipboardLink()) {
        box.setText(kLinkPrefix + *link);
        jxqt::ClearClipboard();
    } else {
        box.setText(jxqt::ClipboardText());
    }
    ShowState();
}

void frmEdit::BrowseProgram(sched::EditTextBox& box) {
    const sched::FileDialogResult chosen = sched::ShowOpen(
        static_cast<uint64_t>(winId()), kProgramTitle, files::ProgramDirectory(), kProgramFilter, "", true);
    // Cancelling leaves the field untouched.
    if (chosen.Cancelled) return;
    box.setText(sched::FirstChosenPath(chosen));
    ShowState();
}

// Puts the path in place of the selection, so parameters typed before stay. It needs no ShowState:
// the field's own change signal writes the new text to the state.
void frmEdit::BrowseParameter(EditBox& box) {
    const sched::FileDialogResult chosen =
        sched::ShowOpen(static_cast<uint64_t>(winId()), kParameterTitle, files::ProgramDirectory(),
                        kParameterFilter, "", true);
    if (chosen.Cancelled) return;
    box.ReplaceSelection(jxqt::FromAnsi(sched::FirstChosenPath(chosen)));
}

// Hides the editor while a template is chosen. Each way through, whether nothing is chosen, the
// template is refused or it is accepted, reaches show() at the end.
void frmEdit::cmdbrowseTemplate_Click() {
    hide();
    const std::string chosen = chooseTemplate(files::ProgramDirectory());
    if (!chosen.empty()) {
        if (sched::IsDowntimeTemplate(chosen)) {
            c_.txtDowntimeJXT.setText(chosen);
            // Called in addition to the Change handler, so the lists are loaded again even when
            // the same template is picked twice.
            Load_DowntimeCombo();
        } else {
            ui::MsgBox(sched::kInvalidTemplateMessage, ui::vbOKOnly);
        }
    }
    show();
    ui::DoEvents();
}

void frmEdit::Load_DowntimeCombo() {
    // Qualified, because this method hides the free function of the same name. That one changes c_
    // only, so ShowState must follow.
    sched::Load_DowntimeCombo(c_);
    ShowState();
}

// Closes only when the save is accepted. On a refusal the window stays open with everything the
// user has entered.
void frmEdit::cmdOK_Click() {
    const std::optional<sched::EditRefusal> refusal =
        sched::SaveTaskEditor(scheduler_, grid_, c_, static_cast<QWidget*>(this));
    if (!refusal) {
        close();
        return;
    }
    // The tab comes first, since a control on a hidden page cannot take the focus.
    SelectTab(refusal->tab);
    // The refusal names its control by object name, so the names given in the Build methods must
    // match those used by SaveTaskEditor. A name that is not found just leaves the focus where it
    // is.
    if (auto* control = findChild<QWidget*>(QString::fromStdString(refusal->focus))) control->setFocus();
}

void frmEdit::cmdCancel_Click() {
    // An abandoned copy must not leave the flag raised for the next edit.
    scheduler_.flags.IsCopy = false;
    close();
}

}  // namespace sched::qt
