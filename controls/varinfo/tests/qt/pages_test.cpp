/*
 * Checks which frames, boxes and buttons come up for a variable's type and editing mode, and where
 * the frames stand. A test makes a field, loads it in one mode and reads visibility, read-only
 * state and text from the form; where saving matters, Validate writes the boxes back and the field
 * is read again. GiveFields supplies the list of variables and comes before Load, because the page
 * is built from that list. Several tests load one field after another into the same control, so a
 * page must also replace the one before it.
 */
#include <QCheckBox>

#include "controls/varinfo/tests/qt/VarInfoFixture.h"

namespace varinfotest {
namespace {

class PagesTest : public VarInfoTest {};

TEST_F(PagesTest, FrameTopsOfEveryType) {
    struct Case {
        const char* type;
        // Only the frames listed for a type are checked, so a frame missing here is not thereby
        // expected to be hidden.
        std::vector<std::pair<const char*, int>> tops;
    };
    // Tops are in twips and add up from the frames above. A plain row takes 490, so the fifth
    // starts at 1960; the limits take 3040, which puts the next frame at 5000. Types A, C and R
    // place one more row there and push the files to 5490. The popup frame takes 1150: 1470 + 1150
    // = 2620, and the lookup row of L moves the files on to 3110.
    const Case cases[] = {
        {"N",
         {{"fraName", 0},
          {"fraLen", 490},
          {"fraDec", 490},
          {"fraUnitofMeasure", 980},
          {"fraLimitMethod", 1470},
          {"fraLimits", 1960},
          {"fraFiles", 5000}}},
        {"A", {{"fraLimits", 1960}, {"fraAverage", 5000}, {"fraFiles", 5490}}},
        {"C", {{"fraLimits", 1960}, {"fraCalc", 5000}, {"fraFiles", 5490}}},
        {"R", {{"fraLimits", 1960}, {"fraRange", 5000}, {"fraFiles", 5490}}},
        {"T",
         {{"fraName", 0}, {"fraLen", 490}, {"fraUcase", 490}, {"fraUnitofMeasure", 980}, {"fraFiles", 1470}}},
        {"P", {{"fraUnitofMeasure", 980}, {"fraPopup", 1470}, {"fraFiles", 2620}}},
        {"L",
         {{"fraName", 0},
          {"fraLen", 490},
          {"fraUnitofMeasure", 980},
          {"fraPopup", 1470},
          {"fraLookup", 2620},
          {"fraFiles", 3110}}},
    };
    for (const Case& c : cases) {
        Load(MakeField("V", c.type), kFullEditing);
        for (const auto& [frame, top] : c.tops) {
            EXPECT_EQ(control->FrameTwips(frame).top, top) << c.type << " " << frame;
            EXPECT_TRUE(Shown(control->findChild<QWidget*>(frame))) << c.type << " " << frame;
        }
        // The frame next to the length is fraUcase for T, P and L and fraDec for the others, and
        // both must start at the same left edge. std::string makes == compare the letters and not
        // the pointers.
        const int beside = control
                               ->FrameTwips(c.type == std::string("T") || c.type == std::string("P") ||
                                                    c.type == std::string("L")
                                                ? "fraUcase"
                                                : "fraDec")
                               .left;
        EXPECT_EQ(beside, 1300) << c.type;
    }
}

TEST_F(PagesTest, TextPagesHaveNoLimitsAndNumericNoUpperCase) {
    Load(MakeField("V", "T"), kFullEditing);
    EXPECT_FALSE(Shown(F().fraLimits));
    EXPECT_FALSE(Shown(F().fraDec));
    Load(MakeField("V", "N"), kFullEditing);
    EXPECT_FALSE(Shown(F().fraUcase));
}

TEST_F(PagesTest, UnknownTypeLetterKeepsThePage) {
    Load(MakeField("V", "N"), kFullEditing);
    // "X" is no known type, so the load leaves the page as it was: the name box still shows "V",
    // not "Other".
    Load(MakeField("Other", "X"), kFullEditing);
    EXPECT_TRUE(Shown(F().fraLimits));
    EXPECT_EQ(Text(F().txtName), "V");
}

TEST_F(PagesTest, LimitedEditingOfANumericVariable) {
    auto f = MakeField("Weight", "N");
    f->setInputFile("in.io");
    f->setXRef("X1");
    Load(f, kLimitedEditing);
    for (QLineEdit* editable : {F().txtName, F().txtLength, F().txtDecimal, F().txtSamplingPlan,
                                F().txtMaxLimit, F().limits[0].value, F().txtMinLimit, F().txtCategory})
        EXPECT_FALSE(editable->isReadOnly()) << editable->objectName().toStdString();
    for (QLineEdit* locked : {F().txtInputFile, F().txtOutputFile, F().txtHelp, F().txtXRef})
        EXPECT_TRUE(locked->isReadOnly()) << locked->objectName().toStdString();
    EXPECT_TRUE(Shown(F().txtType));
    EXPECT_EQ(Text(F().txtType), "Numeric");
    EXPECT_FALSE(Shown(F().cboType));
    EXPECT_FALSE(Shown(F().cmdClone));
    EXPECT_TRUE(Shown(F().cboReportType));
    EXPECT_TRUE(Shown(F().cboUnitofMeasure));
    EXPECT_TRUE(Shown(F().cboLimitMethod));
    EXPECT_TRUE(Shown(F().limits[0].kind));
    EXPECT_FALSE(Shown(F().cmdInputfile));

    // The box is locked in this mode, and saving skips it whatever text it holds, so the field
    // keeps "in.io". Category and name are open and are stored by the same Validate.
    Type(F().txtInputFile, "other.io");
    Type(F().txtCategory, "Cat");
    Type(F().txtName, "Mass");
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(f->InputFile(), "in.io");
    EXPECT_EQ(f->Category(), "Cat");
    EXPECT_EQ(f->Name(), "Mass");
}

TEST_F(PagesTest, DateAndTimeVariablesKeepTypeAndLength) {
    for (int32_t mode : {kFullEditing, kLimitedEditing}) {
        auto date = MakeField("Date", "T", 8, 0);
        // The second argument is the edited variable's position in the list, counted from 1. Here
        // it is the first variable, whose type and length stay locked even in full editing, while
        // its name can be changed.
        GiveFields({date, MakeField("Time", "T", 8, 0)}, 1);
        Load(date, mode);
        EXPECT_FALSE(F().txtName->isReadOnly()) << mode;
        EXPECT_TRUE(F().txtLength->isReadOnly()) << mode;
        EXPECT_FALSE(F().cboType->isEnabled()) << mode;
    }
}

TEST_F(PagesTest, DisplayOnlyShowsTextsInPlaceOfLists) {
    auto f = MakeField("Weight", "N");
    // Display only turns stored codes into words: "A3" becomes "Attribute Count = 3", "P" becomes
    // "Protected" and limit method 1 becomes "MR Estimate".
    f->setReportType("A3");
    f->setRequired("P");
    f->setUnits("kg");
    f->setLimitMethod(1);
    Load(f, kDisplayOnly);
    for (QLineEdit* box : {F().txtName, F().txtLength, F().txtDecimal, F().txtSamplingPlan, F().txtMaxLimit,
                           F().limits[2].value, F().txtMinLimit, F().txtCategory, F().txtXRef})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    EXPECT_EQ(Text(F().txtType), "Numeric");
    EXPECT_EQ(Text(F().txtReportType), "Attribute Count = 3");
    EXPECT_EQ(Text(F().txtRequired), "Protected");
    EXPECT_EQ(Text(F().txtUNitofMeasure), "kg");
    EXPECT_EQ(Text(F().txtLimitMethod), "MR Estimate");
    EXPECT_EQ(Text(F().txtTargetMethod), "Fixed Target");
    EXPECT_FALSE(Shown(F().cboReportType));
    EXPECT_FALSE(Shown(F().cboRequired));
    EXPECT_FALSE(Shown(F().limits[0].kind));
    EXPECT_TRUE(Shown(F().limits[0].kindBox));
    EXPECT_FALSE(Shown(F().cmdHelp));
}

TEST_F(PagesTest, RangeListLeavesOutTextsAndTheEditedVariable) {
    auto edited = MakeField("One", "R");
    edited->setRange(3);
    // Of the five, V1 is the edited variable itself, and V2 (T) and V4 (P) are left out by type,
    // so only V3 and V5 remain. The stored range of 3 selects the first entry.
    GiveFields({edited, MakeField("Two", "T"), MakeField("Three", "N"), MakeField("Four", "P"),
                MakeField("Five", "A")},
               1);
    Load(edited, kFullEditing);
    EXPECT_EQ(Items(F().cboRange), (std::vector<std::string>{"V3 - Three", "V5 - Five"}));
    EXPECT_EQ(F().cboRange->currentText().toStdString(), "V3 - Three");
    // What is saved is the variable's number, not the position in the list: entry 1 is "V5 - Five"
    // and stores 5. Without a selection 0 is stored.
    Pick(F().cboRange, 1);
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(edited->Range(), 5);
    F().cboRange->setCurrentIndex(-1);
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(edited->Range(), 0);
}

TEST_F(PagesTest, RangeWithoutFieldListShowsTheNumber) {
    auto f = MakeField("R", "R");
    f->setRange(3);
    // GiveFields was not called, so there are no names to list and the stored 3 is shown as plain
    // "V3" in a text box.
    Load(f, kFullEditing);
    EXPECT_TRUE(Shown(F().txtRange));
    EXPECT_EQ(Text(F().txtRange), "V3");
}

TEST_F(PagesTest, UpperCaseAndRequiredCodes) {
    auto f = MakeField("T", "T", 10, 0);
    f->setUpperCase("Y");
    f->setRequired("Q");
    Load(f, kFullEditing);
    EXPECT_TRUE(F().chkCaps->isChecked());
    // With no entry selected, saving leaves the stored code "Q" alone. The check box always has a
    // state, so clearing it does overwrite "Y" with "N".
    F().cboRequired->setCurrentIndex(-1);
    F().chkCaps->setChecked(false);
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(f->UpperCase(), "N");
    EXPECT_EQ(f->Required(), "Q");
}

}  // namespace
}  // namespace varinfotest
