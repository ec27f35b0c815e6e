/*
 * Checks the popup and lookup pages against template files written into temp folders. Load reads
 * the folder and the linked template and fills three lists from them: templates, levels and
 * fields. The files must therefore exist before Load, or before the folder button is clicked. A
 * link is either a bare name, searched in the current popup folder, or a name with its folder,
 * which then becomes the popup folder. Saving writes back the link and the numbers of the chosen
 * level and field.
 */
#include "controls/varinfo/tests/qt/VarInfoFixture.h"

namespace varinfotest {
namespace {

// Builds a template's text: the quoted title, the number of levels, one line for each, the number
// of fields, one line for each. Each count drives its own loop, so it always matches the lines
// after it. Template("Defects", 1, 1) gives the lines "Defects", then 1, then 2,"Question 1", then
// 1, then 1,10,"Field 1". The title is not escaped and must hold no quotes.
std::string Template(const std::string& title, int levels, int fields) {
    std::string text = "\"" + title + "\"\r\n" + std::to_string(levels) + "\r\n";
    for (int k = 1; k <= levels; ++k) text += "2,\"Question " + std::to_string(k) + "\"\r\n";
    text += std::to_string(fields) + "\r\n";
    for (int k = 1; k <= fields; ++k)
        text += std::to_string(k) + ",10,\"Field " + std::to_string(k) + "\"\r\n";
    return text;
}

class PopupTest : public VarInfoTest {
public:
    // keyId is the number of the level and compData that of the field. Both count from 1, and 0
    // means none.
    jxaccess::FieldPtr Popup(const std::string& link, int16_t keyId = 1, int16_t compData = 1) {
        auto f = MakeField("Defect", "P", 20, 0);
        f->setPopup(link);
        f->setKeyID(keyId);
        f->setCompData(compData);
        return f;
    }
    void WriteTemplate(const std::string& relative, const std::string& title, int levels = 3,
                       int fields = 2) {
        temp.Write(relative, Template(title, levels, fields));
    }
};

TEST_F(PopupTest, StoredFolderMovesThePopupFolder) {
    WriteTemplate("data/DEFECTS.ypt", "Defects");
    WriteTemplate("pop/OTHER.ypt", "Other");
    const std::string data = (temp / "data").string() + "\\";
    auto f = Popup(data + "DEFECTS", 2, 1);
    Load(f, kFullEditing);
    EXPECT_EQ(control->PopupDirectory(), data);
    // Only the folder named in the link is listed, so OTHER in the first popup folder does not
    // appear.
    EXPECT_EQ(Items(F().cboPopupFile), std::vector<std::string>{"DEFECTS - Defects"});
    EXPECT_EQ(F().cboPopupFile->currentIndex(), 0);
    EXPECT_EQ(Items(F().cboPopupLevels),
              (std::vector<std::string>{"1. Question 1", "2. Question 2", "3. Question 3"}));
    EXPECT_EQ(F().cboPopupLevels->currentText().toStdString(), "2. Question 2");
    EXPECT_EQ(F().cboPopupField->currentText().toStdString(), "1. Field 1");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PopupTest, TemplatesSortedByCharacterCode) {
    // Names are shown in upper case and sorted that way: "A_LOW" comes before "B", although the
    // code of a small "a" is higher than that of "B".
    WriteTemplate("pop/B.ypt", "Beta");
    WriteTemplate("pop/A.ypt", "Alpha");
    WriteTemplate("pop/a_low.ypt", "Low");
    Load(Popup("B"), kFullEditing);
    EXPECT_EQ(Items(F().cboPopupFile), (std::vector<std::string>{"A - Alpha", "A_LOW - Low", "B - Beta"}));
    EXPECT_EQ(F().cboPopupFile->currentText().toStdString(), "B - Beta");
}

TEST_F(PopupTest, MissingTemplateIsKeptOnSave) {
    auto f = Popup("DEFECTS", 2, 3);
    Load(f, kFullEditing);
    // The missing template gets an entry of its own, and that entry is selected. Validate then
    // finds a selection and keeps the link, level 2 and field 3 as they were.
    EXPECT_EQ(Items(F().cboPopupFile), std::vector<std::string>{"DEFECTS - [Not Found]"});
    EXPECT_EQ(F().cboPopupFile->currentIndex(), 0);
    ASSERT_TRUE(control->Validate());
    EXPECT_EQ(f->Popup(), "DEFECTS");
    EXPECT_EQ(f->KeyID(), 2);
    EXPECT_EQ(f->CompData(), 3);
}

TEST_F(PopupTest, LevelsBeyondTheTemplateAreReset) {
    WriteTemplate("pop/DEFECTS.ypt", "Defects");
    // The template has 3 levels and 2 fields, so level 5 and field 4 do not exist. Each gives its
    // own message and loses its selection, and the next save stores 0 for both.
    auto f = Popup(PopFolder() + "DEFECTS", 5, 4);
    Load(f, kFullEditing);
    EXPECT_EQ(Messages(),
              (std::vector<Message>{{"", "Invalid Popup Levels value of 5. Field has been reset to none"},
                                    {"", "Invalid Popup Field value of 4. Field has been reset to none"}}));
    EXPECT_EQ(F().cboPopupLevels->currentIndex(), -1);
    Pick(F().cboType, 3);
    EXPECT_EQ(f->KeyID(), 0);
    EXPECT_EQ(f->CompData(), 0);
}

TEST_F(PopupTest, NoLevelStoredSelectsNone) {
    WriteTemplate("pop/DEFECTS.ypt", "Defects");
    // Level 0 is a valid "none", so unlike a number beyond the template it brings no message.
    Load(Popup(PopFolder() + "DEFECTS", 0, 1), kFullEditing);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(F().cboPopupLevels->currentIndex(), -1);
}

TEST_F(PopupTest, LinkStoredInLowerCaseIsFound) {
    WriteTemplate("pop/DEFECTS.ypt", "Defects");
    auto f = Popup(PopFolder() + "defects", 2, 1);
    Load(f, kFullEditing);
    EXPECT_EQ(Items(F().cboPopupFile), std::vector<std::string>{"DEFECTS - Defects"});
    EXPECT_EQ(F().cboPopupLevels->currentIndex(), 1);
    ASSERT_TRUE(control->Validate());
    // The link is found whatever its case, but saving writes the name as listed: "defects" becomes
    // "DEFECTS" behind the same folder.
    EXPECT_EQ(f->Popup(), PopFolder() + "DEFECTS");
    for (int32_t mode : {kDisplayOnly, kLimitedEditing}) {
        Load(Popup(PopFolder() + "defects", 2, 1), mode);
        EXPECT_EQ(Text(F().txtPopupFile), "DEFECTS - Defects") << mode;
    }
}

TEST_F(PopupTest, PickingAnotherTemplateAsksEverythingAndShowsField1) {
    WriteTemplate("pop/DEFECTS.ypt", "Defects");
    WriteTemplate("pop/CAUSES.ypt", "Causes", 2, 3);
    auto f = Popup(PopFolder() + "DEFECTS", 1, 2);
    Load(f, kFullEditing);
    // The list is sorted, so CAUSES is entry 0 and DEFECTS entry 1. A newly picked template starts
    // at its last level, here 2 of 2, and at field 1. Going back to the template stored in the
    // field brings back the stored level 1 and field 2.
    Pick(F().cboPopupFile, 0);
    EXPECT_EQ(F().cboPopupFile->currentText().toStdString(), "CAUSES - Causes");
    EXPECT_EQ(F().cboPopupLevels->currentText().toStdString(), "2. Question 2");
    EXPECT_EQ(F().cboPopupField->currentText().toStdString(), "1. Field 1");
    Pick(F().cboPopupFile, 1);
    EXPECT_EQ(F().cboPopupLevels->currentText().toStdString(), "1. Question 1");
    EXPECT_EQ(F().cboPopupField->currentText().toStdString(), "2. Field 2");
    EXPECT_EQ(events, (Events{"DataChanged", "DataChanged"}));
}

TEST_F(PopupTest, DisplayBoxes) {
    WriteTemplate("pop/DEFECTS.ypt", "Defects");
    // Level 4 lies beyond the three in the template, so the box shows the bare number, while field
    // 2 exists and shows its label. Without a template, the link and both numbers appear as
    // stored.
    Load(Popup("DEFECTS", 4, 2), kDisplayOnly);
    EXPECT_EQ(Text(F().txtPopupFile), "DEFECTS - Defects");
    EXPECT_EQ(Text(F().txtPopupLevels), "4");
    EXPECT_EQ(Text(F().txtPopupField), "2. Field 2");
    EXPECT_FALSE(Shown(F().cboPopupFile));
    EXPECT_FALSE(Shown(F().cmdPopupFolder));
    Load(Popup("MISSING", 3, 1), kDisplayOnly);
    EXPECT_EQ(Text(F().txtPopupFile), "MISSING");
    EXPECT_EQ(Text(F().txtPopupLevels), "3");
    EXPECT_EQ(Text(F().txtPopupField), "1");
}

TEST_F(PopupTest, LookupListLeavesOutTheEditedVariable) {
    auto edited = MakeField("Look", "L", 20, 0);
    edited->setLookup(4);
    // Only the edited V2 is left out; unlike the range list, this one keeps text and popup
    // variables. The small letter in each entry is the variable's type.
    GiveFields({MakeField("One", "N"), edited, MakeField("Three", "T"), MakeField("Four", "P"),
                MakeField("Five", "A")},
               2);
    Load(edited, kFullEditing);
    EXPECT_EQ(Items(F().cboLookup),
              (std::vector<std::string>{"V1 - n - One", "V3 - t - Three", "V4 - p - Four", "V5 - a - Five"}));
    EXPECT_EQ(F().cboLookup->currentText().toStdString(), "V4 - p - Four");
    Pick(F().cboLookup, 0);
    Pick(F().cboType, 3);
    EXPECT_EQ(edited->Lookup(), 1);
    // The pick above changed the type, so it is set back to L. 7 is beyond the five variables
    // given, and the box then shows just the number.
    edited->setFieldType("L");
    edited->setLookup(7);
    Load(edited, kDisplayOnly);
    EXPECT_EQ(Text(F().txtlookup), "V7");
}

TEST_F(PopupTest, FolderButtonReducesTheLinkAndListsTheNewFolder) {
    WriteTemplate("data/DEFECTS.ypt", "Defects");
    auto f = Popup(PopFolder() + "DEFECTS", 1, 1);
    Load(f, kFullEditing);
    const std::string data = (temp / "data").string();
    // Empties the log so that the dialog of this click is its only entry, which the size check and
    // the index 0 below depend on.
    ui::headless::Clear();
    ui::headless::QueueAnswer(ui::Answer::Text(data));
    control->cmdPopupFolder_Click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "BrowseFolder");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Please Select a Popup Folder");
    EXPECT_EQ(ui::headless::Log()[0].folder, PopFolder());
    // The answer had no closing backslash; the control adds it.
    EXPECT_EQ(control->PopupDirectory(), data + "\\");
    // The link loses its folder as part of the click, without a Validate, so the bare name now
    // refers to the new folder.
    EXPECT_EQ(f->Popup(), "DEFECTS");
    EXPECT_EQ(Items(F().cboPopupFile), std::vector<std::string>{"DEFECTS - Defects"});

    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    control->cmdPopupFolder_Click();
    EXPECT_EQ(control->PopupDirectory(), data + "\\");
}

}  // namespace
}  // namespace varinfotest
