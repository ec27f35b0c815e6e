// The Filtering tab: the From and To rows with their calendars, and the filter grid with its two
// floating editors.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "platform/qt/DropDown.h"
#include "platform/qt/grid/Grid.h"
#include "select/ViewState.h"
#include "select/WizardLists.h"
#include "select/qt/WizardWidgets.h"
#include "select/qt/frmPopCal.h"
#include "select/qt/frmSelect.h"

namespace jxselect::qt {
namespace {

using namespace wizard_widgets;

constexpr uint32_t kFirstAndBack = 0x00E0E0E0;
// The position is the grid column, and the bare column numbers 0 to 5 used further down mean these
// headings: 2 is the variable and 4 the value.
constexpr std::array<std::string_view, 6> kWhereHeadings = {"And/Or", " ( ",   "Variable",
                                                            "Cond.",  "Value", " ) "};
constexpr double kFromTop = 600, kToTop = 960, kRowHeight = 315;

// Offers the distinct values each time its list opens.
class ValueEditor : public QComboBox {
public:
    explicit ValueEditor(QWidget* parent) : QComboBox(parent) { setEditable(true); }
    // Must be set before the list is first opened, since calling an empty std::function throws.
    std::function<std::vector<std::string>()> choices;
    void showPopup() override {
        // Clearing and refilling the box changes its edit text, so the typed text is saved and put
        // back. Signals are blocked meanwhile, or editTextChanged would store the passing texts in
        // the filter row.
        const QString typed = currentText();
        {
            QSignalBlocker block(this);
            clear();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            for (const std::string& value : choices()) addItem(Q(value));
            QApplication::restoreOverrideCursor();
            setEditText(typed);
        }
        QComboBox::showPopup();
    }
};

// What differs between the From and To rows. The prefix goes into the object names: "Beg" gives
// "cboBegType", "txtBegDate" and "chkBegAmount".
struct RangeTexts {
    const char* prefix;
    std::string_view type, typeTip, calendarTip, checkTip, amountLabel, amountTip, unitsTip;
    double top;
};
constexpr RangeTexts kFromTexts = {"Beg",
                                   "From",
                                   "Select a From date criteria",
                                   "Display a popup calendar to select a From date",
                                   "Click to enable entering Forward information",
                                   "Fwd",
                                   "Enter a number of units to go forward",
                                   "Select the type of units to go forward",
                                   kFromTop};
constexpr RangeTexts kToTexts = {"End",
                                 "To",
                                 "Select a To date criteria",
                                 "Display a popup calendar to select a To date",
                                 "Click to enable entering Backward information",
                                 "Back",
                                 "Enter a number of units to go backward",
                                 "Select the type of units to go backward",
                                 kToTop};

// Appends without clearing, so a box that is filled again must be emptied first, as
// OpenWhereEditor does.
template <size_t N>
void AddItems(QComboBox* box, const std::array<std::string_view, N>& items) {
    for (std::string_view item : items) box->addItem(Q(item));
}

QLabel* BorderedLabel(QWidget* tab, const std::string& name, std::string_view text, double x, double top,
                      double w) {
    auto* label = Make<QLabel>(tab, name.c_str(), x, top, w, kRowHeight, Q(text));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

void frmSelect::BuildFilterTab(QWidget* tab) {
    // Builds one row from its texts and its own list of choices; the units list is common to both
    // rows. The choices are added before the drop-down is fitted, because the fit depends on the
    // entries.
    const auto build = [&](RangeRow& row, const RangeTexts& t, const auto& choices) {
        const std::string p = t.prefix;
        row.type = BorderedLabel(tab, "lbl" + p + "Type", t.type, 120, t.top, 495);
        row.choice = Make<QComboBox>(tab, ("cbo" + p + "Type").c_str(), 600, t.top, 2055, kRowHeight);
        row.choice->setToolTip(Q(t.typeTip));
        AddItems(row.choice, choices);
        // The date box beside it needs all its room for the date: the drop-down shows the
        // longest choices whole.
        jxqt::FitDropDownToEntries(*row.choice);
        row.date = Make<QLineEdit>(tab, ("txt" + p + "Date").c_str(), 2640, t.top, 2295, kRowHeight);
        row.date->setReadOnly(true);
        row.date->setAlignment(Qt::AlignCenter);
        // The box is read-only; eventFilter turns a mouse press on it into opening the calendar.
        row.date->installEventFilter(this);
        row.calendar =
            MakeButton(tab, ("cmd" + p + "Date").c_str(), "v", t.calendarTip, 4920, t.top, 255, kRowHeight);
        row.check = Make<QCheckBox>(tab, ("chk" + p + "Amount").c_str(), 5280, t.top, 252, 288);
        row.check->setToolTip(Q(t.checkTip));
        row.amountLabel = BorderedLabel(tab, "lbl" + p + "Amount", t.amountLabel, 5520, t.top, 615);
        row.amount = Make<QLineEdit>(tab, ("txt" + p + "Amount").c_str(), 6120, t.top, 735, kRowHeight);
        row.amount->setAlignment(Qt::AlignCenter);
        row.amount->setToolTip(Q(t.amountTip));
        row.units = Make<QComboBox>(tab, ("cbo" + p + "Amount").c_str(), 6840, t.top, 1095, kRowHeight);
        row.units->setToolTip(Q(t.unitsTip));
        AddItems(row.units, kRangeUnits);
    };
    build(begRow_, kFromTexts, kFromChoices);
    build(endRow_, kToTexts, kToChoices);
    // The units box is as wide as its longest unit needs in this platform's font, keeping its
    // right edge; the amount box beside it gives way.
    for (RangeRow* row : {&begRow_, &endRow_}) {
        // The hint counts the entries, so the units must already be in the box. With a hint of 90
        // pixels and a width of 73, the shortfall is 17: the left edge of the units box moves 17
        // to the left and the amount box loses 17, so the two do not overlap.
        const int shortfall = row->units->sizeHint().width() - row->units->width();
        if (shortfall <= 0) continue;
        row->units->setGeometry(row->units->geometry().adjusted(-shortfall, 0, 0, 0));
        row->amount->resize(row->amount->width() - shortfall, row->amount->height());
    }

    // The signals used for these rows (activated, textEdited, clicked) come from the user's
    // actions and not from values set by code, so RefreshRange does not set them off.
    connect(begRow_.choice, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectFromChoice(i); }); });
    connect(endRow_.choice, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectToChoice(i); }); });
    connect(begRow_.units, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectFromUnits(i); }); });
    connect(endRow_.units, &QComboBox::activated, this,
            [this](int i) { Handle([&] { Wizard().SelectToUnits(i); }); });
    connect(begRow_.amount, &QLineEdit::textEdited, this,
            [this](const QString& text) { Handle([&] { Wizard().SetFromAmountText(jxqt::ToAnsi(text)); }); });
    connect(endRow_.amount, &QLineEdit::textEdited, this,
            [this](const QString& text) { Handle([&] { Wizard().SetToAmountText(jxqt::ToAnsi(text)); }); });
    connect(begRow_.check, &QCheckBox::clicked, this, [this](bool on) {
        Handle([&] { Wizard().SetFromAmountChecked(on); });
        // Focus moves only after Handle, whose refresh enables the amount box; a disabled box
        // cannot take the focus. A closed flow or a hidden window is left alone.
        if (on && !flow_->Closed() && isVisible()) begRow_.amount->setFocus();
    });
    connect(endRow_.check, &QCheckBox::clicked, this, [this](bool on) {
        Handle([&] { Wizard().SetToAmountChecked(on); });
        if (on && !flow_->Closed() && isVisible()) endRow_.amount->setFocus();
    });
    connect(begRow_.calendar, &QPushButton::clicked, this, [this] { ShowCalendar(true); });
    connect(endRow_.calendar, &QPushButton::clicked, this, [this] { ShowCalendar(false); });

    grdWhere_ = Make<jxgrid::Grid>(tab, "grdWhere", 120, 1440, 7740, 3615);
    grdWhere_->SetAllowUserResizing(false);
    // Both editors are children of the tab page, not of the grid, and float over a cell. The
    // position and width given here are placeholders that OpenWhereEditor replaces.
    cboWhere_ = Make<QComboBox>(tab, "cboWhere", 0, 0, 1000, kRowHeight);
    cboWhere_->hide();
    cboWhere_->installEventFilter(this);
    auto* value = Make<ValueEditor>(tab, "cboWhereVal", 0, 0, 1000, kRowHeight);
    value->setToolTip("Pull down for a list of distinct values");
    // The row is read when the list opens, not now, so one editor serves whichever row was opened
    // last.
    value->choices = [this] { return Wizard().FilterValueChoices(whereRow_); };
    value->hide();
    value->installEventFilter(this);
    cboWhereVal_ = value;
    grdWhere_->Click.Connect([this] { OpenWhereEditor(); });
    // An open editor does not move with the cells, so after scrolling it would cover the wrong
    // one.
    grdWhere_->AfterScroll.Connect([this](int, int, int, int) { HideWhereEditors(); });
    connect(cboWhere_, &QComboBox::activated, this, [this](int index) { PickWhere(index); });
    connect(cboWhereVal_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Only a visible editor counts as typing; text changes while it is hidden must not reach
        // the row in whereRow_.
        if (cboWhereVal_->isVisible())
            Handle([&] { Wizard().TypeFilterValue(whereRow_, jxqt::ToAnsi(text)); });
    });
    auto* clear = MakeButton(tab, "cmdClearAll", "Clear All", "", 6765, 5160, 1095, 345);
    connect(clear, &QPushButton::clicked, this, [this] {
        // Hidden first, or an open editor would go on showing the old text over a cleared cell.
        HideWhereEditors();
        Handle([&] { Wizard().ClearAllFilters(); });
    });

    // The grid's layout: fixed widths from the headings, the rest shared by variable and value.
    jxgrid::GridModel& m = grdWhere_->Model();
    // The extra row holds the headings, so filter rows count from 1 and match the grid's row
    // numbers.
    m.SetRows(ViewWizard::kFilterRows + 1);
    m.SetCols(static_cast<int>(kWhereHeadings.size()));
    m.SetFixedRows(1);
    m.SetFixedCols(0);
    // Rows take the height a combo box asks for, in twips, as the editors are laid over them.
    const int rowHeight = static_cast<int>(jxqt::PixelsToTwips(cboWhere_->sizeHint().height()));
    for (int r = 0; r <= ViewWizard::kFilterRows; ++r) m.SetRowHeight(r, rowHeight);
    // Each "W" adds the width of one wide letter as margin to the heading. Columns 2 and 4 stay
    // empty because they are not measured but share what is left.
    const std::array<const char*, 6> suffix = {"W", "W", "", "W", "", "WW"};
    int fixed = 0;
    for (int c : {0, 1, 3, 5}) {
        const int width =
            TextWidthTwips(Q(kWhereHeadings[static_cast<size_t>(c)]) + suffix[static_cast<size_t>(c)]);
        m.SetColWidth(c, width);
        fixed += width;
    }
    // The width inside the frame and the vertical scroll bar, so that no horizontal one shows.
    const int inside = grdWhere_->width() - 2 * grdWhere_->frameWidth() -
                       grdWhere_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double gridWidth = jxqt::PixelsToTwips(inside);
    // One "W" is kept free and the remainder is halved: with 7500 twips inside, 150 for the "W"
    // and 2350 fixed, 5000 remain and each column gets 2500. An odd remainder loses one twip, so
    // the columns never add up to more than the space.
    const int rest = static_cast<int>(std::lround(gridWidth - TextWidthTwips("W") - fixed)) / 2;
    m.SetColWidth(2, rest);
    m.SetColWidth(4, rest);
    for (int c = 0; c < 6; ++c) {
        m.SetTextMatrix(0, c, std::string(kWhereHeadings[static_cast<size_t>(c)]));
        const bool centred = c == 0 || c == 3;
        m.SetColAlignment(c, centred ? jxgrid::gridAlignCenterCenter : jxgrid::gridAlignLeftCenter);
    }
    // Marks the And/Or cell of the first filter row, the one body cell for which OpenWhereEditor
    // opens no editor.
    m.SetBackColor(1, 0, kFirstAndBack);
}

void frmSelect::RefreshRange() {
    const ViewWizard& w = Wizard();
    // The model enables each side in three separate groups: the choice with its date and calendar,
    // the tick box, and the amount with its units. The tick can therefore be available while the
    // amount is still disabled.
    const auto show = [](RangeRow& row, const ViewWizard::RangeSide& side) {
        ShowIndex(row.choice, side.choice);
        ShowText(row.date, side.shown);
        ShowText(row.amount, side.amountText);
        ShowIndex(row.units, side.units);
        {
            QSignalBlocker block(row.check);
            row.check->setChecked(side.checked);
        }
        for (QWidget* c : {static_cast<QWidget*>(row.type), static_cast<QWidget*>(row.choice),
                           static_cast<QWidget*>(row.date), static_cast<QWidget*>(row.calendar)})
            c->setEnabled(side.choiceEnabled);
        row.check->setEnabled(side.checkEnabled);
        for (QWidget* c : {static_cast<QWidget*>(row.amountLabel), static_cast<QWidget*>(row.amount),
                           static_cast<QWidget*>(row.units)})
            c->setEnabled(side.amountEnabled);
    };
    show(begRow_, w.From());
    show(endRow_, w.To());
}

void frmSelect::RefreshWhereGrid() {
    ViewWizard& w = Wizard();
    jxgrid::GridModel& m = grdWhere_->Model();
    // Redrawing is held back until the cells are done. This runs after each handled event, so only
    // cells whose text differs are written.
    grdWhere_->SetRedraw(false);
    for (int r = 1; r <= ViewWizard::kFilterRows; ++r) {
        const ViewWizard::FilterRow& row = w.Row(r);
        for (int c = 0; c < 6; ++c) {
            const std::string& text = row.cells[static_cast<size_t>(c)];
            if (m.TextMatrix(r, c) != text) m.SetTextMatrix(r, c, text);
        }
    }
    grdWhere_->SetRedraw(true);
}

void frmSelect::HideWhereEditors() {
    cboWhere_->hide();
    cboWhereVal_->hide();
}

// Puts the fitting editor over the grid's current cell and fills it for that column. The free-text
// editor serves the value column and the list editor the other five.
void frmSelect::OpenWhereEditor() {
    if (refreshing_) return;
    HideWhereEditors();
    const int row = grdWhere_->Row(), col = grdWhere_->Col();
    // The current cell can still be a body cell when the heading is clicked, so the row under the
    // mouse is tested as well.
    if (grdWhere_->MouseRow() == 0 || row < 1 || col < 0) return;
    // The first condition has none before it to be joined to with AND or OR.
    if (row == 1 && col == 0) return;
    // Remembered because the pick, the typing and the list of values arrive later and must apply
    // to the cell being edited, whatever the grid's current cell is by then.
    whereRow_ = row;
    whereCol_ = col;
    const ViewWizard::FilterRow& filter = Wizard().Row(row);
    const QString cell = Q(filter.cells[static_cast<size_t>(col)]);
    const QRect rect = grdWhere_->CellRect(row, col);
    QWidget* tab = grdWhere_->parentWidget();
    // The cell's rectangle is relative to the grid's viewport, while the editor is positioned in
    // the tab page.
    const QPoint at = grdWhere_->viewport()->mapTo(tab, rect.topLeft());
    QComboBox* editor = col == 4 ? cboWhereVal_ : cboWhere_;
    {
        // Covers the filling and the preset text, so that neither is taken for the user's input.
        QSignalBlocker block(editor);
        editor->clear();
        if (col == 0) AddItems(editor, std::array<std::string_view, 2>{"AND", "OR"});
        if (col == 1) AddItems(editor, std::array<std::string_view, 2>{"(", ""});
        if (col == 5) AddItems(editor, std::array<std::string_view, 2>{")", ""});
        if (col == 3) AddItems(editor, kConditions);
        if (col == 2) {
            // With "none" at index 0, variable n sits at index n, and PickWhere passes that index
            // on to the model.
            editor->addItem("none");
            for (int n = 1; n <= RequireAccess().Fields()->Count(); ++n)
                editor->addItem(Q(Wizard().VariableItem(n)));
        }
        // The value is free text and goes in as it stands. Elsewhere the matching item is
        // selected; an empty cell, or a text that is not in the list, gives index -1 and a blank
        // box.
        if (col == 4)
            editor->setEditText(cell);
        else if (!cell.isEmpty())
            editor->setCurrentIndex(editor->findText(cell, Qt::MatchExactly));
        else
            editor->setCurrentIndex(-1);
    }
    editor->setGeometry(at.x(), at.y(), rect.width(), editor->height());
    editor->show();
    editor->raise();
    editor->setFocus();
    // The fixed lists drop down at once, as picking is all they offer. The value editor waits, so
    // the user can type without the distinct values being fetched.
    if (col != 4) editor->showPopup();
}

void frmSelect::EditWhereCell(int row, int col) {
    {
        // This is a move within the wizard and not a tab click, so ChangeTab must not run for it.
        QSignalBlocker block(tabSelect_);
        tabSelect_->setCurrentIndex(SelectTabFilter);
    }
    // The order matters: scrolling to the cell can hide the editors, and OpenWhereEditor reads the
    // cell from the grid's selection, so both steps come before it.
    grdWhere_->ShowCell(row, col);
    grdWhere_->Select(row, col, row, col);
    OpenWhereEditor();
}

void frmSelect::PickWhere(int index) {
    // The text is copied before Handle runs, so the model gets the item as it was picked.
    const std::string text = jxqt::ToAnsi(cboWhere_->itemText(index));
    Handle([&] { Wizard().PickFilterCell(whereRow_, whereCol_, text, index); });
}

void frmSelect::ShowCalendar(bool from) {
    const RangeRow& row = from ? begRow_ : endRow_;
    if (!row.date->isEnabled()) return;
    const double dpi = jxqt::ScreenDpi();
    const QPoint origin = pos() + row.date->pos();
    const auto left = static_cast<int32_t>(jxqt::PixelsToTwips(origin.x(), dpi));
    // Twice the height of the date box is added to its top, which places the calendar lower down
    // than the box.
    const auto top = static_cast<int32_t>(jxqt::PixelsToTwips(origin.y() + 2 * row.date->height(), dpi));
    double answer = 0;
    {
        frmPopCal calendar(this);
        // Set only while the calendar exists on the stack, so that CloseDialogs can hide it and
        // OpenCalendar can return it. DisplayDialog returns once the window is hidden.
        calendar_ = &calendar;
        calendar.DisplayDialog(from ? Wizard().WorkingFromDateTime() : Wizard().WorkingToDateTime(), left,
                               top, answer);
        calendar_ = nullptr;
    }
    if (flow_->Closed()) return;
    // A cancelled calendar answers with the initial date-time, so the pick runs in that case too,
    // with the value the model supplied.
    Handle([&] { from ? Wizard().PickFromDate(answer) : Wizard().PickToDate(answer); });
}

bool frmSelect::eventFilter(QObject* watched, QEvent* event) {
    // The press is used up here and does not reach the box. ShowCalendar itself turns away a
    // disabled row.
    if (event->type() == QEvent::MouseButtonPress && (watched == begRow_.date || watched == endRow_.date)) {
        ShowCalendar(watched == begRow_.date);
        return true;
    }
    if (event->type() == QEvent::FocusOut && (watched == cboWhere_ || watched == cboWhereVal_)) {
        // The editor's own drop-down list takes the focus without ending the edit.
        const auto* focus = static_cast<QFocusEvent*>(event);
        // The editor stays while a popup is open or was the reason for losing the focus, since
        // hiding it then would close its list before a pick. Any other loss of focus hides it, and
        // the event still goes on to the editor.
        if (focus->reason() != Qt::PopupFocusReason && !QApplication::activePopupWidget())
            static_cast<QWidget*>(watched)->hide();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace jxselect::qt
