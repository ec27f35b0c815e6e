/*
 * Checks how limits, their methods and the rule list travel between a field and the form. Load
 * fills the boxes from the field, a test edits them, and either Validate or picking another type
 * writes them back. Numbers are compared as the text shown, so the formatting is tested along with
 * the value.
 */
#include <QFontMetrics>
#include <QHeaderView>

#include "controls/varinfo/tests/qt/VarInfoFixture.h"

namespace varinfotest {
namespace {

class LimitsTest : public VarInfoTest {
protected:
    // The suffix tells three states apart: "R1 [x]" is ticked, "R1 [ ]" is not, and "R1" has no
    // check box at all. The role's data is tested first because checkState() alone would report a
    // row without a box as unchecked.
    std::vector<std::string> RuleRows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < control->Form().lstRules->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = control->Form().lstRules->topLevelItem(i);
            const QVariant check = item->data(0, Qt::CheckStateRole);
            rows.push_back(item->text(0).toStdString() +
                           (check.isValid() ? (item->checkState(0) == Qt::Checked ? " [x]" : " [ ]") : ""));
        }
        return rows;
    }
};

TEST_F(LimitsTest, CalculatedLimitInEachMode) {
    struct Case {
        int32_t mode;
        const char* kind;
        const char* value;
    };
    // Both editing modes hide the number of a calculated limit and save it as 0: the stored 12.5
    // gives an empty box, then a USL of 0 with the flag still "C". Display only shows the stored
    // number.
    for (const Case& c : {Case{kFullEditing, "Calc", ""}, Case{kLimitedEditing, "Calc", ""},
                          Case{kDisplayOnly, "Calc", "12.500"}}) {
        auto f = MakeField("Weight", "N");
        f->setUSLflag("C");
        f->setUSL(12.5);
        Load(f, c.mode);
        // The limit rows are reached by position; in these tests 0 is USL, 1 is UCL and 4 is LWL.
        const jxvarinfo::qt::LimitRow& usl = F().limits[0];
        EXPECT_EQ(c.mode == kDisplayOnly ? Text(usl.kindBox) : usl.kind->currentText().toStdString(), c.kind);
        EXPECT_EQ(Text(usl.value), c.value) << c.mode;
        if (c.mode == kDisplayOnly) continue;
        ASSERT_TRUE(control->Validate());
        EXPECT_EQ(f->USLflag(), "C");
        EXPECT_EQ(f->USL(), 0);
    }
}

TEST_F(LimitsTest, FixedLimitWithAnEmptyBoxStoresZero) {
    auto f = MakeField("Weight", "N");
    f->setUCLflag("F");
    f->setUCL(4);
    Load(f, kFullEditing);
    EXPECT_EQ(Text(F().limits[1].value), "4.000");
    Type(F().limits[1].value, "");
    control->setReadOnly(kFullEditing);
    // Saved through a type change, which checks nothing.
    Pick(F().cboType, 0);
    EXPECT_EQ(f->UCLflag(), "F");
    EXPECT_EQ(f->UCL(), 0);
}

TEST_F(LimitsTest, UnknownKindShowsFixedAndAnEmptyBox) {
    auto f = MakeField("Weight", "N");
    // An empty flag matches no kind. Editing then offers "Fixed" with an empty box, hiding the
    // stored 3, while display only leaves the kind empty and shows the 3.
    f->setLWLflag("");
    f->setLWL(3);
    Load(f, kFullEditing);
    EXPECT_EQ(F().limits[4].kind->currentText().toStdString(), "Fixed");
    EXPECT_EQ(Text(F().limits[4].value), "");
    Load(f, kDisplayOnly);
    EXPECT_EQ(Text(F().limits[4].kindBox), "");
    EXPECT_EQ(Text(F().limits[4].value), "3.000");
}

TEST_F(LimitsTest, MaximumAndMinimum) {
    auto f = MakeField("Weight", "N");
    Load(f, kFullEditing);
    EXPECT_EQ(Text(F().txtMaxLimit), "");
    // With a maximum of 10 set, the boxes show "10.00" and, for the minimum of 0, ".00" without a
    // leading zero.
    f->setMaximum(10);
    Load(f, kFullEditing);
    EXPECT_EQ(Text(F().txtMaxLimit), "10.00");
    EXPECT_EQ(Text(F().txtMinLimit), ".00");
    // A word is no number and leaves the stored maximum of 10 alone; the blank minimum ends as 0.
    Type(F().txtMaxLimit, "word");
    Type(F().txtMinLimit, " ");
    Pick(F().cboType, 0);
    EXPECT_EQ(f->Maximum(), 10);
    EXPECT_EQ(f->Minimum(), 0);
}

TEST_F(LimitsTest, MethodsWithoutSelectionAndOutsideTheList) {
    auto f = MakeField("Weight", "N");
    // 9 lies outside the list, so nothing is selected, and saving keeps the 9 rather than losing
    // it. The target method behaves differently: without a selection, -1 itself is stored.
    f->setLimitMethod(9);
    f->setTargetMethod(1);
    Load(f, kFullEditing);
    EXPECT_EQ(F().cboLimitMethod->currentIndex(), -1);
    F().cboTargetMethod->setCurrentIndex(-1);
    Pick(F().cboType, 0);
    EXPECT_EQ(f->LimitMethod(), 9);
    EXPECT_EQ(f->TargetMethod(), -1);
    Load(f, kFullEditing);
    Pick(F().cboLimitMethod, 2);
    Pick(F().cboType, 3);
    EXPECT_EQ(f->LimitMethod(), 2);
}

TEST_F(LimitsTest, RulesInFullEditingAndDisplayOnly) {
    auto f = MakeField("Weight", "N");
    // Each letter stands for a position in the rule list, A for the first and C for the third, so
    // "AC" ticks R1 and R3. Display only lists just those two.
    f->setRules("AC");
    Load(f, kFullEditing);
    EXPECT_EQ(RuleRows(), (std::vector<std::string>{"R1 [x]", "R2 [ ]", "R3 [x]", "R4 [ ]"}));
    EXPECT_EQ(F().lstRules->topLevelItem(2)->text(1).toStdString(), "Three more ");
    EXPECT_EQ(F().lstRules->headerItem()->text(0).toStdString(), "Rule ID");
    EXPECT_EQ(F().lstRules->columnWidth(0), 50);
    Load(f, kDisplayOnly);
    EXPECT_EQ(RuleRows(), (std::vector<std::string>{"R1", "R3"}));
    f->setRules("");
    Load(f, kDisplayOnly);
    EXPECT_TRUE(RuleRows().empty());
    // The empty list still shows its headings whole.
    const QFontMetrics heading(F().lstRules->header()->font());
    // Compared with measured text and not with a pixel count, because font widths differ between
    // machines.
    EXPECT_GT(F().lstRules->columnWidth(1), heading.horizontalAdvance("Desc"));
    EXPECT_GT(F().lstRules->columnWidth(0), heading.horizontalAdvance("Rule ID"));
}

TEST_F(LimitsTest, ClickingRowsTogglesThemAndSavesLetters) {
    auto f = MakeField("Weight", "N");
    // "Z" belongs to none of the four rows. Saving rebuilds the text from the ticked rows, so
    // clicking rows 0, 2 and 3 gives "ACD" and the Z is gone.
    f->setRules("Z");
    Load(f, kFullEditing);
    for (int row : {0, 2, 3}) control->lstRules_Click(F().lstRules->topLevelItem(row));
    EXPECT_EQ(events, (Events{"DataChanged", "DataChanged", "DataChanged"}));
    EXPECT_TRUE(F().lstRules->selectedItems().isEmpty());
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(f->Rules(), "ACD");
}

}  // namespace
}  // namespace varinfotest
