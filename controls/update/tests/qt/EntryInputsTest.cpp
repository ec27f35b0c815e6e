// The editors that are not the grid's own: the long-text box, the popup picker and the
// averaging sub-grid, each as the operator reaches it from the entry grid.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

#include "controls/update/Averaging.h"
#include "controls/update/EntryActions.h"
#include "controls/update/qt/AvgGridEditing.h"
#include "controls/update/qt/LongTextBox.h"
#include "controls/update/qt/PopupControl.h"
#include "controls/update/tests/qt/EntryWindow.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"

namespace jxupdate::testing {
namespace {

// Covers rows whose text is edited in a separate box instead of in the cell. The box opens from
// the grid, by a typed character or by EditCell, and then receives the keys itself.
class LongTextTest : public EntryWindowTest {
protected:
    QPlainTextEdit& Box() { return *control.txtTextEntry(); }
    std::string BoxText() { return Box().toPlainText().toStdString(); }
    // A font so wide that ten capitals W no longer fit a value cell.
    void WideFont() {
        // Works on a copy of the control's font, so the name and other settings stay and the size
        // alone changes. The tests call this before Open.
        jxcharts::StdFont font = control.Font();
        font.Size = 96;
        control.setFont(font);
    }
};

TEST_F(LongTextTest, TheLongRowOpensTheBoxWhereEnterCopiesAndMovesDown) {
    Open(jxAction_Add, 3);
    GoTo(rComment);
    SetCell(rComment, "pa");
    // The key goes to the grid, not to the box. The character that opens the box is added to the
    // text already in the cell: "pa" and "r" give "par". PendingKey is back at 0 afterwards, so
    // the character can't be put in twice.
    QTest::keyClicks(&Grid(), "r");
    ASSERT_TRUE(Box().isVisible());
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(BoxText(), "par");
    EXPECT_EQ(control.State().PendingKey, 0);
    // The tab in the middle leaves no trace: "par", "t" and "ly" join to "partly". It neither
    // enters the text nor moves the focus away, or the last two letters would be lost.
    QTest::keyClicks(&Box(), "t\tly");
    EXPECT_EQ(BoxText(), "partly");
    EXPECT_EQ(control.Splitter()->widget(1), control.fraText());
    EXPECT_GT(control.Splitter()->sizes().value(1), 0);
    Screenshot("entry_long_text_row.png");
    // Return ends the entry instead of adding a line break: the text goes into the cell, the box
    // closes and the selection moves from the comment row to the colour row below it.
    QTest::keyClick(&Box(), Qt::Key_Return);
    EXPECT_EQ(Cell(rComment), "partly");
    EXPECT_FALSE(Box().isVisible());
    EXPECT_EQ(Grid().Row(), rColour);
}

TEST_F(LongTextTest, TheBoxKeepsToTheVariablesLength) {
    Open(jxAction_Add, 3);
    GoTo(rComment);
    // With 79 characters in place there is room for one more: y makes 80 and z is dropped.
    SetCell(rComment, std::string(79, 'x'));
    Grid().EditCell();
    QTest::keyClicks(&Box(), "yz");
    EXPECT_EQ(BoxText(), std::string(79, 'x') + "y");
}

TEST_F(LongTextTest, F10CopiesTheBoxAndSaves) {
    Open(jxAction_Add, 3);
    const int32_t stored = app.StoredCount();
    SetCell(rDiameter, "4");
    GoTo(rComment);
    Grid().EditCell();
    QTest::keyClicks(&Box(), "noted");
    // The key is sent to the box while its text is not yet in the cell. The copy must come before
    // the save, or the new record would lack "noted".
    QTest::keyClick(&Box(), Qt::Key_F10);
    ExpectStoredOnce(stored, vComment, "noted");
}

TEST_F(LongTextTest, F9PutsThePreviousValueIntoTheBox) {
    Open(jxAction_Add, 3);
    control.State().EntryAt(rComment).PrevValue = "before";
    GoTo(rComment);
    Grid().EditCell();
    QTest::keyClicks(&Box(), "x");
    // The previous value replaces what the box holds, so the typed x is gone. The box stays open
    // and the text can still be changed.
    QTest::keyClick(&Box(), Qt::Key_F9);
    EXPECT_EQ(BoxText(), "before");
    EXPECT_TRUE(Box().isVisible());
}

TEST_F(LongTextTest, AnUpperCaseRowTypesCapitalsInTheBoxTheOpeningCharacterToo) {
    // The wide font is what sends this row to the box. The cell is emptied first, so the result
    // consists of typed characters alone: "a" typed on the grid and "bc1" typed in the box give
    // "ABC1".
    WideFont();
    Open(jxAction_Add, 3);
    GoTo(rOperator);
    SetCell(rOperator, "");
    QTest::keyClicks(&Grid(), "a");
    // The cell width and font size are printed on failure because the outcome depends on how wide
    // the font really is on the machine.
    ASSERT_TRUE(Box().isVisible()) << Grid().CellRect(rOperator, 2).width() << " " << control.Font().Size;
    QTest::keyClicks(&Box(), "bc1");
    EXPECT_EQ(BoxText(), "ABC1");
}

TEST_F(LongTextTest, TheDateAndTimeRowsNeverUseTheBox) {
    // Even with the font that sends the operator row to the box, these two rows must keep the cell
    // editor.
    WideFont();
    Open(jxAction_Add, 3);
    for (int row : {rDate, rTime}) {
        GoTo(row);
        Grid().EditCell();
        EXPECT_TRUE(Grid().IsEditing()) << row;
        EXPECT_FALSE(Box().isVisible()) << row;
        // Closes the editor so that the next pass starts from a grid that isn't editing.
        Grid().CancelEdit();
    }
}

class PickerTest : public EntryWindowTest {
protected:
    qt::PopupControl& Picker() { return *control.PopupControl1(); }
    // Emits the picker's own signal instead of choosing in its tree, so the tests cover what the
    // entry grid does with an answer. Three cases matter: a key with text, a cancel, and an empty
    // answer without cancel.
    void Answer(const std::string& key, const std::string& text, bool cancel = false) {
        emit Picker().OnSelectedAnswer(key, text, cancel);
    }
};

TEST_F(PickerTest, ThePopupRowHandsItsValueToThePickerAndTakesTheAnswer) {
    Open(jxAction_Add, 3);
    GoTo(rColour);
    Grid().EditCell();
    EXPECT_FALSE(Grid().IsEditing());
    ASSERT_TRUE(Picker().isVisible()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Picker().SourcePath, app.select->JXaccess()->FilePath());
    EXPECT_EQ(Picker().SourceFile, "COLORS.ypd");
    EXPECT_EQ(Picker().PopupLength, 15);
    EXPECT_EQ(Picker().PopupKeyID, 2);
    EXPECT_TRUE(Picker().KeyPrefix());
    EXPECT_EQ(Picker().DefaultKey, "");
    EXPECT_GT(Picker().Tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(Messages().empty());
    Answer("0103", "Blue");
    // The cell holds the key, a hyphen and the text filled with blanks to PopupLength: "Blue" has
    // 4 characters, so 11 blanks make 15.
    EXPECT_EQ(Cell(rColour), "0103-Blue" + std::string(11, ' '));
    // The next row opens its own editor: the averaging sub-grid.
    EXPECT_EQ(Grid().Row(), rWeight);
    EXPECT_TRUE(control.AvgGrid().isVisible());

    GoTo(rColour);
    Grid().EditCell();
    // On reopening, the cell is split again at the hyphen. The key comes back alone and the text
    // keeps its blanks.
    EXPECT_EQ(Picker().DefaultKey, "0103");
    EXPECT_EQ(Picker().DefaultText, "Blue" + std::string(11, ' '));
    // A cancel closes the picker and leaves both the cell and the selected row as they were.
    Answer("", "", true);
    EXPECT_FALSE(Picker().isVisible());
    EXPECT_EQ(Cell(rColour), "0103-Blue" + std::string(11, ' '));
    EXPECT_EQ(Grid().Row(), rColour);

    Grid().EditCell();
    // An empty answer without cancel clears the cell. Unlike a chosen value, it doesn't move the
    // selection down.
    Answer("", "");
    EXPECT_EQ(Cell(rColour), "");
    EXPECT_FALSE(Picker().isVisible());
    EXPECT_EQ(Grid().Row(), rColour);
}

// Covers the row whose value is the average of several samples typed into a second grid. Ok writes
// the average to the entry cell and the range to the variables tied to it.
class AveragingTest : public EntryWindowTest {
protected:
    jxgrid::Grid& Sub() { return control.AvgGrid(); }
    void OpenWeight() {
        GoTo(rWeight);
        Grid().EditCell();
    }
    // Types each sample into its row and ends it with Enter, as the operator does.
    void TypeSamples(const std::vector<std::string>& samples) {
        for (size_t i = 0; i < samples.size(); ++i) {
            // Row 0 is the header, so samples[0] goes to row 1. Three samples fill the sub-grid,
            // and Enter on the last of them runs Ok as well; with fewer, the caller has to press
            // Ok.
            Sub().Select(static_cast<int>(i) + 1, 1, static_cast<int>(i) + 1, 1);
            Sub().EditCell();
            QLineEdit* editor = Editor(Sub());
            // A fatal assertion leaves this helper but not the test that called it.
            ASSERT_NE(editor, nullptr) << i;
            // Without this, a sample left in the cell would run together with the new one.
            editor->clear();
            QTest::keyClicks(editor, QString::fromStdString(samples[i]));
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }
    // Reads the engine's current value of a variable, which shows the ranges before anything is
    // saved.
    vb::Variant Buffer(int var) {
        return app.select->JXaccess()->Value(vb::Variant(static_cast<int16_t>(var)));
    }
};

// The samples 1, 2 and 4 add up to 7, and 7 / 3 shows as 2.33. The range is 4 - 1 = 3 and goes
// into both spread variables.
TEST_F(AveragingTest, SamplesGiveTheAverageAndEveryTiedRange) {
    Open(jxAction_Add, 3);
    SetCell(rDiameter, "4");
    OpenWeight();
    ASSERT_TRUE(Sub().isVisible());
    EXPECT_TRUE(control.cmdAvgOk()->isVisible());
    EXPECT_EQ(Sub().Model().Rows(), 4);
    EXPECT_EQ(Sub().Model().TextMatrix(0, 1), kRawDataHeader);
    EXPECT_EQ(Sub().Model().TextMatrix(3, 0), "3");
    EXPECT_EQ(Sub().Row(), 1);
    TypeSamples({"1", "2"});
    // The last sample is typed by hand so that the picture is taken before Enter closes the
    // sub-grid.
    Sub().Select(3, 1, 3, 1);
    Sub().EditCell();
    QTest::keyClicks(Editor(Sub()), "4");
    Screenshot("entry_average_row.png");
    // Enter on the last sample runs Ok.
    QTest::keyClick(Editor(Sub()), Qt::Key_Return);
    EXPECT_FALSE(Sub().isVisible());
    EXPECT_EQ(Cell(rWeight), "2.33");
    EXPECT_DOUBLE_EQ(vb::CDbl(Buffer(vSpread)), 3);
    EXPECT_DOUBLE_EQ(vb::CDbl(Buffer(vSpread2)), 3);
    EXPECT_EQ(Grid().Row(), rHidden);

    const int32_t stored = app.StoredCount();
    control.cmdSave_Click();
    ASSERT_EQ(events, 1);
    EXPECT_FALSE(cancelled);
    ASSERT_EQ(app.StoredCount(), stored + 1);
    // The record holds the rounded 2.33 of the cell, not 2.3333.
    EXPECT_DOUBLE_EQ(vb::CDbl(app.Stored(stored + 1, vWeight)), 2.33);
    EXPECT_DOUBLE_EQ(vb::CDbl(app.Stored(stored + 1, vSpread)), 3);
    EXPECT_DOUBLE_EQ(vb::CDbl(app.Stored(stored + 1, vSpread2)), 3);
}

// A single sample gives itself as the average and a range of 0. With no sample at all the cell is
// empty and both ranges are Null, which is not the same as 0.
TEST_F(AveragingTest, OneSampleHasNoRangeAndNoneLeavesEverythingEmpty) {
    Open(jxAction_Add, 3);
    OpenWeight();
    TypeSamples({"5"});
    control.cmdAvgOk()->click();
    EXPECT_EQ(Cell(rWeight), "5.00");
    EXPECT_DOUBLE_EQ(vb::CDbl(Buffer(vSpread)), 0);
    OpenWeight();
    // The samples stay with their entry.
    EXPECT_EQ(Sub().Model().TextMatrix(1, 1), "5.00");
    Sub().Select(1, 1, 1, 1);
    // The key goes to the sub-grid while no editor is open, so it clears the cell.
    QTest::keyClick(&Sub(), Qt::Key_Delete);
    EXPECT_EQ(Sub().Model().TextMatrix(1, 1), "");
    control.cmdAvgOk()->click();
    EXPECT_EQ(Cell(rWeight), "");
    EXPECT_TRUE(Buffer(vSpread).IsNull());
    EXPECT_TRUE(Buffer(vSpread2).IsNull());
}

TEST_F(AveragingTest, EachRecordStartsWithoutTheSamplesOfTheOneBefore) {
    Open(jxAction_Add, 3);
    SetCell(rDiameter, "4");
    OpenWeight();
    TypeSamples({"1", "2", "4"});
    ASSERT_EQ(Cell(rWeight), "2.33");
    // The samples must belong to a saved record before the loop starts, or there would be nothing
    // to carry over.
    control.cmdSave_Click();
    ASSERT_EQ(events, 1);
    for (int action : {jxAction_Add, jxAction_Edit}) {
        Open(action, 3);
        OpenWeight();
        ASSERT_TRUE(Sub().isVisible()) << action;
        for (int r = 1; r < Sub().Model().Rows(); ++r)
            EXPECT_EQ(Sub().Model().TextMatrix(r, 1), "") << action;
        // A single 7 must average to 7.00. If 2 and 4 were still in rows 2 and 3, the result would
        // be 13 / 3 = 4.33.
        TypeSamples({"7"});
        control.cmdAvgOk()->click();
        EXPECT_EQ(Cell(rWeight), "7.00") << action;
        // Ends this action so that the next Open starts a new one.
        control.cmdCancel_Click();
    }
}

TEST_F(AveragingTest, ASampleOutsideTheRangeIsRefusedAndEscapeEmptiesTheEditor) {
    Open(jxAction_Add, 3);
    OpenWeight();
    Sub().EditCell();
    QLineEdit* editor = Editor(Sub());
    ASSERT_NE(editor, nullptr);
    // The count runs on, so the test compares it with its value before typing. The x is refused
    // with one beep, and the digits around it leave 1000.
    const int before = Editing().Beeps();
    QTest::keyClicks(editor, "1x000");
    EXPECT_EQ(Editing().Beeps() - before, 1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Value of '1000' is too high!"});
    EXPECT_TRUE(control.State().EditRefused);
    EXPECT_EQ(Sub().Model().TextMatrix(1, 1), "");
    // The refusal keeps the editor open on the same cell, and the model hasn't taken the value.
    ASSERT_TRUE(Sub().IsEditing());
    QTest::keyClick(Editor(Sub()), Qt::Key_Escape);
    // Text() gives "(none)" when no editor is open, so an empty string shows that Escape emptied
    // the editor without closing it.
    EXPECT_EQ(Text(Editor(Sub())), "");
    Sub().CancelEdit();
    // On the last sample a refused value keeps Ok from running.
    Sub().Select(3, 1, 3, 1);
    Sub().EditCell();
    QTest::keyClicks(Editor(Sub()), "-100");
    QTest::keyClick(Editor(Sub()), Qt::Key_Return);
    // Messages() returns the log from its start, so the first refusal is listed again before the
    // second.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Value of '1000' is too high!", "Value of '-100' is too low!"}));
    EXPECT_TRUE(Sub().isVisible());
    EXPECT_EQ(Grid().Row(), rWeight);
    EXPECT_EQ(Cell(rWeight), "");
}

TEST_F(AveragingTest, CancelKeepsTheValueAndTheSamplesAnotherEntryStartsEmpty) {
    Open(jxAction_Add, 3);
    OpenWeight();
    TypeSamples({"7"});
    // Cancel writes no average, but the sample is kept and shows as 7.00 when the same entry is
    // opened again.
    control.cmdAvgCancel()->click();
    EXPECT_FALSE(Sub().isVisible());
    EXPECT_EQ(Cell(rWeight), "");
    EXPECT_EQ(Grid().Row(), rWeight);
    OpenWeight();
    EXPECT_EQ(Sub().Model().TextMatrix(1, 1), "7.00");
    // Showing the samples of another entry in between drops those of the weight row.
    Editing().Averaging().ShowRawData(rDiameter);
    Editing().Averaging().ShowRawData(rWeight);
    EXPECT_EQ(Sub().Model().TextMatrix(1, 1), "");
}

TEST_F(AveragingTest, ARequiredDueAverageNeedsEverySample) {
    Open(jxAction_Add, 3);
    // Required and due as the sampling plan leaves a required variable of sample 1.
    control.State().EntryAt(rWeight).Required = "Y";
    control.State().EntryAt(rWeight).Due = 1;
    OpenWeight();
    // The gap is in row 2. Enter on the third sample runs Ok, which refuses: it reports the
    // missing value, selects row 2 and leaves the cell and the range untouched.
    TypeSamples({"1", "", "3"});
    EXPECT_EQ(Messages(), std::vector<std::string>{kValueRequired});
    EXPECT_EQ(ui::headless::Log().back().title, "Validation");
    EXPECT_TRUE(Sub().isVisible());
    EXPECT_EQ(Sub().Row(), 2);
    EXPECT_EQ(Cell(rWeight), "");
    EXPECT_TRUE(Buffer(vSpread).IsNull());
    // When the entry isn't due, the same samples are accepted and the empty one isn't counted: (1
    // + 3) / 2 = 2.00, where a division by three would give 1.33.
    control.State().EntryAt(rWeight).Due = 0;
    control.cmdAvgOk()->click();
    EXPECT_EQ(Cell(rWeight), "2.00");
}

}  // namespace
}  // namespace jxupdate::testing
