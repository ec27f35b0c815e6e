/*
 * Exercises the control around its page: its properties and their storage, the loading of fields,
 * changes of type, and the events raised when a box is edited or left. Most tests load a field,
 * act as the user would and compare the recorded events with an exact list, so an extra, missing
 * or reordered signal fails them. Edits are held in the boxes until something saves the page,
 * which is why many tests check the box and the field separately.
 */
#include <QCheckBox>
#include <QMimeData>

#include "charts/host/ControlSite.h"
#include "charts/host/PropertyBag.h"
#include "controls/varinfo/tests/qt/VarInfoFixture.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace varinfotest {
namespace {

class ControlTest : public VarInfoTest {};

// An empty directory becomes a lone backslash, which is enough for the control to accept a source
// field afterwards.
TEST_F(ControlTest, PopupDirectoryAlwaysEndsWithBackslash) {
    control->setPopupDirectory("C:\\Pop");
    EXPECT_EQ(control->PopupDirectory(), "C:\\Pop\\");
    control->setPopupDirectory("");
    EXPECT_EQ(control->PopupDirectory(), "\\");
    control->setSourceField(MakeField("A", "T"));
    EXPECT_TRUE(control->SourceField());
    EXPECT_EQ(control->MaxWidth(), 6300);
    EXPECT_EQ(control->MaxHeight(), 7035);
}

// Uses a new control because the fixture's own already has a popup directory. The container's
// ambient display name is what appears as the error's source, and the refused field is not kept.
TEST_F(ControlTest, SourceFieldBeforePopupDirectoryFails) {
    ucVarInfo fresh;
    jxcharts::AmbientProperties ambient;
    ambient.DisplayName = "ucVarInfo1";
    jxcharts::ControlContainer container(ambient);
    container.Attach(fresh);
    try {
        fresh.setSourceField(MakeField("A", "N"));
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 380);
        EXPECT_EQ(e.Source(), "ucVarInfo1");
        EXPECT_EQ(e.Description(), "Invalid Popup Directory Value, cannot be blank");
    }
    EXPECT_FALSE(fresh.SourceField());
    container.Detach(fresh);
}

TEST_F(ControlTest, DesignFrameOnlyWhileTheFormIsDesigned) {
    jxcharts::ControlContainer container;
    container.Attach(*control);
    container.SetUserMode(false);
    EXPECT_TRUE(Shown(F().FraDev));
    container.SetUserMode(true);
    EXPECT_FALSE(Shown(F().FraDev));
    container.Detach(*control);
}

// The display-only default is left out of the bag, while another mode is written and read back.
// The container is attached after restoring, so its list of changed properties holds just the
// later setter call.
TEST_F(ControlTest, ReadOnlyIsSavedWithItsDefault) {
    jxcharts::PropertyBag bag;
    control->InitNew();
    EXPECT_EQ(control->ReadOnly(), kDisplayOnly);
    control->Save(bag);
    EXPECT_FALSE(bag.Contains("ReadOnly"));
    control->setReadOnly(kLimitedEditing);
    control->Save(bag);
    EXPECT_EQ(vb::CLng(bag.ReadProperty("ReadOnly")), kLimitedEditing);
    ucVarInfo restored;
    restored.Load(bag);
    EXPECT_EQ(restored.ReadOnly(), kLimitedEditing);

    jxcharts::ControlContainer container;
    container.Attach(restored);
    restored.setReadOnly(kFullEditing);
    EXPECT_EQ(container.ChangedProperties(), std::vector<std::string>{"ReadOnly"});
    container.Detach(restored);
}

// Renaming and leaving the box brings up Cancel. Loading the same field again discards the typed
// name, since it was never saved.
TEST_F(ControlTest, LoadingRaisesNoEventAndHidesCancel) {
    auto f = MakeField("Weight", "N");
    Load(f, kFullEditing);
    Type(F().txtName, "Mass");
    Leave(F().txtName);
    EXPECT_TRUE(Shown(F().cmdCancel));
    events.clear();
    Load(f, kFullEditing);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Shown(F().cmdCancel));
    EXPECT_EQ(Text(F().txtName), "Weight");
}

// A plain text value and a null field are both ignored, without an error. ClearSourceField does
// drop the field but leaves the page's text standing.
TEST_F(ControlTest, OtherObjectsAndNoneKeepTheVariable) {
    auto f = MakeField("Weight", "N");
    Load(f, kFullEditing);
    control->setSourceField(vb::Variant("text"));
    control->setSourceField(jxaccess::FieldPtr());
    EXPECT_EQ(control->SourceField(), f);
    control->ClearSourceField();
    EXPECT_FALSE(control->SourceField());
    EXPECT_EQ(Text(F().txtName), "Weight");
}

// A repository field is converted to the editor's own field type: date and time becomes T, shown
// as Text. The conversion raises no event.
TEST_F(ControlTest, RepositoryFieldArrivesAsANewVariable) {
    auto field = std::make_shared<jxrep::jxDataField>();
    field->setFieldName("Stamp");
    field->setFieldType(jxrep::jxDateTime);
    field->setLength(8);
    Load(nullptr, kDisplayOnly);
    control->setSourceField(field);
    ASSERT_TRUE(control->SourceField());
    EXPECT_EQ(control->SourceField()->FieldType(), "T");
    EXPECT_EQ(Text(F().txtName), "Stamp");
    EXPECT_EQ(Text(F().txtType), "Text");
    EXPECT_TRUE(events.empty());
}

// The same edit raises DataChanged in all three modes; the mode decides only whether Cancel
// appears.
TEST_F(ControlTest, ChangesShowCancelOnlyInFullEditing) {
    for (int32_t mode : {kFullEditing, kLimitedEditing, kDisplayOnly}) {
        Load(MakeField("Weight", "N"), mode);
        events.clear();
        Type(F().txtCategory, "new");
        Leave(F().txtCategory);
        EXPECT_EQ(events, Events{"DataChanged"}) << mode;
        EXPECT_EQ(Shown(F().cmdCancel), mode == kFullEditing) << mode;
    }
    F().cmdCancel->click();
    EXPECT_EQ(events.back(), "Cancel");
}

// The length is typed but its box is never left, so 8 can reach the field only if the page is
// saved before the type switches. Position 6 is Text, and the page then swaps the limits frame for
// the upper-case one.
TEST_F(ControlTest, NumericToTextSavesThePageFirst) {
    auto f = MakeField("Weight", "N");
    Load(f, kFullEditing);
    Type(F().txtLength, "8");
    Pick(F().cboType, 6);
    EXPECT_EQ(events, (Events{"TypeChanged(N,T)", "DataChanged", "StructureChange"}));
    EXPECT_EQ(f->FieldType(), "T");
    EXPECT_EQ(f->Length(), 8);
    EXPECT_TRUE(Shown(F().fraUcase));
    EXPECT_FALSE(Shown(F().fraLimits));
}

// Position 3 is Numeric. The popup name survives in the field although the new type does not use
// it.
TEST_F(ControlTest, PopupSwitchedToNumericKeepsItsLink) {
    auto f = MakeField("Defect", "P", 10, 0);
    f->setPopup("DEFECTS");
    Load(f, kFullEditing);
    Pick(F().cboType, 3);
    EXPECT_EQ(f->Popup(), "DEFECTS");
    EXPECT_EQ(f->FieldType(), "N");
}

// Neither abc nor x is a number, and 99999 is beyond the 32767 that a 16-bit member can hold. The
// members keep 6, 2 and 5, and the change of type still goes through.
TEST_F(ControlTest, TypeBoxTextThatDoesNotConvertKeepsTheMember) {
    auto f = MakeField("Weight", "N");
    f->setSample(5);
    Load(f, kFullEditing);
    Type(F().txtLength, "abc");
    Type(F().txtDecimal, "99999");
    Type(F().txtSamplingPlan, "x");
    Pick(F().cboType, 6);
    EXPECT_EQ(f->Length(), 6);
    EXPECT_EQ(f->Decimals(), 2);
    EXPECT_EQ(f->Sample(), 5);
    EXPECT_EQ(f->FieldType(), "T");
}

// Flag C stands for a calculated limit. A real key press is sent because the switch to Fixed
// happens on typing, before the box is left.
TEST_F(ControlTest, TypingInACalculatedLimitFixesIt) {
    auto f = MakeField("Weight", "N");
    f->setUSLflag("C");
    Load(f, kFullEditing);
    QTest::keyClick(F().limits[0].value, '5');
    EXPECT_EQ(f->USLflag(), "F");
    EXPECT_EQ(F().limits[0].kind->currentText(), "Fixed");
    EXPECT_EQ(events, Events{"DataChanged"});
    EXPECT_EQ(Text(F().limits[0].value), "5");
}

// Kinds 1 and 2 lock the value box of row 5, and kind 0 unlocks it again. In the other rows the
// box stays editable under kind 2.
TEST_F(ControlTest, OnlyTheLclKindLocksItsBox) {
    Load(MakeField("Weight", "N"), kFullEditing);
    for (int row = 0; row < 7; ++row) {
        Pick(F().limits[static_cast<size_t>(row)].kind, 2);
        EXPECT_EQ(F().limits[static_cast<size_t>(row)].value->isReadOnly(), row == 5) << row;
    }
    Pick(F().limits[5].kind, 1);
    EXPECT_TRUE(F().limits[5].value->isReadOnly());
    Pick(F().limits[5].kind, 0);
    EXPECT_FALSE(F().limits[5].value->isReadOnly());
}

// A line holds the name and then the unit, and the list shows them the other way round. A line
// without a name shows the unit alone, and the last line, which has no line end, is not listed.
// Picking an entry leaves just the unit, so kg | Kilogram becomes kg.
TEST_F(ControlTest, UnitsListAndPick) {
    temp.Write("system/JXUNITS.SYS", "Kilogram,kg\r\n,mm\r\nTail,t");
    auto f = MakeField("Weight", "N");
    f->setUnits("g");
    Load(f, kFullEditing);
    EXPECT_TRUE(control->UnitsFileFound());
    EXPECT_EQ(Items(F().cboUnitofMeasure), (std::vector<std::string>{"kg | Kilogram", "mm"}));
    EXPECT_EQ(F().cboUnitofMeasure->currentText().toStdString(), "g");
    EXPECT_GT(control->UnitsDropDownWidth(), 20);
    Pick(F().cboUnitofMeasure, 0);
    EXPECT_EQ(F().cboUnitofMeasure->currentText().toStdString(), "kg");
    EXPECT_EQ(events, Events{"DataChanged"});
}

TEST_F(ControlTest, NoUnitsFileLeavesTheTypedUnit) {
    auto f = MakeField("Weight", "N");
    f->setUnits("psi");
    Load(f, kFullEditing);
    EXPECT_FALSE(control->UnitsFileFound());
    EXPECT_EQ(F().cboUnitofMeasure->count(), 0);
    EXPECT_EQ(F().cboUnitofMeasure->currentText().toStdString(), "psi");
}

// Leaving a box compares values, not texts: 6abc reads as 6, the loaded length, and 10.000 equals
// the limit of 10, so neither raises an event. A real change of length or decimals raises
// StructureChange as well.
TEST_F(ControlTest, LeavingBoxesComparesWithTheField) {
    auto f = MakeField("Weight", "N");
    f->setUSLflag("F");
    f->setUSL(10);
    Load(f, kFullEditing);
    struct Case {
        QLineEdit* box;
        const char* text;
        Events expected;
    };
    const Case cases[] = {
        {F().txtName, "Weight", {}},
        {F().txtName,
         "Mass",
         {"DataChanged", "NameChanged(Weight,Mass)", "DataChanged", "NameChanged(Weight,Mass)"}},
        {F().txtLength, "6abc", {}},
        {F().txtLength, "7", {"DataChanged", "StructureChange"}},
        {F().txtDecimal, "3", {"DataChanged", "StructureChange"}},
        {F().limits[0].value, "10.000", {}},
        {F().limits[0].value, "", {"DataChanged"}},
        {F().txtMaxLimit, "", {"DataChanged"}},
        {F().txtXRef, "", {}},
    };
    for (const Case& c : cases) {
        // Reloading undoes the previous case, whose text was left in its box, so the cases do not
        // depend on each other.
        Load(f, kFullEditing);
        events.clear();
        Type(c.box, c.text);
        Leave(c.box);
        EXPECT_EQ(events, c.expected) << c.box->objectName().toStdString() << " " << c.text;
    }
}

// With 2 decimals a limit is shown with 3, as 12.300, while the maximum is shown with 2, as 50.00.
// The row at index 3 keeps its 5 as typed, and text that is not a number is left alone.
TEST_F(ControlTest, LimitsAreReformattedOnLeaving) {
    Load(MakeField("Weight", "N"), kFullEditing);
    Type(F().limits[0].value, "12.3");
    Leave(F().limits[0].value);
    EXPECT_EQ(Text(F().limits[0].value), "12.300");
    Type(F().limits[3].value, "5");
    Leave(F().limits[3].value);
    EXPECT_EQ(Text(F().limits[3].value), "5");
    Type(F().txtMaxLimit, "50");
    Leave(F().txtMaxLimit);
    EXPECT_EQ(Text(F().txtMaxLimit), "50.00");
    Type(F().limits[1].value, "abc");
    Leave(F().limits[1].value);
    EXPECT_EQ(Text(F().limits[1].value), "abc");
}

TEST_F(ControlTest, EmptyingTheAverageCountMarksAChange) {
    auto f = MakeField("Avg", "A");
    f->setAvgCount(5);
    Load(f, kFullEditing);
    Type(F().txtNumtoAVG, "");
    Leave(F().txtNumtoAVG);
    EXPECT_EQ(events, Events{"DataChanged"});
}

// The dropped 50 characters are cut to 40. A drop with the ignore action changes nothing, and
// neither drop raises an event.
TEST_F(ControlTest, DroppedTextFillsTheCrossReference) {
    Load(MakeField("Weight", "N"), kFullEditing);
    QMimeData data;
    data.setText(QString(50, 'x'));
    control->txtXRef_Drop(&data, Qt::CopyAction);
    EXPECT_EQ(Text(F().txtXRef), std::string(40, 'x'));
    data.setText("ignored");
    control->txtXRef_Drop(&data, Qt::IgnoreAction);
    EXPECT_EQ(Text(F().txtXRef), std::string(40, 'x'));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace varinfotest
