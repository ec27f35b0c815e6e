/*
 * Tests the design side of the popup editor: the check of the typed design, the file name helpers,
 * and applying a changed design to a loaded popup. The check cases compare the result with the
 * message shown and the cell that gets the focus. The apply cases save a popup, open it, change
 * the design lists, run SaveDesign and compare the tree as one line of text, in memory and again
 * after a save and a new load. The lists must be loaded from the popup before they are changed, as
 * SaveDesign relates the two.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/fs/File.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "popup/EditorFiles.h"
#include "popup/PopupDesign.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/TempFolder.h"

namespace {

using popuptest::Build;

// The key field's length is left out because a model built in memory and one read from files can
// differ there: Build gives it 0.
std::string Dump(popup::PopupClass& popup) {
    popuptest::DescribeOptions options;
    options.keyFieldLength = false;
    return popuptest::Describe(popup, options);
}

class Quiet : public popuptest::HeadlessTest {
protected:
    // Returns an empty text when nothing was shown, which matches the empty message of the cases
    // that pass.
    static std::string LastMessage() {
        return ui::headless::Log().empty() ? std::string() : ui::headless::Log().back().prompt;
    }
};

// ----- The design check

struct CheckCase {
    const char* name;
    popup::DesignRows rows;
    std::string message;  // "" when the design passes
    popup::DesignFocus::Place place;
    // Counted from 1; 0 where the focus is not on a row.
    int32_t row;
    bool edit;
};

popup::DesignRows Good() {
    return {"Defects", {"Class", "Defect"}, {{"Description", "30"}, {"Code", "10"}}};
}

// Changes a fresh copy of the good design, so a case has one fault and does not affect the others.
popup::DesignRows With(std::function<void(popup::DesignRows&)> change) {
    popup::DesignRows rows = Good();
    change(rows);
    return rows;
}

using Place = popup::DesignFocus::Place;

TEST_F(Quiet, TheDesignCheckRunsItsThirteenTestsInOrder) {
    const CheckCase cases[] = {
        {"good", Good(), "", Place::Unchanged, 0, false},
        {"empty title", With([](auto& r) { r.title = "  "; }), "Missing Title.  You must enter a Title",
         Place::Title, 0, false},
        {"double quote in title", With([](auto& r) { r.title = "The \"best\""; }),
         "Double Quotes are not permited in Title", Place::Title, 0, false},
        {"apostrophe in title", With([](auto& r) { r.title = "O'Brien"; }),
         "Single Quotes are not permited in Title", Place::Title, 0, false},
        {"no level", With([](auto& r) { r.levels.clear(); }), "Popup must contain at least 1 Level",
         Place::Unchanged, 0, false},
        {"quote below an empty level", With([](auto& r) {
             // Row 2 is empty, yet the message is about the quote in row 3: the levels are
             // searched for quotes before the test for empty ones can stop at row 2.
             r.levels = {"Class", "", "Say \"x\""};
         }),
         "Double Quotes are not permited in Level Descriptions", Place::LevelRow, 3, true},
        {"empty level", With([](auto& r) {
             // A description of blanks counts as empty.
             r.levels = {"Class", " "};
         }),
         "Missing Level Descritpion. Please Enter Level Description", Place::LevelRow, 2, true},
        {"level starts with a digit", With([](auto& r) { r.levels = {"1st shift"}; }),
         "The First Character of the level name is numeric. The first character must be a letter.",
         Place::LevelRow, 1, true},
        {"level starts with a blank", With([](auto& r) {
             // A leading blank is refused with the same message as a leading digit.
             r.levels = {"Shift1", " Shift"};
         }),
         "The First Character of the level name is numeric. The first character must be a letter.",
         Place::LevelRow, 2, true},
        {"128 levels", With([](auto& r) { r.levels.assign(128, "Level"); }),
         "Only 127 Levels are permited. Please Delete extra levels", Place::LevelRow, 128, false},
        {"no field", With([](auto& r) { r.fields.clear(); }), "Popup must contain at least 1 Field ",
         Place::Unchanged, 0, false},
        {"quote in a field name", With([](auto& r) { r.fields[1].first = "a\"b"; }),
         "Double Quotes are not permited in Field Names", Place::FieldRow, 2, true},
        {"length in words", With([](auto& r) { r.fields[0].second = "ten"; }),
         "Fields Length must be numeric", Place::FieldRow, 1, true},
        {"length 255", With([](auto& r) { r.fields[1].second = "255"; }),
         "Fields Length must be less than 250", Place::FieldRow, 2, true},
        {"length 254", With([](auto& r) { r.fields[1].second = "254"; }), "", Place::Unchanged, 0, false},
        {"255 fields", With([](auto& r) {
             // One more than the 254 allowed. The focus goes to the surplus row 255 without
             // opening it for editing, as with the 128th level.
             r.fields.assign(255, {"F", "1"});
         }),
         "Only 254 Fields are permited. Please Delete extra Fields", Place::FieldRow, 255, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::headless::Clear();
        const popup::DesignCheck check = popup::ValidateDesign(c.rows);
        EXPECT_EQ(check.passed, c.message.empty());
        EXPECT_EQ(LastMessage(), c.message);
        // The check stops at the first fault, so a bad design shows one message and a good one
        // none.
        EXPECT_EQ(ui::headless::Log().size(), c.message.empty() ? 0u : 1u);
        EXPECT_EQ(check.focus.place, c.place);
        EXPECT_EQ(check.focus.row, c.row);
        EXPECT_EQ(check.focus.edit, c.edit);
    }
}

TEST_F(Quiet, BaseNamesAreCheckedUpperCased) {
    const struct {
        std::string name;
        bool passes;
        std::string after;
        std::string message;
    } cases[] = {
        {"ABCDEFGHI", false, "ABCDEFGHI",
         "Invalid Filename. Filename cannot be greater than 8 characters long"},
        {"AB CD", false, "AB CD", "Invalid Filename. Filename contains invalid characters"},
        {"line-1", true, "LINE-1", ""},
        {"", true, "", ""},
        {"a$#%'()!", true, "A$#%'()!", ""},
    };
    for (const auto& c : cases) {
        ui::headless::Clear();
        // The check rewrites its argument in capitals, so it gets a copy and the result is
        // compared afterwards.
        std::string name = c.name;
        EXPECT_EQ(popup::DosFileNameCheck(name), c.passes) << c.name;
        EXPECT_EQ(name, c.after);
        EXPECT_EQ(LastMessage(), c.message);
    }
    // The folder part keeps its final slash, so a file name can be appended directly; a bare name
    // has an empty folder part. The base name loses just the last extension, which is why ".old"
    // stays.
    EXPECT_EQ(popup::GetFolderPart("/data/popups/line-1.ypt"), "/data/popups/");
    EXPECT_EQ(popup::GetBaseName("/data/popups/line-1.old.ypt"), "line-1.old");
    EXPECT_EQ(popup::GetFolderPart("line-1.ypt"), "");
}

TEST_F(Quiet, AFileThatCannotBeReadIsReadOnlyAMissingOneIsNot) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "LOCKED.YPT").string();
    // A missing file must not count as read-only, otherwise a popup could not be saved under a new
    // name.
    EXPECT_FALSE(popup::isFileReadOnly(path));
    folder.Write("LOCKED.YPT", "x");
    EXPECT_FALSE(popup::isFileReadOnly(path));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Removing the permissions has no effect for a process with rights such as root's, so the last
    // expectation would fail there.
    if (std::ifstream(path).is_open()) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_TRUE(popup::isFileReadOnly(path));
}

// ----- Applying a design

class Apply : public Quiet {
protected:
    void SetUp() override {
        Quiet::SetUp();
        // Keeps data that goes by this variable inside the temporary folder; TearDown removes the
        // setting for the tests that follow.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        Quiet::TearDown();
    }
    // The popup saved and loaded again, as the editor has it after opening.
    void Load(const std::vector<std::string>& questions,
              const std::vector<std::pair<std::string, int16_t>>& fields,
              const std::vector<popuptest::Answer>& answers) {
        // A separate model writes the files, so popup holds just what OpenPopup read. The design
        // lists are filled last because they are taken from the loaded popup. A test may call this
        // repeatedly; the files are then written again.
        popup::PopupClass built;
        Name(built);
        Build(built, "Design", questions, fields, answers);
        popuptest::Save(built);
        Name(popup);
        popup.OpenPopup();
        design.LoadDesignLists(popup);
    }
    void Name(popup::PopupClass& p) {
        p.setPopupPath(folder.path().string());
        p.setDataSource("DESIGN");
    }
    // The model after the save and a new load: the same as before the save.
    std::string Reloaded() {
        // Writes over the files of the last save, so the result shows the model as it is at this
        // call.
        popuptest::Save(popup);
        popup::PopupClass again;
        Name(again);
        again.OpenPopup();
        return Dump(again);
    }
    void Load2() {
        Load(
            {"Class", "Defect"}, {{"Name", 20}, {"Code", 4}},
            {{"07", {"Paint", " "}}, {"0712", {"Run", "R"}}, {"0713", {"Drip", "D"}}, {"08", {"Weld", " "}}});
    }
    // Has answers on all three levels, and the values differ in every field, so a value that ends
    // up under the wrong answer or field shows in the text.
    void Load3() {
        Load({"Area", "Class", "Defect"}, {{"Name", 20}, {"Code", 4}, {"Note", 8}},
             {{"01", {"Body", "B", "b"}},
              {"0101", {"Paint", "P", "p"}},
              {"010101", {"Run", "R", "r"}},
              {"010102", {"Drip", "D", "d"}},
              {"02", {"Trim", "T", "t"}}});
    }
    // Adds the level to the design list alone; the popup changes when SaveDesign runs. The flag
    // marks the list as changed, and tests that remove levels set it themselves.
    void AddLevel(const char* question) {
        auto level = std::make_shared<popup::PopupLevel>();
        level->setQuestion(vb::Variant(question));
        design.DesignLevels.push_back(level);
        design.LevelsChanged = true;
    }
    jxtest::TempFolder folder;
    popup::PopupClass popup;
    popup::PopupDesign design;
};

TEST_F(Apply, AThirdLevelWidensEveryKeyAndRemovingItRestoresThem) {
    Load2();
    // Taken after a save and load, so that it can be compared with the text at the end, which is
    // made the same way.
    const std::string before = Reloaded();
    AddLevel("Cause");
    design.SaveDesign(popup);
    // A third level widens the keys from four to six characters: "  07" becomes "    07" and
    // "0712" becomes "07  12". The digits stay, and the blanks in front of an item's own digits
    // grow by two.
    EXPECT_EQ(Dump(popup),
              "L3:Class;Defect;Cause; F:Popup Code;Name/20;Code/4; '    07'1[Paint][ ] '07  12'2[Run][R]"
              " '07  13'2[Drip][D] '    08'1[Weld][ ]");
    // The files must give the same tree as the model in memory after the change.
    EXPECT_EQ(Reloaded(), Dump(popup));
    design.DesignLevels.pop_back();
    design.LevelsChanged = true;
    design.SaveDesign(popup);
    EXPECT_EQ(Reloaded(), before);
    // The lists follow the keys: each answer is found under its new key.
    EXPECT_NE(popup.Items()->Item(vb::Variant("  07")), nullptr);
}

TEST_F(Apply, RemovingTheThirdLevelRemovesItsAnswersAndNarrowsEveryKey) {
    Load3();
    design.DesignLevels.pop_back();
    design.LevelsChanged = true;
    design.SaveDesign(popup);
    // The answers "010101" and "010102" go with their level. The others lose two blanks: "01  01"
    // becomes "0101" and "    01" becomes "  01".
    EXPECT_EQ(Dump(popup),
              "L2:Area;Class; F:Popup Code;Name/20;Code/4;Note/8; '  01'1[Body][B][b] '0101'2[Paint][P][p]"
              " '  02'1[Trim][T][t]");
    EXPECT_EQ(Reloaded(), Dump(popup));
}

// Three levels become one and then two, but the keys go straight to the final width, "    01" to "
// 01". The old level-2 answer "01  01" is removed although the new design has a second level
// again, because that level is a different one.
TEST_F(Apply, RemovedAndAddedLevelsAdjustEveryKeyOnceToTheNewCount) {
    Load3();
    design.DesignLevels.pop_back();
    design.DesignLevels.pop_back();
    AddLevel("Kind");
    design.SaveDesign(popup);
    EXPECT_EQ(Dump(popup),
              "L2:Area;Kind; F:Popup Code;Name/20;Code/4;Note/8; '  01'1[Body][B][b] '  02'1[Trim][T][t]");
    EXPECT_EQ(design.DesignLevels.size(), 2u);
    // After the save the new level carries its position in the list, ready for the next change to
    // be compared against.
    EXPECT_EQ(design.DesignLevels[1]->IntialIndex(), 2);
}

// The values have to follow their field and not their column. Swapping the first two fields turns
// [Body][B][b] into [B][Body][b] in every answer, deleting the second gives [Body][b], and an
// added field gets an empty value at the end.
TEST_F(Apply, FieldsMoveAddAndDropTheirValuesInEveryAnswer) {
    const struct {
        const char* name;
        std::function<void(popup::PopupDesign&)> change;
        std::string fields;
        std::string values;
    } cases[] = {
        {"swap the first two", [](auto& d) { std::swap(d.DesignFields[0], d.DesignFields[1]); },
         "Code/4;Name/20;Note/8;", "[B][Body][b] [P][Paint][p] [R][Run][r] [D][Drip][d] [T][Trim][t]"},
        {"add one",
         [](auto& d) {
             auto field = std::make_shared<popup::PopupField>();
             field->setName("Extra");
             field->setFieldLength(3);
             d.DesignFields.push_back(field);
         },
         "Name/20;Code/4;Note/8;Extra/3;",
         "[Body][B][b][] [Paint][P][p][] [Run][R][r][] [Drip][D][d][] [Trim][T][t][]"},
        {"delete the second of three", [](auto& d) { d.DesignFields.erase(d.DesignFields.begin() + 1); },
         "Name/20;Note/8;", "[Body][b] [Paint][p] [Run][r] [Drip][d] [Trim][t]"},
        {"rename and widen",
         [](auto& d) {
             // The field object stays the same one, so its values stay with it under the new name
             // and length.
             d.DesignFields[0]->setName("Label");
             d.DesignFields[0]->setFieldLength(25);
         },
         "Label/25;Code/4;Note/8;", "[Body][B][b] [Paint][P][p] [Run][R][r] [Drip][D][d] [Trim][T][t]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a fresh set, since the previous case has saved its changed popup under the
        // same name.
        Load3();
        c.change(design);
        design.FieldsChanged = true;
        design.SaveDesign(popup);
        const std::string reloaded = Reloaded();
        EXPECT_NE(reloaded.find("F:Popup Code;" + c.fields), std::string::npos) << reloaded;
        std::string values;
        std::function<void(popup::PopupItems&)> walk = [&](popup::PopupItems& list) {
            for (const auto& item : list) {
                // Puts a blank between answers but none in front of the first.
                values += values.empty() ? "" : " ";
                for (const auto& value : *item->Values()) values += "[" + value->Value() + "]";
                walk(*item->Children());
            }
        };
        walk(*popup.Items());
        EXPECT_EQ(values, c.values);
        // The fields are renumbered by the save: the last one's index equals the number of fields,
        // so a further change starts from the new order.
        EXPECT_EQ(design.DesignFields.back()->InitialIndex(),
                  static_cast<int16_t>(design.DesignFields.size()));
    }
}

TEST_F(Apply, OnlyQuestionEditsApplyNeitherFieldsNorLevels) {
    Load3();
    const std::string tracePath = (folder / "trace.txt").string();
    setenv("JX_TRACE", tracePath.c_str(), 1);
    trace::ResetForTesting();
    // Edits a question in place and sets neither change flag, which is what separates this save
    // from the others.
    design.DesignLevels[0]->setQuestion(vb::Variant("Zone"));
    design.SaveDesign(popup);
    unsetenv("JX_TRACE");
    // The trace is reset once after the variable is set and once after it is cleared, so tracing
    // covers this save and not the later ones.
    trace::ResetForTesting();
    const std::string trace = popuptest::ReadBytes(tracePath);
    // ReadBytes returns an empty text for a missing file, in which the two names below would be
    // absent as well. Finding the start entry first proves that the trace was written.
    EXPECT_NE(trace.find("SaveDesign\tStart"), std::string::npos);
    EXPECT_EQ(trace.find("ChangeFields"), std::string::npos);
    EXPECT_EQ(trace.find("ChangeLevels"), std::string::npos);
    EXPECT_EQ(popup.LevelList()->Item(vb::Variant(1))->QuestionText(), "Zone");
    EXPECT_NE(Reloaded().find("L3:Zone;Class;Defect;"), std::string::npos);
}

}  // namespace
