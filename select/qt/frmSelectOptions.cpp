// The Options tab (shifts, day, week and year starts, the screen after loading, empty variables)
// and the Report tab (header and footer with the token menu, type, options, statistics).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/vb/DateTime.h"
#include "repository/StatDefinitions.h"
#include "select/WizardLists.h"
#include "select/qt/OrderArrows.h"
#include "select/qt/WizardWidgets.h"
#include "select/qt/frmSelect.h"

namespace jxselect::qt {
namespace {

// Pixels between a button's caption and its edge, and between the buttons and the list.
constexpr int kCaptionMargin = 4;

using namespace wizard_widgets;
using Box = ViewWizard::ReportBox;

// The pixels `list` lacks to show the longest statistic's name without scrolling sideways, in
// this platform's font.
int StatsListShortfall(QListWidget& list) {
    // The blocker matters because the list's itemChanged handler is already connected when
    // BuildReportTab calls this. Setting the check state of a temporary item would run that
    // handler with row 0 and could untick the first statistic in the model.
    const QSignalBlocker quiet(&list);
    const auto checkedWidth = [&list](const char* text) {
        auto* item = new QListWidgetItem(QString::fromLatin1(text), &list);
        // The item needs the check box flag and a check state, because the size hint includes room
        // for the box only then.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        const int width = list.sizeHintForIndex(list.indexFromItem(item)).width();
        // Deleting a QListWidgetItem also takes it out of its list, so the list is left with the
        // rows it had before the measurement.
        delete item;
        return width;
    };
    int widest = 0;
// The definitions list expands this once per statistic. Only the description is used, since that
// is the text being measured.
#define JX_STAT_WIDTH(name, code, abbreviation, description, visible, type) \
    widest = std::max(widest, checkedWidth(description));
    JX_STAT_DEFINITIONS(JX_STAT_WIDTH)
#undef JX_STAT_WIDTH
    const int need = widest + 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width();
    // A list 200 pixels wide that needs 230 gives 30. A list that is already wide enough gives 0,
    // and BuildReportTab then leaves the layout alone.
    return std::max(0, need - list.width());
}

// Moves the parts of `frame` that stand right of its text boxes by `dx`, and widens the rest.
void Widen(QWidget& frame, int dx) {
    // A negative dx narrows the frame, which is how BuildReportTab uses it. With dx = -20 a frame
    // 300 wide becomes 280, its text box loses 20 and its Insert button moves 20 to the left at
    // its old size. Frames without push buttons only have their contents resized.
    frame.resize(frame.width() + dx, frame.height());
    // Only direct children are touched. The scroll bars and viewport inside a text box are placed
    // by the box itself when it is resized.
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QPushButton*>(child))
            child->move(child->x() + dx, child->y());
        else
            child->resize(child->width() + dx, child->height());
    }
}

// One row of the Report Options frame. `check` is both the index into reportChecks_ and the
// argument to the model, so the order of the table decides only where the boxes stand.
struct CheckEntry {
    ViewWizard::ReportCheck check;
    const char* name;
    const char* caption;
};
// Top to bottom.
constexpr std::array<CheckEntry, ViewWizard::kReportChecks> kReportCheckBoxes = {{
    {ViewWizard::IncludeDetails, "chkIncludeDetails", "Include Detail Records"},
    {ViewWizard::IncludeStatistics, "chkIncludeStatistics", "Include Statistics"},
    {ViewWizard::IncludeFilter, "chkIncludeFilter", "Include Filter Parameters"},
    {ViewWizard::NumericOnly, "chkNumericOnly", "Include Chartable Variables Only"},
    {ViewWizard::IncludeColumns, "chkIncludeColumns", "Include Column Headers"},
}};

// The model keeps a text box's lines as the system writes them, ending in CR LF.
std::string ModelText(const QString& shown) {
    // Each line feed gets a carriage return in front, so "a\nb" with 3 characters becomes 4 bytes.
    // The input must have bare line feeds, as toPlainText delivers them; a carriage return already
    // there would be doubled.
    std::string text = jxqt::ToAnsi(shown);
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The reverse of ModelText. Every carriage return is dropped, so positions in the two forms differ
// by one for each line break before them, which is why carets go through the two functions below.
QString ShownText(const std::string& model) {
    QString shown = Q(model);
    shown.remove('\r');
    return shown;
}

// Converts the text before the caret and takes its length, so added carriage returns are counted.
// In "ab\ncd" the caret at 4 has "ab\nc" before it, which is "ab\r\nc" in the model, giving 5.
size_t ModelPosition(const QString& shown, int position) {
    return ModelText(shown.left(position)).size();
}

// The way back from ModelPosition: model offset 5 in "ab\r\ncd" gives 4. An offset past the end is
// cut to the end of the text, and one between CR and LF lands in front of the line break.
int ShownPosition(const std::string& model, size_t position) {
    return static_cast<int>(ShownText(model.substr(0, std::min(position, model.size()))).size());
}

}  // namespace

// Creates and wires the controls but sets none of the model's values; RefreshOptions does that.
// The entries of the combo boxes are fixed here, and their zero-based positions go to the model
// unchanged, so the order in which they are added matters.
void frmSelect::BuildOptionsTab(QWidget* tab) {
    Make<QLabel>(tab, "lblShifts", 240, 390, 1140, 255, "Shifts are");
    txtShiftDuration_ = Make<QLineEdit>(tab, "txtShiftDuration", 1440, 360, 735, 315);
    txtShiftDuration_->setAlignment(Qt::AlignCenter);
    txtShiftDuration_->setToolTip("Enter the length of a Shift in hours");
    Make<QLabel>(tab, "lblHours", 2280, 390, 735, 255, "Hours");
    Make<QLabel>(tab, "lblDayBegins", 240, 870, 1140, 255, "Day Begins");
    // The plus sign is only a first caption. RefreshOptions replaces it with the one the model
    // gives.
    cmdPlusMinus_ =
        MakeButton(tab, "cmdPlusMinus", "+", "Click to change the start of day to before or after midnight",
                   1440, 840, 315, 315);
    txtShiftStart_ = MakeTimePicker(
        tab, "txtShiftStart", "Enter the time of day that a Day begins at (hh:mm:ss)", 1800, 840, 1215, 315);
    Make<QLabel>(tab, "lblWeekBegins", 240, 1350, 1140, 255, "Week Begins");
    cboWeekDays_ = Make<QComboBox>(tab, "cboWeekDays", 1440, 1320, 2055, 315);
    cboWeekDays_->setToolTip("Select which day your week begins on");
    // Day 1 is Sunday because the week is told to start there, so index 0 in the box means Sunday
    // and index 6 Saturday.
    for (int day = 1; day <= 7; ++day) cboWeekDays_->addItem(Q(vb::WeekdayName(day, false, vb::vbSunday)));
    Make<QLabel>(tab, "lblYearBegins", 240, 1830, 1140, 255, "Year Begins");
    cboYearBegins_ = Make<QComboBox>(tab, "cboYearBegins", 1440, 1800, 2055, 315);
    cboYearBegins_->setToolTip("Select which month your year begins on");
    for (int month = 1; month <= 12; ++month) cboYearBegins_->addItem(Q(vb::MonthName(month) + " 1"));
    auto* screen =
        Make<QGroupBox>(tab, "fraReturnScreen", 240, 2400, 3615, 855, "Screen to go to after loading View");
    cboReturnScreen_ = Make<QComboBox>(screen, "cboReturnScreen", 120, 360, 3375, 315);
    // The position in kReturnScreens is the index passed to SelectReturnScreen, so reordering that
    // table changes what a choice means here.
    for (const ScreenEntry& entry : kReturnScreens) cboReturnScreen_->addItem(Q(entry.text));
    chkExcludeEmpty_ =
        Make<QCheckBox>(tab, "chkExcludeEmpty", 240, 3480, 3615, 315, "Exclude variables with no data");

    // textEdited is raised by typing and not by setText, so showing the model's text in
    // RefreshOptions does not come back here. The activated and clicked signals used below are
    // likewise limited to the user's actions.
    connect(txtShiftDuration_, &QLineEdit::textEdited, this, [this](const QString& text) {
        Handle([&] { Wizard().SetShiftDurationText(jxqt::ToAnsi(text)); });
    });
    connect(cmdPlusMinus_, &QPushButton::clicked, this,
            [this] { Handle([&] { Wizard().ClickPlusMinus(); }); });
    // Unlike the other signals on this tab, timeChanged is also raised when the program sets the
    // time. RefreshOptions therefore has to block it.
    connect(txtShiftStart_, &QTimeEdit::timeChanged, this,
            [this](const QTime& time) { Handle([&] { Wizard().SetShiftStart(DayFraction(time)); }); });
    connect(cboWeekDays_, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectWeekDays(i); }); });
    connect(cboYearBegins_, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectYearBegins(i); }); });
    connect(cboReturnScreen_, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectReturnScreen(i); }); });
    connect(chkExcludeEmpty_, &QCheckBox::clicked, this,
            [this](bool on) { Handle([&] { Wizard().SetExcludeEmpty(on ? 1 : 0); }); });
}

void frmSelect::RefreshOptions() {
    const ViewWizard& w = Wizard();
    ShowText(txtShiftDuration_, w.ShiftDurationText());
    cmdPlusMinus_->setText(Q(w.PlusMinusCaption()));
    // The time is compared in the form the editor shows and set only when it differs, so an editor
    // the user is typing in is left alone. The blocker keeps the new time from being sent back
    // through SetShiftStart.
    if (txtShiftStart_->time() != TimeOfDay(w.ShiftStart())) {
        QSignalBlocker block(txtShiftStart_);
        txtShiftStart_->setTime(TimeOfDay(w.ShiftStart()));
    }
    ShowIndex(cboWeekDays_, w.WeekDays());
    ShowIndex(cboYearBegins_, w.YearBegins());
    ShowIndex(cboReturnScreen_, w.ReturnScreenPosition());
    chkExcludeEmpty_->setChecked(w.ExcludeEmpty() != 0);
}

// The order of the steps matters towards the end: the buttons are widened first, then the list is
// narrowed to clear them, and only then is the list's shortfall measured and space taken from the
// frames on the left.
void frmSelect::BuildReportTab(QWidget* tab) {
    // Builds the frame, text box and Insert button for either the header or the footer. The
    // connected handlers copy `box`, because they outlive this local function and its arguments.
    const auto textFrame = [&](const char* frameName, const char* caption, const char* boxName,
                               const char* buttonName, double top, Box box) {
        auto* frame = Make<QGroupBox>(tab, frameName, 120, top, 4455, 1515, caption);
        auto* text = Make<QPlainTextEdit>(frame, boxName, 120, 240, 3375, 1155);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QPushButton* insert = MakeButton(frame, buttonName, "Insert", "", 3600, 240, 735, 345);
        connect(text, &QPlainTextEdit::textChanged, this, [this, box] { ReportTextEdited(box); });
        // Caret moves go to the same handler as edits, so the model's selection stays in step even
        // when the text does not change.
        connect(text, &QPlainTextEdit::cursorPositionChanged, this, [this, box] { ReportTextEdited(box); });
        connect(insert, &QPushButton::clicked, this, [this, box, insert] { ShowTokenMenu(box, insert); });
        return text;
    };
    txtReportHeader_ =
        textFrame("fraReportHeader", "Report Header", "txtReportHeader", "cmdInsertHeader", 60, Box::Header);
    txtReportFooter_ = textFrame("fraReportFooter", "Report Footer", "txtReportFooter", "cmdInsertFooter",
                                 1620, Box::Footer);
    auto* type = Make<QGroupBox>(tab, "fraReportType", 120, 3180, 4455, 735, "Report Type");
    cboReportType_ = Make<QComboBox>(type, "cboReportType", 120, 300, 4215, 315);
    for (std::string_view entry : kReportTypes) cboReportType_->addItem(Q(entry));
    connect(cboReportType_, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectReportType(i); }); });
    auto* options = Make<QGroupBox>(tab, "fraReportOptions", 120, 3960, 4455, 1605, "Report Options");
    for (size_t i = 0; i < kReportCheckBoxes.size(); ++i) {
        const CheckEntry& entry = kReportCheckBoxes[i];
        // The boxes are stacked 255 apart from 300 down: the fifth one starts at 300 + 4 * 255 =
        // 1320 and ends at 1575, inside the frame's height of 1605.
        QCheckBox* check = Make<QCheckBox>(options, entry.name, 120, 300 + 255.0 * static_cast<double>(i),
                                           4215, 255, entry.caption);
        // Stored by the model's identifier and not by the row, which is how RefreshReport looks it
        // up.
        reportChecks_[entry.check] = check;
        connect(check, &QCheckBox::clicked, this, [this, entry](bool on) {
            Handle([&] { Wizard().SetReportCheck(entry.check, on ? 1 : 0); });
        });
    }

    auto* stats = Make<QGroupBox>(tab, "fraReportStats", 4680, 60, 3180, 5505, "Reporting Statistics");
    lstReportStats_ = Make<QListWidget>(stats, "lstReportStats", 120, 240, 2535, 5130);
    // Also raised when the program changes the current row, and with -1 when no row is current.
    connect(lstReportStats_, &QListWidget::currentRowChanged, this,
            [this](int row) { Handle([&] { Wizard().ClickReportStat(row); }); });
    // itemChanged reports a change to an item's text or flags as well as its tick, so
    // RefreshReport blocks the list while it rewrites the rows. Row and tick are read before
    // Handle, because a refresh may clear the list and delete the item.
    connect(lstReportStats_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = lstReportStats_->row(item);
        const bool checked = item->checkState() == Qt::Checked;
        Handle([&] {
            std::vector<ViewWizard::ReportStatEntry>& entries = Wizard().ReportStats();
            if (row >= 0 && row < static_cast<int>(entries.size()))
                entries[static_cast<size_t>(row)].checked = checked;
        });
    });
    QPushButton* all = MakeButton(stats, "cmdSelectAll", "All", "", 2700, 240, 420, 345);
    QPushButton* none = MakeButton(stats, "cmdSelectNone", "None", "", 2700, 5025, 420, 345);
    // The captions are wider in this platform's fonts than the buttons: the buttons widen to the
    // left, keeping their right edge, and the list gives way.
    for (QPushButton* button : {all, none}) {
        // Widths are in pixels here. A caption of 30 needs 30 + 2 * 4 = 38; a button that is
        // already that wide keeps its size.
        const int caption = button->fontMetrics().horizontalAdvance(button->text()) + 2 * kCaptionMargin;
        if (caption <= button->width()) continue;
        const int right = button->geometry().right();
        // QRect::right() is x + width - 1, hence the + 1. A button at x = 180 and 28 wide has its
        // right edge at 207; widened to 38 it starts at 207 - 38 + 1 = 170 and still ends at 207.
        button->setGeometry(right - caption + 1, button->y(), caption, button->height());
    }
    // The wider of the two buttons sets the limit, as it reaches furthest left. With its left edge
    // at 170 the limit is 166, and a list at x = 8 becomes 158 wide. The list is never widened at
    // this step.
    const int listRight = std::min(all->x(), none->x()) - kCaptionMargin;
    if (lstReportStats_->geometry().right() > listRight)
        lstReportStats_->resize(listRight - lstReportStats_->x(), lstReportStats_->height());
    connect(all, &QPushButton::clicked, this, [this] { Handle([&] { Wizard().ClickSelectAll(); }); });
    connect(none, &QPushButton::clicked, this, [this] { Handle([&] { Wizard().ClickSelectNone(); }); });
    cmdStatsUpDown_ = Make<OrderArrows>(stats, "cmdStatsUpDown", 2790, 720, 255, 735, Qt::Vertical);
    OrderLabel(stats, "lblStatsOrder", 2790, 1500, 3360);
    // The member pointers tell the helper which model methods serve the press, the tick, the
    // release and the repeat of these arrows. The Variables tab uses the same helper for its
    // column arrows.
    tmrStatsUpDown_ = RepeatWhileHeld(cmdStatsUpDown_, "tmrStatsUpDown",
                                      {&ViewWizard::PressStatsUpDown, &ViewWizard::TickStatsUpDown,
                                       &ViewWizard::ReleaseStatsUpDown, &ViewWizard::StatsUpDownRepeat});
    // The list is as wide as the statistics' names need; the frames on its left give way.
    if (const int shortfall = StatsListShortfall(*lstReportStats_); shortfall > 0) {
        // These names must match the ones the frames were made with above, since findChild returns
        // null for a name it does not find.
        for (const char* name : {"fraReportHeader", "fraReportFooter", "fraReportType", "fraReportOptions"})
            Widen(*tab->findChild<QWidget*>(name), -shortfall);
        // With a shortfall of 20 the frame starts 20 further left and is made 20 wider, so its
        // right edge stays put. Its children move 20 to the right inside it and thus keep their
        // place on the tab, while the list keeps its x and takes up the space gained.
        stats->move(stats->x() - shortfall, stats->y());
        for (QWidget* child : stats->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != lstReportStats_) child->move(child->x() + shortfall, child->y());
        stats->resize(stats->width() + shortfall, stats->height());
        lstReportStats_->resize(lstReportStats_->width() + shortfall, lstReportStats_->height());
    }

    // The form is the menu's parent and deletes it. Header and footer share this one menu.
    mnuPopup_ = new QMenu(this);
    mnuPopup_->setObjectName("mnuPopup");
    for (size_t i = 0; i < kReportTokens.size(); ++i) {
        QAction* action = mnuPopup_->addAction(Q(kReportTokens[i].caption));
        action->setObjectName(Q(kReportTokens[i].name));
        // The action knows only the token's index; the box it goes to was given to the model by
        // ShowTokenMenu. The focus then returns to the box the model names, unless the step closed
        // the flow.
        connect(action, &QAction::triggered, this, [this, i] {
            Handle([&] { Wizard().ClickToken(static_cast<int>(i)); });
            if (flow_->Closed()) return;
            (Wizard().FocusedReportBox() == Box::Header ? txtReportHeader_ : txtReportFooter_)->setFocus();
        });
    }
}

void frmSelect::ShowTokenMenu(Box box, QPushButton* button) {
    // The model must learn the box before the menu opens, because the menu's actions do not carry
    // it.
    Handle([&] { Wizard().ClickInsert(box); });
    if (flow_->Closed()) return;
    // popup returns at once, and the choice arrives later through the action's triggered signal.
    // The menu opens at the button's lower left corner.
    mnuPopup_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void frmSelect::ReportTextEdited(Box box) {
    // Changes made while the form refreshes itself come from the model and must not be written
    // back to it.
    if (refreshing_) return;
    QPlainTextEdit* edit = box == Box::Header ? txtReportHeader_ : txtReportFooter_;
    const QString shown = edit->toPlainText();
    const QTextCursor cursor = edit->textCursor();
    // Both ends are turned into model offsets. Selecting "cd" in "ab\ncd" is 3 to 5 in the box and
    // 4 to 6 in the model, so the length passed on is 2.
    const size_t start = ModelPosition(shown, cursor.selectionStart());
    const size_t end = ModelPosition(shown, cursor.selectionEnd());
    Handle([&] {
        ViewWizard& w = Wizard();
        const std::string text = ModelText(shown);
        // The text is set only when it differs, so a mere caret move is not passed on as an edit.
        // The selection comes second because its offsets refer to the new text.
        if (w.ReportText(box).text != text) w.SetReportText(box, text);
        w.SelectReportText(box, start, end - start);
    });
}

void frmSelect::RefreshReport() {
    ViewWizard& w = Wizard();
    for (Box box : {Box::Header, Box::Footer}) {
        QPlainTextEdit* edit = box == Box::Header ? txtReportHeader_ : txtReportFooter_;
        const ViewWizard::TextBox& model = w.ReportText(box);
        QSignalBlocker block(edit);
        // setPlainText drops the undo history and resets the caret, so it runs only when the text
        // really differs. The comparison uses the model's line endings; otherwise a text with
        // several lines would look different each time.
        if (ModelText(edit->toPlainText()) != model.text) edit->setPlainText(ShownText(model.text));
        // textCursor returns a copy, so nothing shows until setTextCursor. The first setPosition
        // places the anchor at the start of the selection and the second moves only the caret to
        // its end; with a length of 0 both coincide.
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(ShownPosition(model.text, model.selStart));
        cursor.setPosition(ShownPosition(model.text, model.selStart + model.selLength),
                           QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
    ShowIndex(cboReportType_, w.ReportType());
    for (const CheckEntry& entry : kReportCheckBoxes)
        reportChecks_[entry.check]->setChecked(w.ReportCheckValue(entry.check) != 0);

    // Held to the end of the method. Without it, setText on a row that still shows its old tick
    // would raise itemChanged, and the handler could store that old tick in the model before the
    // new one is shown.
    QSignalBlocker block(lstReportStats_);
    const std::vector<ViewWizard::ReportStatEntry>& entries = w.ReportStats();
    // Rows are recreated only when their number changes, as on the first refresh. Otherwise the
    // existing items are rewritten in place, which leaves the scroll position alone.
    if (lstReportStats_->count() != static_cast<int>(entries.size())) {
        lstReportStats_->clear();
        for (size_t i = 0; i < entries.size(); ++i) lstReportStats_->addItem(QString());
    }
    // The list now has as many rows as there are entries, so the same index is valid in both.
    for (int i = 0; i < lstReportStats_->count(); ++i) {
        const ViewWizard::ReportStatEntry& entry = entries[static_cast<size_t>(i)];
        QListWidgetItem* item = lstReportStats_->item(i);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setText(Q(entry.text));
        item->setData(Qt::UserRole, entry.code);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    // Set after the rows exist, since clearing the list loses the current row. A value of -1
    // leaves none current.
    lstReportStats_->setCurrentRow(w.CurrentReportStat());
}

}  // namespace jxselect::qt
