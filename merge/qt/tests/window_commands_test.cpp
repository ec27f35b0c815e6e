/*
 * Drives the main merge window with drags, key presses, menu commands and dialogs, and checks the
 * merge state, the two trees and the messages that follow. SetUp gives each test the same merge of
 * four target variables: Date, Time, Pressure from "1V4,2V3" and Weight from "1V5". Commands work
 * on the node pressed last, so a test presses one first. Answers must be ready before the command
 * asks: message boxes take queued ones, input boxes those of InputAnswers, and modal dialogs are
 * worked by a ModalInspector that has to exist before the dialog opens.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "controls/varinfo/qt/ucVarInfo.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/frmMultiple.h"
#include "merge/qt/frmProperties.h"
#include "merge/qt/frmVarinfo.h"
#include "merge/qt/tests/InputAnswers.h"
#include "merge/qt/tests/WindowFixture.h"
#include "platform/qt/KeyedTree.h"
#include "platform/ui/Ui.h"

namespace jxmerge::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs `inspect` on the dialog that a command shows modally.
class ModalInspector {
public:
    explicit ModalInspector(std::function<void(QDialog&)> inspect) {
        // The driver captures this, so the destructor takes it away before shown_ is gone.
        // `inspect` is captured by copy, because the argument ends with the constructor.
        jxqt::SetModalDriverForTesting([this, inspect](QDialog& shown) {
            ++shown_;
            inspect(shown);
        });
    }
    ~ModalInspector() { jxqt::SetModalDriverForTesting(nullptr); }
    // Tells a dialog that passed its checks from one that never opened, where `inspect` would not
    // have run at all.
    int Shown() const { return shown_; }

private:
    int shown_ = 0;
};

class WindowCommandsTest : public MainWindowFixture {
protected:
    // Line One (Temp, Pressure, Weight) and Line Two (Pressure, PRESSURE, Weight), with Pressure of
    // both merged into target variable 3 and Weight of Line One as variable 4.
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Messages() reads the whole log, so anything logged while the window was built is dropped
        // here.
        ui::headless::Clear();
        InputAnswers none({});
        ASSERT_TRUE(window->AddTemplate(
            CreateApplication("line1", "Line One", {{"Temp", "N"}, {"Pressure", "N"}, {"Weight", "N"}}, {}),
            ""));
        ASSERT_TRUE(window->AddTemplate(
            CreateApplication("line2", "Line Two", {{"Pressure", "N"}, {"PRESSURE", "N"}, {"Weight", "N"}},
                              {}),
            ""));
        // Source variables count from 3, after date and time: Temp is "1V3", Pressure "1V4",
        // Weight "1V5". The first drop makes target variable 3, the second joins it and turns its
        // key into "P1V4", and the third makes variable 4. Another order would give other numbers
        // and keys.
        Drop("1V4", nullptr);
        Drop("2V3", &Target("1V4"));
        Drop("1V5", nullptr);
        // The drops above count as changes; the mark is reset so that a test sees only what its
        // own commands do.
        Merge().Changed = false;
    }

    // Plays a drag from press to release. The highlight is cleared in between, so with a null
    // `onto` the drop falls on empty space and makes a new variable instead of joining the one
    // hovered last.
    void Drop(const std::string& sourceKey, jxqt::KeyedNode* onto) {
        window->SourceNodePressed(&Source(sourceKey), Qt::LeftButton);
        window->tvTarget().Nodes().setDropHighlight(nullptr);
        if (onto) window->DragOverTarget(onto);
        window->DropOnTarget();
    }
    jxqt::KeyedNode& Source(const std::string& key) { return window->tvSources().Nodes().Item(key); }
    // Looked up by key at each call, since commands change keys: the variable dropped as "1V4" is
    // "P1V4" once it has two references.
    jxqt::KeyedNode& Target(const std::string& key) { return window->tvTarget().Nodes().Item(key); }
    void Press(const std::string& key) { window->TargetNodePressed(&Target(key), Qt::LeftButton); }

    static Lines Messages() {
        Lines shown;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "MsgBox") shown.push_back(s.prompt);
        return shown;
    }
    static Lines Names() {
        Lines names;
        // Target variables are numbered from 1, and TargetCount itself is a valid number.
        for (int32_t i = 1; i <= Merge().TargetCount; ++i) names.push_back(Merge().TargetFields(i)->Name());
        return names;
    }
};

TEST_F(WindowCommandsTest, PressingVariablesEnablesTheirCommandsAndShowsTheirSourcesInRed) {
    struct Row {
        std::string key;
        bool rename, details, copyLike, remove, up, down;
    };
    // What a node offers depends on its kind and place. The root can only be renamed, and Date can
    // be neither removed nor moved. "P1V4" is the first variable that can move, so it only goes
    // down, and "1V5", the last, only goes up. "2V3" is a reference inside "P1V4": it can be
    // viewed and removed, but has no name or place of its own.
    const std::vector<Row> rows = {
        {"ROOT", true, false, false, false, false, false}, {"0V1", true, true, false, false, false, false},
        {"P1V4", true, true, true, true, false, true},     {"1V5", true, true, true, true, true, false},
        {"2V3", false, true, false, true, false, false},
    };
    for (const Row& row : rows) {
        Press(row.key);
        EXPECT_EQ(window->mnuRenameTarget().isEnabled(), row.rename) << row.key;
        EXPECT_EQ(window->mnuEditDetails().isEnabled(), row.details) << row.key;
        EXPECT_EQ(window->mnuCopyAllSame().isEnabled(), row.copyLike) << row.key;
        EXPECT_EQ(window->mnuRemoveTarget().isEnabled(), row.remove) << row.key;
        EXPECT_EQ(window->cmdOrderUp().isEnabled(), row.up) << row.key;
        EXPECT_EQ(window->cmdOrderDown().isEnabled(), row.down) << row.key;
    }
    Press("P1V4");
    // Red is the lowest byte of these colours. Both references of the pressed variable turn red,
    // while "1V5" belongs to another variable and keeps 0.
    EXPECT_EQ(Source("1V4").ForeColor(), 0x0000FFu);
    EXPECT_EQ(Source("2V3").ForeColor(), 0x0000FFu);
    EXPECT_EQ(Source("1V5").ForeColor(), 0u);
    Screenshot(*window, "frmMerge-pressed.png");
}

TEST_F(WindowCommandsTest, EmptySpaceClearsTheHighlightAndAStaleOneIsNotUsed) {
    window->SourceNodePressed(&Source("2V5"), Qt::LeftButton);
    window->DragOverTarget(&Target("1V5"));
    EXPECT_EQ(window->tvTarget().Nodes().DropHighlight(), &Target("1V5"));
    window->DragOverTarget(nullptr);
    EXPECT_EQ(window->tvTarget().Nodes().DropHighlight(), nullptr);
    // A highlight left by a drag that ended elsewhere, then a variable of the same source dropped.
    window->DragOverTarget(&Target("1V5"));
    // No DragOverTarget follows this press, so the drop counts as one on empty space: variable 4
    // keeps "1V5" alone and "1V3" becomes variable 5.
    window->SourceNodePressed(&Source("1V3"), Qt::LeftButton);
    window->DropOnTarget();
    EXPECT_EQ(Merge().TargetFields(4)->XRef(), "1V5");
    EXPECT_EQ(Merge().TargetFields(5)->XRef(), "1V3");
}

TEST_F(WindowCommandsTest, TheRootAndADropWithoutASourceNodeAddNothing) {
    // Neither the root nor a press beside the nodes gives a variable to drop, so the four
    // variables of SetUp stay and the merge is not marked as changed.
    window->SourceNodePressed(&Source("ROOT"), Qt::LeftButton);
    window->DropOnTarget();
    window->SourceNodePressed(nullptr, Qt::LeftButton);
    window->DropOnTarget();
    EXPECT_EQ(Merge().TargetCount, 4);
    EXPECT_FALSE(Merge().Changed);
}

TEST_F(WindowCommandsTest, DeleteRemovesTheSelectedVariableOnlyAfterYes) {
    Press("1V5");
    // Queued before the key, because the message box takes its answer while TargetKeyUp runs.
    // After No the variable stays selected, so the second key needs no new press.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    window->TargetKeyUp(Qt::Key_Delete);
    EXPECT_EQ(Merge().TargetCount, 4);
    EXPECT_FALSE(Merge().Changed);
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    window->TargetKeyUp(Qt::Key_Delete);
    EXPECT_EQ(Messages(), (Lines{"Do you wish to remove this field?", "Do you wish to remove this field?"}));
    EXPECT_EQ(Merge().TargetCount, 3);
    // Its only reference is gone, so the source variable is bold again, as an unused one is.
    EXPECT_TRUE(Source("1V5").Bold());
    EXPECT_TRUE(Merge().Changed);
    EXPECT_TRUE(window->mnuSave().isEnabled());
}

TEST_F(WindowCommandsTest, DeleteOnDateAsksNothing) {
    Press("0V1");
    // No answer is queued: Date cannot be removed, so the key has to be turned down before the
    // question.
    window->TargetKeyUp(Qt::Key_Delete);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Merge().TargetCount, 4);
}

TEST_F(WindowCommandsTest, TheOrderButtonsMoveTheSelectedVariable) {
    Press("P1V4");
    // Only Weight stands below Pressure, so one step down makes Pressure the last, with Up as the
    // only way left. The key comes from the first reference and not from the place, so it still
    // finds the node after the move.
    window->cmdOrderDown().click();
    EXPECT_EQ(Names(), (Lines{"Date", "Time", "Weight", "Pressure"}));
    EXPECT_EQ(window->tvTarget().Nodes().SelectedItem()->Key(), "P1V4");
    EXPECT_TRUE(window->cmdOrderUp().isEnabled());
    EXPECT_FALSE(window->cmdOrderDown().isEnabled());
    EXPECT_TRUE(Merge().Changed);
    window->cmdOrderUp().click();
    EXPECT_EQ(Names(), (Lines{"Date", "Time", "Pressure", "Weight"}));
}

TEST_F(WindowCommandsTest, RenameAsksAgainAfterEachRefusal) {
    // Set directly, past the checks of a rename, so that the first answer breaks two rules at
    // once: it equals this name but for letter case, and it has a quote. That one answer brings
    // both messages, and the input box then opens a second time. "WEIGHT" passes, since a variable
    // does not clash with its own old name.
    Merge().TargetFields(3)->setName("Pres\"sure");
    Press("1V5");
    InputAnswers answers({QStringLiteral("PRES\"SURE"), QStringLiteral("WEIGHT")});
    window->mnuRenameTarget_Click();
    EXPECT_EQ(answers.asked, (Lines{"Weight", "Weight"}));
    EXPECT_EQ(Messages(), (Lines{"Name Not Unique. Please Enter a Unique Name",
                                 "Name Contains Quotes. Please Enter a Unique Name without quotes"}));
    EXPECT_EQ(Names().back(), "WEIGHT");
    EXPECT_EQ(Target("1V5").Text(), "V4 - WEIGHT");
}

TEST_F(WindowCommandsTest, ALabelEditRenamesTheVariableAndKeepsItsNumber) {
    Press("1V5");
    window->TargetKeyUp(Qt::Key_F2);
    // The number in front is not part of the name: "V4 - Mass" is stored as "Mass" and shown with
    // its number again.
    window->tvTarget().EndLabelEdit(Target("1V5"), QStringLiteral("V4 - Mass"));
    EXPECT_EQ(Names().back(), "Mass");
    EXPECT_EQ(Target("1V5").Text(), "V4 - Mass");
    // An edit without the number is read as a bare name. This one matches variable 3 but for
    // letter case, so it is refused and the label stays.
    window->tvTarget().EndLabelEdit(Target("1V5"), QStringLiteral("pressure"));
    EXPECT_EQ(Target("1V5").Text(), "V4 - Mass");
    EXPECT_EQ(Messages(), Lines{"Invalid Name. Name must be unique"});
    EXPECT_TRUE(window->mnuSave().isEnabled());
}

TEST_F(WindowCommandsTest, ABlankTitleChangesNothingButMarksTheMerge) {
    const std::string title = Merge().TargetTitle;
    Press("ROOT");
    {
        // The block ends these answers before the next ones are set up, so the two do not overlap.
        InputAnswers answers({QStringLiteral("   ")});
        window->mnuRenameTarget_Click();
    }
    EXPECT_EQ(Merge().TargetTitle, title);
    EXPECT_TRUE(Merge().Changed);
    InputAnswers answers({QStringLiteral("Plant")});
    window->mnuRenameTarget_Click();
    // The title appears in two places, the root of the target tree and the window's caption, and
    // both must follow the change.
    EXPECT_EQ(Target("ROOT").Text(), "Plant");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VE Ruzuz - Plant"));
}

TEST_F(WindowCommandsTest, NoLikeVariableOpensAnEmptyList) {
    // Pressure's other source is already one of its references.
    Press("P1V4");
    // Line Two also has PRESSURE ("2V4"), which differs only in letter case, and that is not
    // offered either.
    ModalInspector inspector([](QDialog& shown) {
        // The cast is unchecked and relies on LoadCopyLikeVars showing this dialog and no other.
        auto& multiple = static_cast<qt::frmMultiple&>(shown);
        QTreeWidget& list = multiple.lstMultiple();
        EXPECT_EQ(list.topLevelItemCount(), 0);
        shown.reject();
    });
    window->LoadCopyLikeVars();
    EXPECT_EQ(inspector.Shown(), 1);
}

TEST_F(WindowCommandsTest, MultipleAddsTheCheckedVariablesToTheSelectedOne) {
    Press("1V5");
    ModalInspector inspector([this](QDialog& shown) {
        auto& multiple = static_cast<qt::frmMultiple&>(shown);
        QTreeWidget& list = multiple.lstMultiple();
        // A failed ASSERT leaves only this lambda, not the test, so the lines after
        // LoadCopyLikeVars still run.
        ASSERT_EQ(list.topLevelItemCount(), 1);
        EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("Line Two_Weight"));
        EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);
        // The button works as a switch: with the entry checked the first click clears it, and the
        // next one checks it again.
        multiple.cmdSelect_Click();
        EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Unchecked);
        multiple.cmdSelect_Click();
        EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);
        Screenshot(multiple, "frmMultiple.png");
        multiple.findChild<QPushButton*>("cmdOK")->click();
    });
    window->LoadCopyLikeVars();
    // The new reference is put behind the one already there. With two of them the variable gets
    // children and its key changes from "1V5" to "P1V5".
    EXPECT_EQ(Merge().TargetFields(4)->XRef(), "1V5,2V5");
    EXPECT_EQ(Target("P1V5").Children().size(), 2u);
    EXPECT_TRUE(Merge().Changed);
}

TEST_F(WindowCommandsTest, VariableDetailsAreShownLocked) {
    // With no merge folder set, the popups of a target variable are looked for in the program's
    // folder; those of a source variable are looked for in the folder of its application.
    Merge().MergeFolder = "";
    struct Case {
        bool source;
        std::string key;
        QString caption;
    };
    for (const Case& c : {Case{false, "1V5", QStringLiteral("V4 - Weight")},
                          Case{true, "2V4", QStringLiteral("V4 - PRESSURE")}}) {
        std::string folder;
        ModalInspector inspector([&](QDialog& shown) {
            auto& details = static_cast<qt::frmVarinfo&>(shown);
            EXPECT_EQ(details.windowTitle(), c.caption);
            EXPECT_EQ(details.ucVarInfo1().ReadOnly(), jxvarinfo::qt::kDisplayOnly);
            ASSERT_TRUE(details.ucVarInfo1().SourceField());
            folder = details.ucVarInfo1().PopupDirectory();
            if (c.source) Screenshot(details, "frmVarinfo.png");
            // Accepts instead of rejecting, so that the last check shows a locked dialog to change
            // nothing even when confirmed.
            shown.accept();
        });
        if (c.source) {
            window->SourceNodePressed(&Source(c.key), Qt::LeftButton);
            window->mnuVarDetailsSource_Click();
            // Path("") ends in a separator; it is cut off here and replaced by the backslash that
            // the dialog puts at the end.
            EXPECT_EQ(folder, Path("").substr(0, Path("").size() - 1) + "\\") << c.key;
        } else {
            Press(c.key);
            window->mnuEditDetails_Click();
            EXPECT_EQ(folder, QCoreApplication::applicationDirPath().toStdString() + "\\") << c.key;
        }
        EXPECT_EQ(inspector.Shown(), 1) << c.key;
    }
    EXPECT_FALSE(Merge().Changed);
}

TEST_F(WindowCommandsTest, PropertiesRenameTheAliasAndStoreTheShift) {
    // In days: 1.75 is shown as a plus sign, 1 day and 18 hours, as 0.75 * 24 = 18.
    Merge().Sources.Item(1)->TimeShift = 1.75;
    // Turned on only now, so "1V3" is named "Line One_Temp" while Pressure from SetUp has no
    // prefix. The new alias must change the first name and leave the second.
    Merge().AutoPrefix = true;
    Drop("1V3", nullptr);
    ASSERT_EQ(Names().back(), "Line One_Temp");
    window->SourceNodePressed(&Source("T1"), Qt::LeftButton);
    ASSERT_TRUE(window->mnuProperties().isEnabled());
    ModalInspector inspector([](QDialog& shown) {
        auto& properties = static_cast<qt::frmProperties&>(shown);
        EXPECT_EQ(properties.cmdPlusMinus().text(), QStringLiteral("+"));
        EXPECT_EQ(properties.txtDays().text(), QStringLiteral("1"));
        EXPECT_EQ(properties.txtHours().text(), QStringLiteral("18"));
        Screenshot(properties, "frmProperties.png");
        // The alias of the other source in small letters: it is refused with a message, and the
        // dialog can be corrected and confirmed again.
        properties.txtAppAlias().setText(QStringLiteral("line two"));
        properties.cmdOK_Click();
        EXPECT_TRUE(properties.isVisible() || properties.result() != QDialog::Accepted);
        properties.txtAppAlias().setText(QStringLiteral("LineA"));
        // Takes one hour off, 18 to 17, so the stored shift is 1 + 17/24, about 1.708 days.
        properties.UpDown(1, false);
        properties.cmdOK_Click();
    });
    window->mnuProperties_Click();
    EXPECT_EQ(Messages(), Lines{"Invalid Alias. Alias must not be blank and must be unique."});
    EXPECT_EQ(Merge().Sources.Item(1)->TemplateAlias, "LineA");
    EXPECT_DOUBLE_EQ(Merge().Sources.Item(1)->TimeShift, 1 + 17.0 / 24);
    EXPECT_EQ(Source("T1").Text(), "LineA");
    EXPECT_EQ(Names().back(), "LineA_Temp");
    EXPECT_EQ(Names()[2], "Pressure");
    EXPECT_TRUE(Merge().Changed);
}

TEST_F(WindowCommandsTest, IncludeSourceFieldAddsAndRemovesTheSourceVariable) {
    // The command is a switch. Source goes in third, after Date and Time, and pushes Weight from 4
    // to 5; the second trigger takes it out, and Weight has to read "V4" again.
    window->mnuSource().trigger();
    EXPECT_TRUE(Merge().IncludeSourceField);
    EXPECT_EQ(Names(), (Lines{"Date", "Time", "Source", "Pressure", "Weight"}));
    EXPECT_TRUE(Merge().Changed);
    window->mnuSource().trigger();
    EXPECT_EQ(Names(), (Lines{"Date", "Time", "Pressure", "Weight"}));
    EXPECT_EQ(Target("1V5").Text(), "V4 - Weight");
}

}  // namespace
}  // namespace jxmerge::testing

namespace jxmerge::testing {
namespace {

// The main window and each dialog its commands open show their texts whole.
TEST_F(WindowCommandsTest, EveryWindowShowsItsTextsWhole) {
    jxtesting::ExpectLegible(*window, "merge_main");
    // Returns a function for the inspector that keeps its own copy of the name pointer, which is a
    // literal at each use. It rejects the dialog, so the merge stays as it was for the next
    // command.
    const auto legible = [](const char* name) {
        return [name](QDialog& shown) {
            jxtesting::ExpectLegible(shown, name);
            shown.reject();
        };
    };
    {
        // Each block holds one inspector, so its driver and its count belong to one command.
        Press("1V5");
        ModalInspector inspector(legible("merge_multiple"));
        window->LoadCopyLikeVars();
        EXPECT_EQ(inspector.Shown(), 1);
    }
    {
        Press("1V5");
        ModalInspector inspector(legible("merge_varinfo"));
        window->mnuEditDetails_Click();
        EXPECT_EQ(inspector.Shown(), 1);
    }
    {
        // Properties works on a source, so a node of the source tree is pressed here rather than a
        // target variable.
        window->SourceNodePressed(&Source("T1"), Qt::LeftButton);
        ModalInspector inspector(legible("merge_properties"));
        window->mnuProperties_Click();
        EXPECT_EQ(inspector.Shown(), 1);
    }
}

}  // namespace
}  // namespace jxmerge::testing
