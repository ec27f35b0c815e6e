// The variable information dialog's checks and what its OK and Cancel store.
#include <gtest/gtest.h>

#include <type_traits>

#include "select/VarInfoForm.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {
namespace {

// Drives the variable information dialog without a window and checks what reaches the view's
// columns. A test edits the form's working field, may tick further columns and choose groups of
// properties, and then clicks OK or Cancel. With multiple switched on, OK copies the chosen groups
// to the ticked columns; otherwise it stores the whole definition in the edited column. Snapshot
// turns a definition into text, so that a refused or cancelled edit can be shown to have changed
// nothing.
template <class T>
std::string Text(const T& v) {
    // The branch must be chosen at compile time, because std::to_string has no overload for a
    // string.
    if constexpr (std::is_convertible_v<T, std::string>)
        return v;
    else
        return std::to_string(v);
}

// Every property of a definition, in one text.
std::string Snapshot(const jxaccess::Field& f) {
    std::string text;
// The member list expands this once for each property, so a property added there is compared
// without a change here.
#define JX_SNAPSHOT_MEMBER(Kind, Name, ...) text += #Name "=" + Text(f.Name()) + "|";
    JX_FIELD_MEMBERS(JX_SNAPSHOT_MEMBER)
#undef JX_SNAPSHOT_MEMBER
    return text;
}

// Columns: 1 Date, 2 Time, 3 Diameter (N 6.2, USL fixed), 4 Operator (T), 5 Diameter_Avg (N 8),
// 6 Pivot* (N, pivot on variable 4).
class VarInfoFormTest : public AppFixture {
protected:
    // The two columns are added after Open because they go into the current view, where they
    // become 5 and 6. Clearing the log last leaves just the dialog's own messages to count.
    void SetUp() override {
        AppFixture::SetUp();
        CreateApplication(HourlyRecords(3));
        Open();
        Pending().Add(0, 3, 9, "Diameter_Avg");
        Pending().Add(4, 3, 0, "Pivot*");
        ui::headless::Clear();
    }
    static ResultFieldTypes& Pending() { return *CurrentView().PendingResultField; }
    static jxaccess::Field& Column(int i) { return *Pending().Item(i)->JXfield(); }
    static bool Valid() { return true; }
    // Sets every item, so a column not named is unticked. The order of the names has no effect.
    static void Check(VarInfoForm& form, std::initializer_list<std::string> names) {
        for (VarInfoForm::Item& item : form.List())
            item.checked = std::find(names.begin(), names.end(), item.name) != names.end();
    }
    static std::vector<std::string> Listed(VarInfoForm& form) {
        std::vector<std::string> names;
        for (const VarInfoForm::Item& item : form.List()) names.push_back(item.name);
        return names;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ui::Shown& s : ui::headless::Log()) texts.push_back(s.prompt);
        return texts;
    }
};

TEST_F(VarInfoFormTest, RefusedEditsKeepTheDialogOpenAndStoreNothing) {
    struct Case {
        int column;
        std::string name;
        bool multiple;
        std::vector<std::string> ticked;
        bool group;
        const char* message;
    };
    // The second case differs from column 4's name in case alone and still counts as a duplicate.
    // The last two each lack one half of a multiple edit: a ticked column or a chosen group.
    const std::vector<Case> cases = {
        {6, "Pivot", false, {}, false, "ERROR - You cannot remove the '*' Pivot placeholder."},
        {3, "operator", false, {}, false, "ERROR - Variable names must be unique."},
        {3, "Dia", true, {}, true, "ERROR - Please check off at least one item"},
        {3, "Dia", true, {"Diameter_Avg"}, false, "ERROR - Please check off at least one Type"},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        const std::string before = Snapshot(Column(c.column));
        VarInfoForm form(c.column);
        form.WorkingField()->setName(c.name);
        form.SetMultiple(c.multiple);
        // Ticks are set after SetMultiple, in the list as it stands then.
        for (VarInfoForm::Item& item : form.List())
            item.checked = std::find(c.ticked.begin(), c.ticked.end(), item.name) != c.ticked.end();
        form.SetGroup(VarInfoForm::Units, c.group);
        EXPECT_FALSE(form.ClickOk(Valid)) << c.message;
        EXPECT_FALSE(form.Unloaded());
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(ui::headless::Log()[0].title, "Variable Information");
        form.ClickCancel();
        EXPECT_EQ(Snapshot(Column(c.column)), before) << c.message;
    }
    VarInfoForm failing(3);
    // The caller's own check can refuse as well, and the dialog stays open.
    EXPECT_FALSE(failing.ClickOk([] { return false; }));
    EXPECT_FALSE(failing.Unloaded());
    VarInfoForm pivot(6);
    // The star may move within the name as long as it remains.
    pivot.WorkingField()->setName("By * Operator");
    EXPECT_TRUE(pivot.ClickOk(Valid));
    EXPECT_EQ(Column(6).Name(), "By * Operator");
}

TEST_F(VarInfoFormTest, AShorterLengthAsksBeforeTruncating) {
    VarInfoForm form(3);
    EXPECT_EQ(form.Caption(), "V3 Variable Information");
    form.WorkingField()->setLength(5);
    form.SetMultiple(true);
    Check(form, {"Diameter_Avg", "Diameter"});
    form.SetGroup(VarInfoForm::Limits, true);
    // The answer is queued first because ClickOk asks while it runs. No leaves column 5 at length
    // 8; Yes below sets it to 5.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_FALSE(form.ClickOk(Valid));
    EXPECT_EQ(Column(5).Length(), 8);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(
        Messages()[0],
        "Due to decreasing Length or Decimals,\r\nthe following variables will have its data truncated,\r\n"
        "possibly resulting in loss of data:\r\n\r\nDiameter\r\nDiameter_Avg\r\n\r\nDo you wish to "
        "continue?");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbYesNo | ui::vbExclamation);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_TRUE(form.ClickOk(Valid));
    // The Limits group carries length and decimals along with the limits and their flags.
    EXPECT_EQ(Column(5).Length(), 5);
    EXPECT_EQ(Column(5).Decimals(), 2);
    EXPECT_DOUBLE_EQ(Column(5).USL(), 10.25);
    EXPECT_EQ(Column(5).USLflag(), "F");
}

TEST_F(VarInfoFormTest, CalcBlankLeavesFixedLimitsOfTheTargets) {
    Column(5).setUSL(3);
    Column(5).setUCL(7);
    VarInfoForm form(3);
    form.WorkingField()->setUCLflag("B");
    form.WorkingField()->setUCL(4);
    form.SetMultiple(true);
    Check(form, {"Diameter_Avg"});
    // The edited USL is fixed, so the target keeps its number 3 and has flag C. The blank flag B
    // of UCL is copied and the number becomes 0, neither the target's 7 nor the edited 4.
    form.SetGroup(VarInfoForm::CalcBlank, true);
    EXPECT_TRUE(form.ClickOk(Valid));
    EXPECT_EQ(Column(5).USLflag(), "C");
    EXPECT_DOUBLE_EQ(Column(5).USL(), 3);
    EXPECT_EQ(Column(5).UCLflag(), "B");
    EXPECT_DOUBLE_EQ(Column(5).UCL(), 0);
}

TEST_F(VarInfoFormTest, GroupsReachOnlyTheCheckedColumns) {
    for (const bool editedChecked : {false, true}) {
        // Resets the units, since the first round has already changed column 5.
        Column(3).setUnits("in");
        Column(5).setUnits("");
        Column(6).setUnits("");
        VarInfoForm form(3);
        form.WorkingField()->setName("Renamed");
        form.WorkingField()->setUnits("mm");
        form.WorkingField()->setCategory("Size");
        form.SetMultiple(true);
        if (editedChecked)
            Check(form, {"Diameter_Avg", "Diameter"});
        else
            Check(form, {"Diameter_Avg"});
        form.SetGroup(VarInfoForm::Units, true);
        EXPECT_TRUE(form.ClickOk(Valid));
        EXPECT_EQ(Column(3).Name(), "Diameter");
        // The edited column is treated like the others: unticked, it keeps "in". Its new name
        // isn't stored in either round.
        EXPECT_EQ(Column(3).Units(), editedChecked ? "mm" : "in");
        EXPECT_EQ(Column(5).Units(), "mm");
        EXPECT_EQ(Column(5).Category(), "");
        EXPECT_EQ(Column(6).Units(), "");
    }
}

TEST_F(VarInfoFormTest, TheListOffersColumnsOfTheSameKindAndRefillsUnchecked) {
    VarInfoForm numeric(3);
    numeric.SetMultiple(true);
    EXPECT_EQ(Listed(numeric), (std::vector<std::string>{"Diameter", "Diameter_Avg", "Pivot*"}));
    // A list position isn't a column number: the text column 4 is left out, so position 1 is
    // column 5.
    EXPECT_EQ(numeric.List()[1].column, 5);
    Check(numeric, {"Diameter_Avg"});
    numeric.SetFilter("avg");
    ASSERT_EQ(Listed(numeric), std::vector<std::string>{"Diameter_Avg"});
    // Filtering fills the list again and loses the tick set before.
    EXPECT_FALSE(numeric.List()[0].checked);
    numeric.ClickSelect();
    EXPECT_TRUE(numeric.List()[0].checked);
    Column(6).setCategory("Avg values");
    // The filter "avg" now searches the categories, so it finds column 6 and drops Diameter_Avg.
    numeric.SelectLookIn(1);
    EXPECT_EQ(Listed(numeric), std::vector<std::string>{"Pivot*"});
    numeric.ClickCancel();

    VarInfoForm text(4);
    text.SetMultiple(true);
    EXPECT_EQ(Listed(text), (std::vector<std::string>{"Date", "Time", "Operator"}));
}

TEST_F(VarInfoFormTest, OkWithoutApplyCopiesTheWholeDefinitionAndCancelNothing) {
    const std::string before = Snapshot(Column(3));
    {
        VarInfoForm form(3);
        form.WorkingField()->setName("Edited");
        form.WorkingField()->setUSL(1);
        form.WorkingField()->setRules("AB");
        form.ClickCancel();
    }
    EXPECT_EQ(Snapshot(Column(3)), before);
    VarInfoForm form(3);
    form.WorkingField()->setName("Dia 2");
    form.WorkingField()->setLSL(2.5);
    EXPECT_TRUE(form.ClickOk(Valid));
    EXPECT_EQ(form.KeptColumnName(), "Dia 2");
    EXPECT_EQ(Column(3).Name(), "Dia 2");
    EXPECT_DOUBLE_EQ(Column(3).LSL(), 2.5);
    // The second form starts from the stored definition, so the USL of 1 typed in the cancelled
    // form is gone.
    EXPECT_DOUBLE_EQ(Column(3).USL(), 10.25);
}

}  // namespace
}  // namespace jxselect::testing
