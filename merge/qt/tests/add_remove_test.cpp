/*
 * Drives adding and removing sources through the main window and checks the tree, the merge state
 * and the enabled commands together. Prompts for an alias are answered by AliasAnswers, and
 * message boxes by answers queued in the headless UI. Both kinds of answer have to be in place
 * before the command runs, because the command asks while it is executing. Each test starts from a
 * new merge with one application already on disk but not yet added.
 */
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/qt/frmInputDialog.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/frmMerge.h"
#include "merge/qt/tests/InputAnswers.h"
#include "merge/qt/tests/WindowFixture.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/RunModal.h"

namespace jxmerge::testing {
namespace {

// Holds the path of an application that the tests add themselves, so that each controls when the
// alias question may come up.
class AddRemoveTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Date and Time take positions 1 and 2, so Temp is variable 3 and Pressure variable 4. The
        // single record is what the record count test sees.
        line1 = CreateApplication("line1", "Line One", {{"Temp", "N"}, {"Pressure", "N"}},
                                  {{"2005-01-02", "08:00:00", {5.0, 1.0}}});
    }

    // Reads only the direct children of the root, which are the sources, in tree order. The
    // variables below them are left out.
    std::vector<std::string> SourceTexts() const {
        std::vector<std::string> texts;
        for (const auto& node : window->tvSources().Nodes().Item(qt::kRootKey).Children())
            texts.push_back(node->Text());
        return texts;
    }

    std::string line1;
};

TEST_F(AddRemoveTest, AUniqueTitleIsTakenWithoutAQuestion) {
    // With no answers supplied, any prompt would fail the test inside the driver.
    AliasAnswers answers({});
    ASSERT_TRUE(window->AddTemplate(line1, ""));
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_EQ(SourceTexts(), std::vector<std::string>{"Line One"});
    const jxqt::KeyedNode& node = window->tvSources().Nodes().Item("T1");
    EXPECT_EQ(node.Tag(), 1);
    EXPECT_TRUE(node.Bold());
    // A variable's key is the source number, "V" and the variable's position, so "1V4" is Pressure
    // in source 1. It is bold because no target variable uses it yet.
    EXPECT_EQ(window->tvSources().Nodes().Item("1V4").Text(), "V4 - Pressure");
    EXPECT_TRUE(window->tvSources().Nodes().Item("1V4").Bold());
    EXPECT_EQ(Merge().Sources.Item(1)->TemplateAlias, "Line One");
    EXPECT_EQ(window->RecordCountText(), "Total Record Count: 1");
    EXPECT_TRUE(window->mnuPreview().isEnabled());
}

TEST_F(AddRemoveTest, TheSameApplicationTwicePromptsUntilTheAliasIsUnique) {
    ASSERT_TRUE(window->AddTemplate(line1, ""));
    // The first answer differs from the existing alias only in case and the second is blank, so
    // both are refused. The third is accepted.
    AliasAnswers answers({QString("LINE ONE"), QString("  "), QString("Line 1b")});
    ASSERT_TRUE(window->AddTemplate(line1, ""));
    // Each prompt proposes the title again, not the text that was just refused.
    EXPECT_EQ(answers.asked, (std::vector<std::string>{"Line One", "Line One", "Line One"}));
    EXPECT_EQ(SourceTexts(), (std::vector<std::string>{"Line One", "Line 1b"}));
    EXPECT_EQ(Merge().Sources.Item(2)->TemplateAlias, "Line 1b");
}

TEST_F(AddRemoveTest, CancellingTheAliasAddsNothing) {
    ASSERT_TRUE(window->AddTemplate(line1, ""));
    // Adding the first source may have set the flag, so it is reset here. The final check then
    // speaks for the cancelled call alone.
    Merge().Changed = false;
    AliasAnswers answers({std::nullopt});
    EXPECT_FALSE(window->AddTemplate(line1, ""));
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(Merge().Sources.Count(), 1);
    EXPECT_EQ(SourceTexts(), std::vector<std::string>{"Line One"});
    EXPECT_FALSE(Merge().Changed);
}

TEST_F(AddRemoveTest, AViewIsNamedInTheProposedAlias) {
    CreateView(line1, "SHIFT A", {1, 2, 3});
    ASSERT_TRUE(window->AddTemplate(line1, "SHIFT A"));
    EXPECT_EQ(SourceTexts(), std::vector<std::string>{"Line One [SHIFT A]"});
}

TEST_F(AddRemoveTest, AMissingSourceIsDroppedAndNothingIsAdded) {
    ui::headless::SetQuiet(true);
    EXPECT_FALSE(window->AddTemplate(Path("gone.jxt"), ""));
    EXPECT_EQ(Merge().Sources.Count(), 0);
    EXPECT_TRUE(SourceTexts().empty());
}

// The question counts the target's references to the source being removed. "0C3" does not refer to
// source 1, so the short question appears, while "1V3" is one reference and is counted.
TEST_F(AddRemoveTest, TheRemoveQuestionNamesTheReferences) {
    struct Case {
        std::string xref;
        std::string question;
    };
    for (const Case& c :
         {Case{"0C3", "Do you wish to remove this application?"},
          Case{"1V3", "Do you wish to remove this application and its 1 variable references?"}}) {
        // Each case starts over, so the source added is again number 1 with key "T1".
        window->CreateNewApplication();
        ASSERT_TRUE(window->AddTemplate(line1, ""));
        Merge().TargetFields(3)->setXRef(c.xref);
        // The target is cut to Date, Time and the one variable under test, so its cross-reference
        // alone decides the count.
        Merge().TargetCount = 3;
        // Empties the log so that the single entry expected below comes from RemoveApp.
        ui::headless::Clear();
        ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
        window->tvSources().Nodes().setSelectedItem(&window->tvSources().Nodes().Item("T1"));
        window->RemoveApp();
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt, c.question);
        EXPECT_EQ(ui::headless::Log()[0].title, "Confirm Remove");
        EXPECT_EQ(Merge().Sources.Count(), 1) << "No keeps the source";
    }
}

TEST_F(AddRemoveTest, RemovingTheOnlySourceClearsChangedAndDisablesSaving) {
    ASSERT_TRUE(window->AddTemplate(line1, ""));
    Merge().Changed = true;
    // Saving is switched on first, otherwise the disabled checks below could pass without
    // RemoveApp doing anything.
    window->Enable_Save();
    window->tvSources().Nodes().setSelectedItem(&window->tvSources().Nodes().Item("T1"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    window->RemoveApp();
    EXPECT_EQ(Merge().Sources.Count(), 0);
    EXPECT_FALSE(Merge().Changed);
    EXPECT_FALSE(window->mnuSave().isEnabled());
    EXPECT_FALSE(window->ToolbarButton(3).isEnabled());
    EXPECT_FALSE(window->ToolbarButton(4).isEnabled());
    EXPECT_FALSE(window->mnuPreview().isEnabled());
    EXPECT_FALSE(window->cmdRemove().isEnabled());
    EXPECT_EQ(window->RecordCountText(), "Total Record Count: 0");
    EXPECT_TRUE(SourceTexts().empty());
}

// Removing source 1 renumbers source 2 to 1. Temp, which had only "1V3", disappears, and Pressure
// moves from position 4 to 3 while its reference changes from "2V3" to "1V3". The target count
// therefore falls from 4 to 3.
TEST_F(AddRemoveTest, RemovingASourceWithReferencesRebuildsTheTarget) {
    ASSERT_TRUE(window->AddTemplate(line1, ""));
    const std::string line2 = CreateApplication("line2", "Line Two", {{"Pressure", "N"}}, {});
    ASSERT_TRUE(window->AddTemplate(line2, ""));
    MergeState& m = Merge();
    m.TargetFields(3)->setName("Temp");
    m.TargetFields(3)->setXRef("1V3");
    m.TargetFields(4)->setName("Pressure");
    m.TargetFields(4)->setXRef("2V3");
    m.TargetCount = 4;
    // The target was filled in directly in the merge state, so the trees have to be brought in
    // line before the removal.
    qt::LoadTargetTree(window->tvTarget().Nodes(), window->tvSources().Nodes());
    window->tvSources().Nodes().setSelectedItem(&window->tvSources().Nodes().Item("T1"));
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    window->RemoveApp();
    EXPECT_EQ(SourceTexts(), std::vector<std::string>{"Line Two"});
    EXPECT_EQ(window->tvSources().Nodes().Item("T1").Tag(), 1);
    // This key now means Line Two's Pressure. It is not bold because the target uses it.
    EXPECT_FALSE(window->tvSources().Nodes().Item("1V3").Bold());
    EXPECT_EQ(m.TargetCount, 3);
    EXPECT_EQ(window->tvTarget().Nodes().Item("1V3").Text(), "V3 - Pressure");
    EXPECT_TRUE(m.Changed);
}

}  // namespace
}  // namespace jxmerge::testing
