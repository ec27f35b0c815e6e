/*
 * Tests editing answers and saving them from the editor. The first half works on models in memory:
 * it picks new two-digit keys, by step or by dialog, changes keys, deletes answers and copies
 * subtrees, then compares the tree as text. The second half runs the save against a temporary
 * folder with an editor whose design check is the real one, and looks at the files, the messages
 * and the changed flag. Dialog answers are queued before the call that consumes them, and the log
 * shows what was asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "popup/DataEdits.h"
#include "popup/EditorSave.h"
#include "popup/NewKeys.h"
#include "popup/PopupDesign.h"
#include "popup/tests/PopupFixtures.h"
#include "popup/tests/RecordingEditor.h"
#include "testing/TempFolder.h"

namespace {

using popuptest::Build;

// Lists the tree depth first with keys and values but no levels, for example '10  20'[Child 20][]
// for an answer with an empty second value. The blanks inside a key are kept, so the padding is
// compared too.
std::string Keys(popup::PopupItems& items) {
    std::string text;
    for (const auto& item : items) {
        text += "'" + item->PopupKey() + "'";
        for (const auto& value : *item->Values()) text += "[" + value->Value() + "]";
        text += Keys(*item->Children());
    }
    return text;
}

// A numeric Variant selects by position, counted from 1; a string Variant selects by stored key.
std::shared_ptr<popup::PopupItem> At(popup::PopupItems& items, int32_t position) {
    return items.Item(vb::Variant(position));
}

class Edits : public popuptest::HeadlessTest {
protected:
    // Level-2 siblings with the own digits given, below level-1 item 10, in a 3-level popup.
    static void Siblings(popup::PopupClass& target, const std::vector<std::string>& digits) {
        // The parent comes first because Build looks it up while adding the children. Digits "20"
        // give the compact key "1020", which is stored as "10  20" in a popup of three levels.
        std::vector<popuptest::Answer> answers{{"10", {"Parent", ""}}};
        for (const auto& d : digits) answers.push_back({"10" + d, {"Child " + d, ""}});
        Build(target, "Keys", {"A", "B", "C"}, {{"Name", 20}, {"Code", 4}}, answers);
    }
    void Siblings(const std::vector<std::string>& digits) { Siblings(popup, digits); }
    // Takes the model as a parameter because the table test below builds a new one for every case.
    // It relies on item 10 being the first level-1 answer.
    static popup::PopupItems& Level2(popup::PopupClass& target) {
        return *At(*target.Items(), 1)->Children();
    }
    popup::PopupItems& Level2() { return Level2(popup); }
    popup::PopupClass popup;
};

// Without a sibling to follow, the new key is the largest one plus the step: 80 + 10 = 90, while
// 90 + 10 = 100 is past 99 and leads to the dialog. After a given sibling the key is that
// sibling's plus the step, provided it comes before the next one: 10 + 5 = 15 fits below 20, but
// 10 + 10 = 20 is taken.
TEST_F(Edits, NewKeysFollowTheStepOrAskTheUser) {
    const struct {
        const char* name;
        std::vector<std::string> siblings;
        int32_t step;
        std::string after;
        int32_t expected;  // 0: the dialog is asked (and cancelled)
    } cases[] = {
        {"no children", {}, 10, "", 10},
        {"children 10 to 80", {"10", "20", "30", "40", "50", "60", "70", "80"}, 10, "", 90},
        {"children 10 to 90", {"10", "20", "30", "40", "50", "60", "70", "80", "90"}, 10, "", 0},
        {"sibling of 10 below 20, step 10", {"10", "20", "30"}, 10, "10", 0},
        {"sibling of 10 below 20, step 5", {"10", "20", "30"}, 5, "10", 15},
        {"10 and 11, step 1", {"10", "11"}, 1, "10", 0},
        {"after 20 was deleted: a child", {"10", "30"}, 10, "", 40},
        {"after 20 was deleted: a sibling of 10", {"10", "30"}, 10, "10", 20},
        {"step 99 on an empty level", {}, 99, "", 99},
        {"step 50 on an empty level", {}, 50, "", 50},
        {"step 50 after 50", {"50"}, 50, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::headless::Clear();
        popup::PopupClass fresh;
        Siblings(fresh, c.siblings);
        // Queued for every case as a cancel, which turns into -1. Where the step gives a key the
        // answer stays unused, and the Clear at the end of the loop drops it.
        ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
        const int32_t key = popup::GetNewKey(Level2(fresh), c.step, c.after);
        EXPECT_EQ(key, c.expected == 0 ? -1 : c.expected);
        EXPECT_EQ(ui::headless::Log().size(), c.expected == 0 ? 1u : 0u);
        ui::headless::Clear();
    }
}

TEST_F(Edits, LevelOneSiblingsGoAfterTheLargestKey) {
    // The keys 20 and 30 are free, but gaps are not filled: 40 + 10 gives 50.
    Build(popup, "Keys", {"A"}, {{"Name", 20}}, {{"10", {"a"}}, {"40", {"b"}}});
    EXPECT_EQ(popup::GetNewKey(*popup.Items(), 10, ""), 50);
}

// A used number brings the dialog back without a message, whereas a blank or an invalid entry
// shows a message box first. That is why those entries are followed by an OK in the queue: one
// answer for the dialog, one for the box.
TEST_F(Edits, TheNewKeyDialogAnswersFreeNumbersOnly) {
    Siblings({"10", "20"});
    const auto ok = ui::Answer::Button(ui::vbOK);
    const struct {
        const char* name;
        std::vector<ui::Answer> answers;
        int32_t expected;
        std::vector<std::string> messages;
    } cases[] = {
        {"5", {ui::Answer::Text("5")}, 5, {}},
        {"a used number, then a free one", {ui::Answer::Text("10"), ui::Answer::Text("12")}, 12, {}},
        {"not numbers",
         {ui::Answer::Text("0"), ok, ui::Answer::Text("100"), ok, ui::Answer::Text("-3"), ok,
          ui::Answer::Text("ab"), ok, ui::Answer::Text("7")},
         7,
         {"Key must be a numeric. Please enter a unique number between 1-99",
          "Key must be a numeric. Please enter a unique number between 1-99",
          "Key must be a numeric. Please enter a unique number between 1-99",
          "Key must be a numeric. Please enter a unique number between 1-99"}},
        {"blank",
         {ui::Answer::Text(" "), ok, ui::Answer::Text(std::nullopt)},
         -1,
         {"Key cannot be blank. Please enter a unique number between 1-99"}},
        {"cancel", {ui::Answer::Text(std::nullopt)}, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::headless::Clear();
        for (const auto& answer : c.answers) ui::headless::QueueAnswer(answer);
        EXPECT_EQ(popup::AskNewKey(Level2()), c.expected);
        std::vector<std::string> messages;
        // The input dialogs are logged as well, so the message boxes have to be picked out.
        for (const auto& shown : ui::headless::Log())
            if (shown.kind == "MsgBox") messages.push_back(shown.prompt);
        EXPECT_EQ(messages, c.messages);
    }
    popup::NewKeyDialog dialog;
    dialog.Load();
    // The dialog holds "-1" until an entry is accepted, which is also what a cancelled one yields.
    // The accepted number is padded to two digits, so "5" becomes "05", while AskNewKey returns it
    // as the number 5.
    EXPECT_EQ(dialog.Answer(), "-1");
    ASSERT_TRUE(dialog.Ok("5"));
    EXPECT_EQ(dialog.Answer(), "05");
}

TEST_F(Edits, NewAnswersGetTheirParentsDigitsAndUndefinedValues) {
    Build(popup, "Keys", {"A", "B", "C"}, {{"Name", 20}, {"Code", 4}}, {{"10", {"Ten", ""}}});
    const auto ten = At(*popup.Items(), 1);
    // A stored key is two characters wide per level: the parent's digits on the left, the item's
    // own two digits at the right end, blanks between. In three levels the child 10 of 10 is "10
    // 10", and its own child 10 fills the gap as "101010".
    const auto child = popup::AddpopupDataItem(popup, *ten->Children(), 10, ten->PopupKey(), "", {2, ten});
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->PopupKey(), "10  10");
    const auto grandchild =
        popup::AddpopupDataItem(popup, *child->Children(), 10, child->PopupKey(), "", {3, child});
    EXPECT_EQ(grandchild->PopupKey(), "101010");
    // The first field of a new answer gets the undefined marker; the second one starts empty.
    EXPECT_EQ(Keys(*child->Children()), "'101010'[<.Undefined.>][]");
    EXPECT_EQ(grandchild->Parent(), child);
    EXPECT_EQ(grandchild->Level(), 3);
}

// Blanks around a number are dropped and a single digit is padded. A sign, a decimal point, zero
// or a third digit is refused with an empty result rather than a message.
TEST_F(Edits, OnlyWholeNumbersFromOneToNinetyNineAreKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "07"},     {" 12 ", "12"},  {"99", "99"},    {"", nullptr},   {"00", nullptr},
        {"-1", nullptr}, {"1.", nullptr}, {"+5", nullptr}, {"ab", nullptr}, {"100", nullptr}};
    for (const auto& [typed, digits] : cases) {
        const auto accepted = popup::KeyCellDigits(typed);
        EXPECT_EQ(accepted.has_value(), digits != nullptr) << typed;
        if (digits && accepted) {
            EXPECT_EQ(*accepted, digits);
        }
    }
}

TEST_F(Edits, AKeyChangeReachesTheSubtreeAndTheListsFollowIt) {
    Build(popup, "Keys", {"A", "B", "C"}, {{"Name", 20}},
          {{"01", {"a"}}, {"0103", {"b"}}, {"010301", {"c"}}, {"010302", {"d"}}, {"0104", {"e"}}});
    auto& level2 = *At(*popup.Items(), 1)->Children();
    const auto item = At(level2, 1);
    // Giving an item the digits it already has is not reported as a duplicate, although the key is
    // in the list. Only the clash with sibling 04 shows a message, which the log count after it
    // confirms.
    EXPECT_EQ(popup::ChangeItemKey(popup, *item, "03"), popup::KeyChange::Unchanged);
    EXPECT_EQ(popup::ChangeItemKey(popup, *item, "04"), popup::KeyChange::Duplicate);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Key already Exists. Please enter a unique key.");
    EXPECT_EQ(popup::ChangeItemKey(popup, *item, "07"), popup::KeyChange::Changed);
    // The change rewrites the digits at the item's own level in its whole subtree: "010301"
    // becomes "010701". The sibling 04 stays as it was, and the item keeps its place in front of
    // it although 07 is larger.
    EXPECT_EQ(Keys(*popup.Items()), "'    01'[a]'01  07'[b]'010701'[c]'010702'[d]'01  04'[e]");
    // Lookup by key has to follow the change in the item's own list and, on the next line, in its
    // children's list.
    EXPECT_EQ(level2.Item(vb::Variant("01  07")), item);
    EXPECT_NE(item->Children()->Item(vb::Variant("010701")), nullptr);
    // The key the item gave up is free again for a new sibling.
    const auto added = popup::AddpopupDataItem(popup, level2, 1, "    01", "", {2, At(*popup.Items(), 1)});
    ASSERT_NE(added, nullptr);
    // Step 99 after key 07 would give 106, past the limit of 99, so the dialog is asked. The
    // answer 3 is accepted because the item that held 03 is now 07.
    ui::headless::QueueAnswer(ui::Answer::Text("3"));
    const auto again = popup::AddpopupDataItem(popup, level2, 99, "    01", "07", {2, At(*popup.Items(), 1)});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->PopupKey(), "01  03");
}

// The item entered the list as 10 and is now 15. The delete must find it all the same and leave
// its sibling 20 alone.
TEST_F(Edits, ADeleteRemovesThatAnswerWhateverKeyItWasAddedWith) {
    Siblings({"10", "20"});
    const auto ten = At(Level2(), 1);
    ASSERT_EQ(popup::ChangeItemKey(popup, *ten, "15"), popup::KeyChange::Changed);
    popup::DeleteItem(popup, *ten);
    EXPECT_EQ(Keys(Level2()), "'10  20'[Child 20][]");
}

TEST_F(Edits, ACopyWithChildrenCarriesTheSubtreeUnderItsOwnDigits) {
    Build(popup, "Keys", {"A", "B"}, {{"Name", 20}, {"Unit", 4}},
          {{"10", {"Ten", "t"}}, {"1010", {"x", "1"}}, {"1020", {"y", "2"}}, {"40", {"Forty", "f"}}});
    const auto source = At(*popup.Items(), 1);
    // The copy is added as an ordinary new answer first, 40 + 10 = 50 at level 1 without a parent,
    // and CopyWithChildren then fills it.
    const auto copy = popup::AddpopupDataItem(popup, *popup.Items(), 10, "", "", {1, nullptr});
    ASSERT_EQ(copy->PopupKey(), "  50");
    popup::CopyWithChildren(popup, *copy, *source);
    // The children keep their own digits and take on the copy's: "1010" becomes "5010". The source
    // must keep its keys, so the children are new items rather than shared ones.
    EXPECT_EQ(Keys(*copy->Children()), "'5010'[x][1]'5020'[y][2]");
    EXPECT_EQ(Keys(*source->Children()), "'1010'[x][1]'1020'[y][2]");
    EXPECT_EQ(copy->PopupKey(), "  50");
    // The copied children must point to the copy as their parent, and be found in its list under
    // their new keys.
    EXPECT_EQ(At(*copy->Children(), 1)->Parent(), copy);
    EXPECT_NE(copy->Children()->Item(vb::Variant("5010")), nullptr);
}

// ----- Saving from the editor

// An editor whose design check and design are the real ones over texts a test sets.
class DesignEditor : public popuptest::RecordingEditor {
public:
    explicit DesignEditor(popup::PopupClass& popup) : popup_(popup) {}
    bool ValidateDesign() override {
        // Calls the recording version for the log and the count, but ignores its result: here the
        // rows decide, not the valid field.
        RecordingEditor::ValidateDesign();
        return popup::ValidateDesign(rows).passed;
    }
    void SaveDesign() override {
        RecordingEditor::SaveDesign();
        design.SaveDesign(popup_);
    }
    // Collects the identity numbers depth first, as the list of answers the Data View shows. The
    // list is a snapshot: after a change to the model it is out of date until this runs again.
    void LoadDataTree() override {
        RecordingEditor::LoadDataTree();
        identities.clear();
        std::function<void(popup::PopupItems&)> list = [&](popup::PopupItems& items) {
            for (const auto& item : items) {
                identities.push_back(item->IdentityNumber());
                list(*item->Children());
            }
        };
        list(*popup_.Items());
    }
    // The same title, level and field as the model the fixture builds, so by default the design
    // passes. The check reads these rows while SaveDesign applies the separate design object; a
    // test that changes the design has to set both.
    popup::DesignRows rows{"Lines", {"Line"}, {{"Name", "10"}}};
    popup::PopupDesign design;

private:
    // Not owned; the model must outlive the editor.
    popup::PopupClass& popup_;
};

class EditorSave : public Edits {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        Build(popup, "Lines", {"Line"}, {{"Name", 10}}, {{"01", {"North"}}, {"02", {"South"}}});
        // Has to follow Build, since it reads the identity numbers of the answers just added.
        editor.LoadDataTree();
        editor.dataChanged = true;
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        HeadlessTest::TearDown();
    }
    // Folders are left out, so a data folder made below this one does not count. The names are
    // sorted because directory_iterator gives no fixed order.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Chosen(const std::string& name) const { return (folder / name).string(); }
    jxtest::TempFolder folder;
    // Bound to the popup of the base fixture, which is constructed earlier and destroyed later
    // than this member.
    DesignEditor editor{popup};
};

TEST_F(EditorSave, ANewPopupLandsInTheChosenFolderUnderTheNameAsTyped) {
    // The model has no folder or name yet, so the save asks for a file. The typed extension is
    // dropped and the base name keeps its case, while the extensions of the four files are in
    // capitals.
    ui::headless::QueueAnswer(ui::Answer::Text(Chosen("line-1.ypt")));
    popup::SaveChanges(editor, popup, false);
    EXPECT_EQ(Files(), (std::vector<std::string>{"line-1.INF", "line-1.YPD", "line-1.YPI", "line-1.YPT"}));
    EXPECT_EQ(popup.DataSource(), "line-1");
    EXPECT_FALSE(editor.dataChanged);
    const auto& asked = ui::headless::Log();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, "SaveFile");
    EXPECT_EQ(asked[0].title, "JXPopup - Select or Type a Filename");
    // A second model reads the files back, so the check covers what was written and not what is
    // still in memory.
    popup::PopupClass loaded;
    loaded.setPopupPath(folder.path().string());
    loaded.setDataSource("line-1");
    loaded.OpenPopup();
    EXPECT_EQ(Keys(*loaded.Items()), "'01'[North]'02'[South]");
}

TEST_F(EditorSave, CancelWritesNothingAndAnInvalidNameAsksAgain) {
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    popup::SaveChanges(editor, popup, false);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(editor.dataChanged);

    ui::headless::Clear();
    // The name has 11 characters where 8 are allowed. The queue therefore answers the file dialog,
    // the message box and the file dialog again, this time with a cancel, and the log must show
    // these three in that order.
    ui::headless::QueueAnswer(ui::Answer::Text(Chosen("TOOLONGNAME.ypt")));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbOK));
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    popup::SaveChanges(editor, popup, false);
    const auto& asked = ui::headless::Log();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].prompt, "Invalid Filename. Filename cannot be greater than 8 characters long");
    EXPECT_EQ(asked[2].kind, "SaveFile");
    EXPECT_TRUE(Files().empty());
}

TEST_F(EditorSave, AnUnreadableTemplateGivesTheAccessMessageAndWritesNothing) {
    folder.Write("LOCKED.YPT", "old");
    std::filesystem::permissions(folder / "LOCKED.YPT", std::filesystem::perms::none);
    // A process with enough rights, such as root, can open the file despite its permissions, and
    // then the case cannot be set up.
    if (std::ifstream((folder / "LOCKED.YPT").string()).is_open())
        GTEST_SKIP() << "rights that read any file";
    // With folder and name set the save does not ask for a file, so the access message is the one
    // entry expected in the log.
    popup.setPopupPath(folder.path().string());
    popup.setDataSource("LOCKED");
    popup::SaveChanges(editor, popup, false);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(
        ui::headless::Log()[0].prompt,
        "You do not have File Access to the file or folder you are saving to. Please contact you system "
        "Administrator for assistance.");
    EXPECT_EQ(Files(), std::vector<std::string>{"LOCKED.YPT"});
    EXPECT_TRUE(editor.dataChanged);
}

TEST_F(EditorSave, AFolderThatCannotBeWrittenRaisesAndKeepsTheOldSet) {
    popup.setPopupPath(folder.path().string());
    popup.setDataSource("LINES");
    // Writes the good set that the refused save further down must leave untouched.
    popup::SaveChanges(editor, popup, false);
    ASSERT_FALSE(editor.dataChanged);
    const auto before = Files();
    const std::string template_ = popuptest::ReadBytes(folder / "LINES.YPT");
    editor.dataChanged = true;
    // Every write refused, as in a folder without write access.
    files::SetWriteFaultForTesting(EACCES);
    // ErrorOf catches the vb::Error, so the line that lifts the fault is still reached. Left in
    // place, the fault would refuse the writes of later tests as well.
    EXPECT_NE(popuptest::ErrorOf([&] { popup::SaveChanges(editor, popup, false); }), 0);
    files::SetWriteFaultForTesting(0);
    EXPECT_TRUE(editor.dataChanged);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(popuptest::ReadBytes(folder / "LINES.YPT"), template_);
}

TEST_F(EditorSave, TheDesignViewChecksAndAppliesTheDesignFirst) {
    editor.designView = true;
    // The empty title fails the design check, which has to stop the save before anything reaches
    // the folder.
    editor.rows.title = "";
    ui::headless::QueueAnswer(ui::Answer::Text(Chosen("LINES.ypt")));
    popup::SaveChanges(editor, popup, false);
    EXPECT_EQ(ui::headless::Log().back().prompt, "Missing Title.  You must enter a Title");
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(editor.dataChanged);

    // A design that drops a level leaves the Data View's list stale: the save writes the model's answers.
    popup::PopupClass deep;
    Build(deep, "Deep", {"A", "B"}, {{"Name", 10}}, {{"01", {"a"}}, {"0101", {"b"}}});
    DesignEditor deepEditor(deep);
    // Records both answers before the level is dropped, so the list still holds the identity of
    // "0101" when the save runs.
    deepEditor.LoadDataTree();
    deepEditor.design.LoadDesignLists(deep);
    deepEditor.design.DesignLevels.pop_back();
    deepEditor.design.LevelsChanged = true;
    deepEditor.designView = true;
    // The rows must pass the check and match the shortened level list, as they are not derived
    // from it.
    deepEditor.rows = {"Deep", {"A"}, {{"Name", "10"}}};
    deep.setPopupPath(folder.path().string());
    deep.setDataSource("DEEP");
    ASSERT_TRUE(popup::SaveData(deepEditor, deep));
    popup::PopupClass loaded;
    loaded.setPopupPath(folder.path().string());
    loaded.setDataSource("DEEP");
    loaded.OpenPopup();
    // With one level left the key is two characters wide, and the answer below 01 has gone with
    // its level.
    EXPECT_EQ(Keys(*loaded.Items()), "'01'[a]");
}

}  // namespace
