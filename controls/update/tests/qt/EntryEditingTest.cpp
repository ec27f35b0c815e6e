/*
 * Drives the entry control with key and mouse events on its grid, cell editors and buttons, then
 * checks the cells, the entry state, the messages and the stored records. A test opens an action
 * on a row of the view, moves to an entry row, types or sets a cell, and presses a key: F10 saves,
 * F8 cancels, F9 fetches the previous value. Questions are answered from a queue, so an answer has
 * to be queued before the key or call that asks. Constants starting with r are grid rows and those
 * starting with v are variable numbers, which ColumnOf turns into columns of the view.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <cerrno>

#include "controls/update/EntryActions.h"
#include "controls/update/EntryColors.h"
#include "controls/update/qt/LongTextBox.h"
#include "controls/update/qt/PopupControl.h"
#include "controls/update/tests/qt/EntryWindow.h"
#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/qt/cToolTip.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"

namespace jxupdate::testing {
namespace {

class EntryEditingTest : public EntryWindowTest {};

TEST_F(EntryEditingTest, TheViewsVariablesAreTheRows) {
    Open(jxAction_Edit, 3);
    // The last row's number doubles as the count because rows start at 1. The check must stop the
    // test, since the loop below indexes `names` by it; the empty first name stands for the
    // heading row.
    ASSERT_EQ(control.State().EntryCount(), rInspected);
    const char* names[] = {"",        "Date",   "Time",   "Diameter", "Count", "Checked",  "Operator",
                           "Comment", "Colour", "Weight", "Hidden",   "Lot",   "Inspected"};
    for (int m = 1; m <= rInspected; ++m) EXPECT_EQ(control.State().EntryAt(m).Name, names[m]);
    EXPECT_EQ(Cell(rDiameter), "6.00");
    EXPECT_EQ(Cell(rChecked), "OK");
    EXPECT_EQ(Grid().Row(), rDiameter);
}

TEST_F(EntryEditingTest, AClickOnAProtectedRowOpensTheNextRowsEditor) {
    Open(jxAction_Add, 3);
    Click(Grid(), rChecked, 2);
    EXPECT_EQ(Grid().Row(), rOperator);
    EXPECT_EQ(control.State().CurrentEntry, rOperator);
    EXPECT_TRUE(Grid().IsEditing());
    GoTo(rDiameter);
    Click(Grid(), rLot, 2);
    // The row below Lot is the last one and takes no input here, so the cursor rests on it with
    // neither the cell editor nor the long text box open.
    EXPECT_EQ(Grid().Row(), rInspected);
    EXPECT_EQ(control.State().CurrentEntry, rInspected);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_FALSE(control.txtTextEntry()->isVisible());
}

TEST_F(EntryEditingTest, TheCursorStaysOnOneValueCell) {
    Open(jxAction_Add, 3);
    GoTo(rCount);
    QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&Grid(), Qt::Key_Left);
    EXPECT_EQ(Grid().Col(), 2);
    // Shift+Down would normally stretch the selection and Left would leave the value column. The
    // row is read back from the grid, so only the single cell in column 2 is required, not a
    // certain row.
    EXPECT_EQ(Grid().Selection(), (jxgrid::CellRange{Grid().Row(), 2, Grid().Row(), 2}));
}

TEST_F(EntryEditingTest, DeleteAndThePreviousValueSpareProtectedRows) {
    Open(jxAction_Add, 3);
    struct Case {
        int row;
        Qt::Key key;
        std::string before, after;
    };
    // A protected row keeps its text under both keys. F9 also copies an empty previous value:
    // Comment had none, so "something" is wiped, while Count receives "3".
    const Case cases[] = {
        {rChecked, Qt::Key_Delete, "OK", "OK"},    {rOperator, Qt::Key_Delete, "BOB", ""},
        {rOperator, Qt::Key_Backspace, "BOB", ""}, {rCount, Qt::Key_F9, "", "3"},
        {rComment, Qt::Key_F9, "something", ""},   {rChecked, Qt::Key_F9, "OK", "OK"},
    };
    for (const Case& c : cases) {
        GoTo(c.row);
        SetCell(c.row, c.before);
        QTest::keyClick(&Grid(), c.key);
        EXPECT_EQ(Cell(c.row), c.after) << "row " << c.row << " key " << c.key;
        EXPECT_FALSE(Grid().IsEditing());
    }
    EXPECT_EQ(events, 0);
}

TEST_F(EntryEditingTest, TheCellEditorTakesOnlyWhatTheRowAccepts) {
    Open(jxAction_Add, 3);
    struct Case {
        int row;
        const char* typed;
        const char* shown;
        int beeps;
    };
    // A refused character costs one beep and the rest of the typing goes on: "1a2" becomes "12". A
    // double quote is refused in text rows as well as numeric ones, a trailing space is accepted
    // in a number, and Operator turns letters into capitals.
    const Case cases[] = {
        {rDiameter, "1a2", "12", 1}, {rDiameter, "-1.5 ", "-1.5 ", 0},
        {rDiameter, "\"", "", 1},    {rOperator, "ab\"c", "ABC", 1},
        {rCount, "x", "", 1},
    };
    for (const Case& c : cases) {
        GoTo(c.row);
        SetCell(c.row, "");
        // The beep counter runs on through the test, so each case compares against its own start.
        const int before = Editing().Beeps();
        Grid().EditCell();
        QLineEdit* editor = Editor(Grid());
        ASSERT_NE(editor, nullptr) << c.row;
        QTest::keyClicks(editor, c.typed);
        EXPECT_EQ(Text(editor), c.shown) << c.typed;
        EXPECT_EQ(Editing().Beeps() - before, c.beeps) << c.typed;
        // Drops the typed text, so the next case does not begin by leaving an open editor with a
        // half-typed value.
        Grid().CancelEdit();
    }
}

TEST_F(EntryEditingTest, TheOpeningCharacterFollowsTheSameRules) {
    Open(jxAction_Add, 3);
    GoTo(rOperator);
    SetCell(rOperator, "");
    // The key goes to the grid, not to an editor: the first character opens the editor itself and
    // passes the same filter, so "b" arrives as "B". A refused one such as "q" in a number beeps
    // and opens nothing.
    QTest::keyClicks(&Grid(), "b");
    EXPECT_EQ(Text(Editor(Grid())), "B");
    Grid().CancelEdit();
    GoTo(rDiameter);
    const int before = Editing().Beeps();
    QTest::keyClicks(&Grid(), "q");
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Editing().Beeps() - before, 1);
}

TEST_F(EntryEditingTest, EscapeRestoresTheShownValue) {
    Open(jxAction_Edit, 3);
    GoTo(rDiameter);
    Grid().EditCell();
    QLineEdit* editor = Editor(Grid());
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "9");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(Grid().IsEditing());
    // Escape puts back the value but keeps the cell in edit. The editor is looked up again because
    // the pointer from before the key need not be the one now open.
    EXPECT_EQ(Text(Editor(Grid())), "6.00");
}

TEST_F(EntryEditingTest, EnterFormatsMovesDownAndSkipsNothingElse) {
    Open(jxAction_Add, 3);
    GoTo(rDiameter);
    Grid().EditCell();
    QTest::keyClicks(Editor(Grid()), "7.5");
    QTest::keyClick(Editor(Grid()), Qt::Key_Return);
    EXPECT_EQ(Cell(rDiameter), "7.50");
    EXPECT_EQ(Grid().Row(), rCount);
    EXPECT_EQ(control.State().CurrentEntry, rCount);
    // The state follows the move twice: CurrentEntry holds the row, CurrentCol the variable's
    // column in the view, and the two need not be the same number.
    EXPECT_EQ(control.State().CurrentCol, app.ColumnOf(vCount));
    EXPECT_EQ(Grid().Model().Format(rDiameter, 0).foreColor, static_cast<uint32_t>(kDueBlue));
}

TEST_F(EntryEditingTest, ARefusedValueLeavesTheCellEmptyAndStopsTheKeys) {
    Open(jxAction_Add, 3);
    const int32_t stored = app.StoredCount();
    GoTo(rDiameter);
    Grid().EditCell();
    // One above what the format ##0.00 can hold: the upper bound is 999.99, so 1000 is refused on
    // Enter.
    QTest::keyClicks(Editor(Grid()), "1000");
    QTest::keyClick(Editor(Grid()), Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Value of '1000' is too high!"});
    EXPECT_EQ(ui::headless::Log().back().title, "Validation");
    EXPECT_TRUE(control.State().EditRefused);
    EXPECT_EQ(Cell(rDiameter), "");
    EXPECT_EQ(Grid().Row(), rDiameter);
    ASSERT_TRUE(Grid().IsEditing());
    struct Case {
        Qt::Key key;
        QPushButton* button;
    };
    // While the refusal stands, each key only moves the focus to its button. Nothing is saved,
    // asked or fetched, which the unchanged cell, event count and record count confirm after the
    // loop.
    for (const Case& c : {Case{Qt::Key_F10, control.cmdSave()}, Case{Qt::Key_F8, control.cmdCancel()},
                          Case{Qt::Key_F9, control.cmdPrevValue()}}) {
        // The key before has moved the focus to a button, so each pass finds the open editor and
        // gives it the focus again.
        QLineEdit* editor = Editor(Grid());
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        QTest::keyClick(editor, c.key);
        EXPECT_EQ(QApplication::focusWidget(), c.button) << c.key;
        EXPECT_TRUE(control.State().EditRefused);
    }
    EXPECT_EQ(Cell(rDiameter), "");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(app.StoredCount(), stored);
    // A good value lets the keys act again.
    Editor(Grid())->setText("8");
    Editor(Grid())->setFocus();
    // Queued first because the question is asked and answered while keyClick is still running. F8
    // takes in the 8 as "8.00", which lifts the refusal, and only then asks; No keeps the screen,
    // so no event follows.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    QTest::keyClick(Editor(Grid()), Qt::Key_F8);
    EXPECT_FALSE(control.State().EditRefused);
    EXPECT_EQ(Messages().back(), kCancelQuestion);
    EXPECT_EQ(Cell(rDiameter), "8.00");
    EXPECT_EQ(events, 0);
}

TEST_F(EntryEditingTest, EnteringAndLeavingACellColoursIt) {
    auto& limits = *app.repository->Fields()->Item(vb::Variant(app.ColumnOf(vDiameter)))->Limits();
    // Above 5 and up to 10 is the control band; every other limit is blank in the template.
    limits.setUCL(5);
    limits.setUCLType(jxrep::JXLT_FIXED);
    const ValueColors colors = ApplicationValueColors();
    struct Case {
        bool classic;
        const char* value;
        uint32_t selText, restText, restBack;
    };
    const auto u = [](int32_t c) { return static_cast<uint32_t>(c); };
    // The value 6 lies above the UCL of 5 and gets the control colour, 3 lies within the limits.
    // After the cursor leaves, the newer look tints the background under black text, while the
    // classic look colours the text and leaves the background alone. An empty cell falls back to
    // the neutral colours.
    const Case cases[] = {
        {false, "6.00", u(TintColor(colors.ControlColor)), u(kBlack), u(TintColor(colors.ControlColor))},
        {false, "", u(colors.HighlightColor), u(colors.NeutralColor), u(colors.GridBackColor)},
        {true, "6.00", u(TintColor(colors.ControlColor)), u(colors.ControlColor), u(colors.GridBackColor)},
        {true, "3.00", u(TintColor(colors.InLimitsColor)), u(kClassicInLimits), u(colors.GridBackColor)},
    };
    for (const Case& c : cases) {
        control.State().ClassicColor = c.classic;
        Open(jxAction_Add, 3);
        GoTo(rCount);
        // Set while the cursor is on another row, because the selection colour is worked out from
        // the value on entering the cell.
        SetCell(rDiameter, c.value);
        GoTo(rDiameter);
        EXPECT_EQ(Grid().Look().foreColorSel, c.selText) << c.value;
        EXPECT_EQ(Grid().Model().Format(rDiameter, 2).backColor, u(colors.NeutralColor));
        GoTo(rCount);
        EXPECT_EQ(Grid().Model().Format(rDiameter, 2).foreColor, c.restText) << c.classic << c.value;
        EXPECT_EQ(Grid().Model().Format(rDiameter, 2).backColor, c.restBack) << c.classic << c.value;
        // Without this Yes the cancel question would not close the entry, and the next case has to
        // open a new one with its own colour setting.
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
        control.cmdCancel_Click();
    }
}

TEST_F(EntryEditingTest, ASaveRefusesASecondSaveFromItsMessageLoop) {
    Open(jxAction_Add, 3);
    const int32_t stored = app.StoredCount();
    SetCell(rDiameter, "7");
    int nested = 0;
    // Set after Open, so only hook calls made by the save are counted. The three keys are pressed
    // from inside the running save, as a script that pumps messages would allow.
    control.State().Events.ScriptStart = [&](const std::string& name) {
        if (name != "JX_AfterDisplay") return;
        ++nested;
        QTest::keyClick(&Grid(), Qt::Key_F10);
        QTest::keyClick(&Grid(), Qt::Key_F8);
        QTest::keyClick(&Grid(), Qt::Key_F9);
    };
    GoTo(rCount);
    QTest::keyClick(&Grid(), Qt::Key_F10);
    // A second save let through would start the same hook again and raise this count. The empty
    // message list also shows that the nested F8 asked no question.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(app.StoredCount(), stored + 1);
    EXPECT_DOUBLE_EQ(vb::CDbl(app.Stored(stored + 1, vDiameter)), 7);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EntryEditingTest, AFailedWriteKeepsTheScreenAndASecondF10StoresOnce) {
    Open(jxAction_Add, 3);
    const int32_t stored = app.StoredCount();
    SetCell(rDiameter, "7");
    SetCell(rOperator, "EVE");
    GoTo(rCount);
    // Every write fails as on a full disk until the fault is taken back right after the key; left
    // on, it would make the second F10 fail too.
    files::SetWriteFaultForTesting(ENOSPC);
    QTest::keyClick(&Grid(), Qt::Key_F10);
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(events, 0);
    // The action is still open with its typed values, so the user can try again without entering
    // anything twice. The second F10 must then add one record, not a second copy beside a
    // half-written one.
    EXPECT_EQ(control.State().Status, jxModify_Busy);
    EXPECT_EQ(ui::headless::Log().back().title, kUpdateTitle);
    EXPECT_TRUE(control.cmdSave()->isEnabled());
    EXPECT_EQ(Cell(rDiameter), "7");
    EXPECT_EQ(Cell(rOperator), "EVE");
    EXPECT_EQ(app.StoredCount(), stored);
    GoTo(rCount);
    QTest::keyClick(&Grid(), Qt::Key_F10);
    ExpectStoredOnce(stored, vOperator, "EVE");
}

TEST_F(EntryEditingTest, TheTooltipShowsACutOffTextOnly) {
    Open(jxAction_Add, 3);
    // Eighty wide letters cannot fit in the value column, while "ANNA" does; a tip is built only
    // for text that is cut off.
    const std::string longText(80, 'W');
    SetCell(rComment, longText);
    SetCell(rOperator, "ANNA");
    const QRect comment = Grid().CellRect(rComment, 2);
    MoveMouse(Grid(), comment.center());
    ASSERT_NE(Editing().ToolTip(), nullptr);
    EXPECT_EQ(Editing().TipText(), longText);
    EXPECT_EQ(Editing().ToolTip()->Style(), jxqt::cToolTip::BalloonStyle);
    EXPECT_EQ(Editing().ToolTip()->BkColor(), Rgb(255, 255, 255));
    EXPECT_EQ(Editing().ToolTip()->DelayTime(), 300);
    // Within the same cell the tip stays as it was built.
    SetCell(rComment, "short");
    MoveMouse(Grid(), comment.center() + QPoint(3, 1));
    EXPECT_EQ(Editing().TipText(), longText);
    EXPECT_EQ(Editing().ToolTip()->ToolCount(), 1u);
    // Longer than the delay of 300 ms, so the tip has had time to appear.
    QTest::qWait(450);
    EXPECT_TRUE(Editing().ToolTip()->IsShowing());
    EXPECT_EQ(Editing().ToolTip()->ShownText(), longText);
    // The text here fits, so the old tool is removed and not merely hidden.
    MoveMouse(Grid(), Grid().CellRect(rOperator, 2).center());
    EXPECT_EQ(Editing().TipText(), "");
    EXPECT_EQ(Editing().ToolTip()->ToolCount(), 0u);
}

TEST_F(EntryEditingTest, EachNumericRowShowsItsOwnLimits) {
    auto diameter = app.repository->Fields()->Item(vb::Variant(app.ColumnOf(vDiameter)));
    // Changed before Open so that the limits shown are built with it.
    diameter->Selections()->Item(vb::Variant(int32_t{2}))->CalculatedLimits()->setUCL(7.25);
    Open(jxAction_Edit, 3);
    const auto& limits = control.GridLimits().Model();
    struct Case {
        int row;
        std::vector<std::string> texts;  // MAX, USL, UCL, UWL, TGT, LWL, LCL, LSL, MIN
    };
    // F marks a fixed limit, C a calculated one and B a blank one. Limits show one decimal more
    // than the variable's format: 7.25 under ##0.00 gives "7.250", and 5 under #### gives "5.0".
    // MAX and MIN keep the variable's own decimals.
    const Case cases[] = {
        {rDiameter, {"999.99", "F 10.000", "C 7.250", "B", "B", "B", "B", "B", "-99.99"}},
        {rCount, {"9999", "B", "B", "B", "F 5.0", "B", "B", "B", "-999"}},
    };
    for (const Case& c : cases) {
        GoTo(c.row);
        EXPECT_EQ(limits.TextMatrix(0, 1), "LIMITS");
        // Row 0 holds the heading, so grid row r is compared with text r - 1.
        for (int r = 1; r <= 9; ++r)
            EXPECT_EQ(limits.TextMatrix(r, 1), c.texts[static_cast<size_t>(r - 1)]) << r;
    }
    // Rows 3, 4 and 5 are UCL, UWL and TGT. The cursor still stands on Count, the last case of the
    // loop, and the info text below is read for that row too.
    EXPECT_EQ(limits.Format(3, 1).backColor, static_cast<uint32_t>(Rgb(255, 128, 128)));
    EXPECT_EQ(limits.Format(4, 1).backColor, static_cast<uint32_t>(Rgb(255, 255, 128)));
    EXPECT_EQ(limits.Format(5, 1).backColor, static_cast<uint32_t>(Rgb(128, 255, 128)));
    const auto& info = control.GridInfo().Model();
    EXPECT_EQ(info.TextMatrix(1, 0), "Type: Numeric   Format: ####");
    GoTo(rDiameter);
    EXPECT_EQ(info.TextMatrix(2, 0), "Units: mm       Sampling: 1");
    EXPECT_EQ(info.TextMatrix(3, 0), "Required   Finishing");
    GoTo(rOperator);
    // A text row has no limits to show, so the second pane changes to the text frame, and the one
    // info grid moves into it instead of being doubled.
    EXPECT_EQ(control.Splitter()->widget(1), control.fraText());
    EXPECT_EQ(control.GridInfo().parentWidget(), control.fraText());
    EXPECT_EQ(info.TextMatrix(1, 0), "Type: Text       Length: 10");
}

TEST_F(EntryEditingTest, TheHandlersTraceTheirCell) {
    Open(jxAction_Add, 3);
    const std::string file = (app.temp / "trace.log").string();
    // Reset on both sides of the recording: before it, so that the new JX_TRACE value is picked
    // up, and after it, so that later tests do not go on writing to this file.
    trace::ResetForTesting();
    setenv("JX_TRACE", file.c_str(), 1);
    Click(Grid(), rCount, 2);
    GoTo(rColour);
    Grid().EditCell();
    // Raises the popup's signal directly, as a choice made in its list would, with the key and the
    // answer text.
    emit control.PopupControl1()->OnSelectedAnswer("0103", "Blue", false);
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    std::vector<std::string> lines;
    const std::string text = files::exists(file) ? files::ReadAllBytes(file) : "";
    const std::string module = "\tJXUpdateControl\t";
    // Cuts the file at each CRLF and keeps what follows the module name, so that whatever stands
    // before it in the line does not matter. Lines of other modules are passed over.
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        if (const size_t at = line.find(module); at != std::string::npos)
            lines.push_back(line.substr(at + module.size()));
    }
    const std::vector<std::string> expected = {
        "Grid_LeaveCell\tRow=3, Col=2",        "Grid_EnterCell\tRow=4, Col=2",
        "Grid_EnterCell\tUpdateCurrentCol: 4", "Grid_Click\tRow=4, Col=2",
        "Grid_BeforeEdit\tRow=4, Col=2",       "Grid_StartEdit\tRow=4, Col=2",
    };
    // Must stop the test on a short trace, because the range taken below would otherwise run past
    // the end of `lines`.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())),
              expected);
    // Searched for anywhere, since moving to the Colour row and opening it may put further lines
    // between the click and the answer.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OnSelectedAnswer\tKey=0103, Answer=Blue"), lines.end());
}

// The same application whose last variable takes input, for what happens on the last row.
class LastRowTest : public EntryWindowTest {
protected:
    LastRowTest() : EntryWindowTest(EntryOptions{true}) {}
};

TEST_F(LastRowTest, EnterAndAnAnswerOnTheLastRowStayThere) {
    Open(jxAction_Add, 3);
    GoTo(rInspected);
    Grid().EditCell();
    ASSERT_TRUE(Grid().IsEditing());
    QTest::keyClicks(Editor(Grid()), "ok");
    QTest::keyClick(Editor(Grid()), Qt::Key_Return);
    EXPECT_EQ(Cell(rInspected), "OK");
    // With no row below, Enter still takes in the value and puts it in capitals, but closes the
    // editor where it stands.
    EXPECT_EQ(Grid().Row(), rInspected);
    EXPECT_FALSE(Grid().IsEditing());
    // The popup row of this application answers in capitals.
    GoTo(rColour);
    Grid().EditCell();
    emit control.PopupControl1()->OnSelectedAnswer("0103", "Blue", false);
    // Key, hyphen and answer make 9 characters, and 11 spaces fill the cell to 20.
    EXPECT_EQ(Cell(rColour), "0103-BLUE" + std::string(11, ' '));
}

// The save recalculates the popup text from the table; the record still holds what the grid showed.
TEST_F(LastRowTest, AnUpperCasePopupAnswerIsStoredAsTheGridShowedIt) {
    // The data items stand after the two-level key, where the engine's recalculation reads them.
    app.temp.Write(
        "app/COLORS.ypt",
        "\"Colours\"\r\n2\r\n2,\"Class?\"\r\n2,\"Defect?\"\r\n2\r\n5,20,\"DESC\"\r\n25,10,\"NOTE\"\r\n");
    // The table has to be in place before the entry opens. DESC starts at 5, right behind the four
    // characters of a key such as 0103, and NOTE at 25, just past the 20 characters of DESC.
    Open(jxAction_Add, 3);
    const int32_t stored = app.StoredCount();
    SetCell(rDiameter, "7");
    GoTo(rColour);
    Grid().EditCell();
    emit control.PopupControl1()->OnSelectedAnswer("0103", "Blue", false);
    GoTo(rCount);
    QTest::keyClick(&Grid(), Qt::Key_F10);
    ASSERT_EQ(app.StoredCount(), stored + 1);
    EXPECT_EQ(vb::CStr(app.Stored(stored + 1, vColour)), "0103-BLUE");
    // The file is read as raw bytes because the value above comes back without its padding. The
    // record must hold all 20 characters as the grid showed them, and the mixed-case text from the
    // table must appear nowhere in the file.
    const std::string bytes = files::ReadAllBytes(app.Base() + ".jxd");
    EXPECT_NE(bytes.find("0103-BLUE" + std::string(11, ' ')), std::string::npos);
    EXPECT_EQ(bytes.find("0103-Blue"), std::string::npos);
}

}  // namespace
}  // namespace jxupdate::testing
