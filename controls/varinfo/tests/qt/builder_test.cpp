/*
 * Drives the formula builder from opening to OK, Cancel or Validate, and checks what reaches the
 * calculation box. Calculated loads a page whose variable is computed, the tests then edit
 * txtCalcField directly or through picks, and Formula and Calc read the builder's text and the
 * accepted text. The two differ until the builder's formula is taken over, which is what most of
 * the tests turn on.
 */
#include <QAction>
#include <QMenu>

#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/tests/qt/VarInfoFixture.h"

namespace varinfotest {
namespace {

using jxvarinfo::qt::SetText;

class BuilderTest : public VarInfoTest {
public:
    // The calculated variable comes last in the list: with 3 variables they are Var1, Var2 and
    // Ratio, so Ratio is V3 and also the edited index.
    jxaccess::FieldPtr Calculated(const std::string& formula, int variables = 3) {
        std::vector<jxaccess::FieldPtr> fields;
        auto f = MakeField("Ratio", "C");
        f->setCalculation(formula);
        for (int i = 1; i <= variables; ++i)
            fields.push_back(i == variables ? f : MakeField("Var" + std::to_string(i), "N"));
        GiveFields(fields, static_cast<int16_t>(variables));
        Load(f, kFullEditing);
        return f;
    }
    std::string Formula() const { return jxvarinfo::qt::TextOf(control->Form().txtCalcField); }
    std::string Calc() const { return jxvarinfo::qt::TextOf(control->Form().txtCalc); }
    std::vector<std::string> VariableItems() const {
        std::vector<std::string> items;
        // Starts at 1 because the menu's entry 0 is not counted as a variable, which keeps entry j
        // in step with Vj.
        for (size_t j = 1; j < control->Form().mnuvariables.size(); ++j)
            items.push_back(control->Form().mnuvariables[j]->text().toStdString());
        return items;
    }
    // The first position sets the anchor and the second drags the cursor away from it. Select(3,
    // 5) in V1+V2 therefore marks V2.
    void Select(int from, int to) {
        QTextCursor cursor = F().txtCalcField->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        F().txtCalcField->setTextCursor(cursor);
    }
};

TEST_F(BuilderTest, OpeningReplacesTheAttributeFrames) {
    Calculated("v1+v2");
    F().cmdCalc->click();
    EXPECT_TRUE(control->BuilderOpen());
    for (QWidget* hidden : {static_cast<QWidget*>(F().fraLen), static_cast<QWidget*>(F().fraDec),
                            static_cast<QWidget*>(F().fraLimits), static_cast<QWidget*>(F().fraLimitMethod),
                            static_cast<QWidget*>(F().fraUnitofMeasure)})
        EXPECT_FALSE(Shown(hidden)) << hidden->objectName().toStdString();
    EXPECT_FALSE(F().fraName->isEnabled());
    EXPECT_FALSE(F().fraFiles->isEnabled());
    // The builder begins at 540 twips and reaches down to 5490, which gives a height of 4950.
    EXPECT_EQ(control->FrameTwips("fraCalcBuilder").top, 540);
    EXPECT_EQ(control->FrameTwips("fraCalcBuilder").height, 5490 - 540);
    EXPECT_EQ(F().lstFunctions->topLevelItemCount(), 63);
    EXPECT_EQ(F().lstFunctions->topLevelItem(15)->text(0).toStdString(), "@INT[formula]  ");
    // The formula was loaded in lower case and is shown in upper case as soon as the builder
    // opens.
    EXPECT_EQ(Formula(), "V1+V2");
    EXPECT_EQ(F().cmdOperators[1]->x(), F().cmdOperators[0]->width());
    EXPECT_EQ(VariableItems(), (std::vector<std::string>{"Var1 - V1", "Var2 - V2", "Ratio - V3"}));
    // Loading raises no event, so this one comes from opening the builder.
    EXPECT_EQ(events, Events{"DataChanged"});
}

// Going from 5 variables to 3 shows that surplus menu entries are removed, not just new ones
// added.
TEST_F(BuilderTest, VariableMenuFollowsTheList) {
    Calculated("", 5);
    control->cmdCalc_Click();
    EXPECT_EQ(VariableItems().size(), 5u);
    Calculated("", 3);
    control->cmdCalc_Click();
    EXPECT_EQ(VariableItems().size(), 3u);
}

TEST_F(BuilderTest, PicksInsertAtTheSelection) {
    Calculated("V1+V2");
    control->cmdCalc_Click();
    // The selected V2 is replaced by the function's text. The cursor then stands behind it, so the
    // operator and the variable are appended in turn.
    Select(3, 5);
    F().lstFunctions->setCurrentItem(F().lstFunctions->topLevelItem(2));
    control->lstFunctions_DblClick();
    EXPECT_EQ(Formula(), "V1+@AVG[V##..V##]");
    control->cmdOperators_Click(6);
    control->mnuvariables_Click(2);
    EXPECT_EQ(Formula(), "V1+@AVG[V##..V##]<=V2");
    control->cmdCalcOk_Click();
    EXPECT_TRUE(control->BuilderOpen());
    // Positions in the message count from 1: in V1+@AVG[V## the first # is the tenth character.
    // The unfilled template is refused, so the builder stays open and the old formula remains in
    // the calculation box.
    EXPECT_EQ(Messages(), (std::vector<Message>{{"Invalid Character Found",
                                                 "Invalid Character '#' was found at position 10"}}));
    EXPECT_EQ(Calc(), "V1+V2");
}

TEST_F(BuilderTest, OkTakesTheFormulaInUpperCase) {
    Calculated("V1");
    control->cmdCalc_Click();
    SetText(F().txtCalcField, "@int[v1]  ");
    // Drops the event raised by opening, so that the one expected below belongs to OK.
    events.clear();
    control->cmdCalcOk_Click();
    EXPECT_FALSE(control->BuilderOpen());
    // The two trailing spaces are kept; the formula is changed to upper case but not trimmed.
    EXPECT_EQ(Calc(), "@INT[V1]  ");
    EXPECT_EQ(events, Events{"DataChanged"});
    EXPECT_TRUE(F().fraName->isEnabled());
    EXPECT_TRUE(Shown(F().fraLimits));
}

TEST_F(BuilderTest, CancelKeepsTheOldFormula) {
    Calculated("V1");
    control->cmdCalc_Click();
    SetText(F().txtCalcField, "V2");
    events.clear();
    control->cmdCalcCancel_Click();
    EXPECT_EQ(Calc(), "V1");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(control->BuilderOpen());
}

// The empty name makes the first Validate fail, yet the builder is already closed and its formula
// is in the calculation box. Only the second, passing call writes the formula to the field.
TEST_F(BuilderTest, ValidateTakesOverAnOpenBuilder) {
    auto f = Calculated("V1");
    control->cmdCalc_Click();
    SetText(F().txtCalcField, "v2*2");
    Type(F().txtName, "");
    EXPECT_FALSE(control->Validate());
    EXPECT_FALSE(control->BuilderOpen());
    EXPECT_EQ(Calc(), "V2*2");
    Type(F().txtName, "Ratio");
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(f->Calculation(), "V2*2");
}

TEST_F(BuilderTest, EditMenuFollowsTheSelection) {
    Calculated("V1+V2");
    control->cmdCalc_Click();
    control->txtCalcField_MouseDown(Qt::RightButton, QPoint(10, 10));
    EXPECT_FALSE(F().mnuCopy->isEnabled());
    EXPECT_TRUE(F().mnuPaste->isEnabled());
    // The formula box is disabled while the menu is up and comes back when the menu hides.
    EXPECT_FALSE(F().txtCalcField->isEnabled());
    F().mnuRightButton->hide();
    EXPECT_TRUE(F().txtCalcField->isEnabled());
    Select(0, 2);
    control->txtCalcField_MouseDown(Qt::RightButton, QPoint(10, 10));
    EXPECT_TRUE(F().mnuCut->isEnabled());
    F().mnuCut->trigger();
    F().mnuRightButton->hide();
    EXPECT_EQ(Formula(), "+V2");
    // After the cut the cursor stands at the start, so pasting puts V1 back in its old place.
    F().mnuPaste->trigger();
    EXPECT_EQ(Formula(), "V1+V2");
}

// GiveFields is not called here, so there is no count to hold V9 against and the reference is
// accepted.
TEST_F(BuilderTest, WithoutVariableListTheMenuIsEmptyAndReferencesPass) {
    auto f = MakeField("Ratio", "C");
    Load(f, kFullEditing);
    control->cmdCalc_Click();
    EXPECT_TRUE(VariableItems().empty());
    SetText(F().txtCalcField, "V9");
    control->cmdCalcOk_Click();
    EXPECT_EQ(Calc(), "V9");
}

}  // namespace
}  // namespace varinfotest
